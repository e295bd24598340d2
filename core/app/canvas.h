#pragma once
// The surface that trees, reports and forms measure and draw on: the screen, a printer,
// a PDF file or a preview page. Coordinates are device units with y growing downward;
// texts are Windows-1252 like everything in the core.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kinreed {

// 0xRRGGBB.
using Rgb = uint32_t;
inline constexpr Rgb kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kSilver = 0xC0C0C0;

// Trees and forms name their colours by index into the 20-colour system palette.
inline constexpr int kPaletteColours = 20;
// The colour of a palette index; black outside 0..19.
Rgb PaletteRgb(int index);

struct CanvasRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Intersects(const CanvasRect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    CanvasRect Inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    bool operator==(const CanvasRect&) const = default;
};

struct CanvasFontSpec {
    std::string face;
    int height = 0;      // negative: the character height; positive: the cell height; 0: the default size
    int escapement = 0;  // tenths of a degree, counter-clockwise
    uint8_t style = 0;   // FontStyleBits of the profile (bold, italic, underline, strike-out)
    Rgb colour = kBlack;
    bool operator==(const CanvasFontSpec&) const = default;
};

enum class PenStyle { Solid, Dotted };

struct CanvasPen {
    Rgb colour = kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    bool operator==(const CanvasPen&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetFont(const CanvasFontSpec& font) = 0;
    virtual const CanvasFontSpec& Font() const = 0;
    // Of the font's device: 96 on most screens, the printer's resolution on paper.
    virtual int PixelsPerInch() const = 0;
    virtual int TextWidth(std::string_view text) const = 0;
    virtual int TextHeight(std::string_view text) const = 0;
    // The text with its top left corner at (x, y), turned by the font's escapement; behind it
    // the background colour, or nothing when there is none.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // As TextOut, with nothing drawn outside `clip`.
    virtual void TextOutClipped(const CanvasRect& clip, int x, int y, std::string_view text) = 0;
    virtual void SetTextBackground(std::optional<Rgb> background) = 0;

    void SetPen(Rgb colour, int width) { SetPen(CanvasPen{colour, width, PenStyle::Solid}); }
    virtual void SetPen(const CanvasPen& pen) = 0;
    virtual const CanvasPen& Pen() const = 0;
    // None leaves shapes unfilled.
    virtual void SetBrush(std::optional<Rgb> fill) = 0;
    virtual std::optional<Rgb> Brush() const = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Shapes are outlined with the pen and filled with the brush; right and bottom are outside.
    virtual void Rectangle(const CanvasRect& rect) = 0;
    virtual void RoundRect(const CanvasRect& rect, int cornerWidth, int cornerHeight) = 0;
    virtual void Ellipse(const CanvasRect& rect) = 0;
    virtual void FillRect(const CanvasRect& rect, Rgb colour) = 0;
    // What needs drawing; everything when the canvas does not clip.
    virtual CanvasRect ClipRect() const = 0;
    // Picture `number` of the picture library stretched into the rectangle; false when it cannot be drawn.
    virtual bool DrawPicture(int32_t number, const CanvasRect& rect) = 0;
};

}  // namespace kinreed
