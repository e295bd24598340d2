/*
 * Lets tests check drawing code without a screen. The font, pen, brush and position set last are
 * kept as state, and each drawing call copies what it needs of them into a list entry, so later
 * changes leave earlier entries alone. Texts, lines and shapes also leave a line in one common
 * log, which shows their order across the lists.
 */
#pragma once
// A canvas that writes down what is drawn on it, with simple metrics: every character is
// half the font's height wide and a text is as high as its font.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/canvas.h"

namespace kinreed::test {

// The clip is set only by a clipped drawing call; without one it stays empty.
struct DrawnText {
    int x = 0;
    int y = 0;
    std::string text;
    CanvasFontSpec font;
    std::optional<CanvasRect> clip;
};

struct DrawnLine {
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    CanvasPen pen;
};

struct DrawnShape {
    std::string kind;  // "rectangle", "roundrect", "ellipse", "fill"
    CanvasRect rect;
    // Empty when the shape was drawn without a brush, as an outline only.
    std::optional<Rgb> fill;
    CanvasPen pen;
    int corner = 0;  // of a rounded rectangle
};

struct DrawnPicture {
    int32_t number = 0;
    CanvasRect rect;
};

class RecordingCanvas : public Canvas {
public:
    // The default of 254 pixels per inch makes 10 pixels per millimetre, which keeps expected
    // positions round.
    explicit RecordingCanvas(int pixelsPerInch = 254) : pixelsPerInch_(pixelsPerInch) {}

    static int FontHeight(const CanvasFontSpec& font) { return font.height == 0 ? 10 : std::abs(font.height); }
    // Integer division rounds down, so a height of -13 gives 6 pixels per character and "Anna" is
    // 24 wide. The minimum of 1 keeps a font of height 1 from having no width.
    static int CharWidth(const CanvasFontSpec& font) { return std::max(1, FontHeight(font) / 2); }

    void SetFont(const CanvasFontSpec& font) override { font_ = font; }
    const CanvasFontSpec& Font() const override { return font_; }
    int PixelsPerInch() const override { return pixelsPerInch_; }
    int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()) * CharWidth(font_); }
    int TextHeight(std::string_view) const override { return FontHeight(font_); }
    void TextOut(int x, int y, std::string_view text) override { Write({x, y, std::string(text), font_, {}}); }
    void TextOutClipped(const CanvasRect& clip, int x, int y, std::string_view text) override {
        Write({x, y, std::string(text), font_, clip});
    }
    void SetTextBackground(std::optional<Rgb>) override {}

    using Canvas::SetPen;
    // The using line above keeps the other SetPen overloads of the base class callable, which this
    // override would hide.
    void SetPen(const CanvasPen& pen) override { pen_ = pen; }
    const CanvasPen& Pen() const override { return pen_; }
    void SetBrush(std::optional<Rgb> fill) override { brush_ = fill; }
    std::optional<Rgb> Brush() const override { return brush_; }
    void MoveTo(int x, int y) override { atX_ = x, atY_ = y; }
    void LineTo(int x, int y) override {
        lines.push_back({atX_, atY_, x, y, pen_});
        log.push_back("line " + Point(atX_, atY_) + "-" + Point(x, y) + (pen_.style == PenStyle::Dotted ? " dotted" : ""));
        // The end point becomes the new position, so a chain of calls draws a connected line.
        MoveTo(x, y);
    }
    void Rectangle(const CanvasRect& rect) override { Shape("rectangle", rect, brush_); }
    // The second corner size is dropped; tests see only the first.
    void RoundRect(const CanvasRect& rect, int corner, int) override { Shape("roundrect", rect, brush_, corner); }
    void Ellipse(const CanvasRect& rect) override { Shape("ellipse", rect, brush_); }
    // Takes its colour from the argument and leaves the brush as it is.
    void FillRect(const CanvasRect& rect, Rgb colour) override { Shape("fill", rect, colour); }
    CanvasRect ClipRect() const override { return clipRect; }
    bool DrawPicture(int32_t number, const CanvasRect& rect) override {
        // The request is only noted, without a line in the log, and false is returned since
        // nothing was drawn.
        pictures.push_back({number, rect});
        return false;
    }

    // Appends what `other` drew, as a printer draws a recorded page.
    void Replay(const RecordingCanvas& other) {
        // The other canvas must not be this one, since a vector cannot insert a range of itself.
        // The current font, pen and position stay as they are.
        texts.insert(texts.end(), other.texts.begin(), other.texts.end());
        lines.insert(lines.end(), other.lines.begin(), other.lines.end());
        shapes.insert(shapes.end(), other.shapes.begin(), other.shapes.end());
        log.insert(log.end(), other.log.begin(), other.log.end());
    }
    // The texts drawn, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const DrawnText& drawn : texts) out.push_back(drawn.text);
        return out;
    }

    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;
    std::vector<DrawnShape> shapes;
    std::vector<std::string> log;  // every drawing in order, positions and fonts included
    std::vector<DrawnPicture> pictures;
    CanvasRect clipRect{0, 0, 100000, 100000};  // what a paint asks to be drawn

private:
    static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    void Write(const DrawnText& drawn) {
        texts.push_back(drawn);
        // Gives lines such as "text 5,7 Arial/-13/0 Anna"; the clip is found only in the list
        // entry.
        log.push_back("text " + Point(drawn.x, drawn.y) + " " + drawn.font.face + "/" + std::to_string(drawn.font.height) +
                      "/" + std::to_string(drawn.font.style) + " " + drawn.text);
    }
    void Shape(const std::string& kind, const CanvasRect& rect, std::optional<Rgb> fill, int corner = 0) {
        shapes.push_back({kind, rect, fill, pen_, corner});
        // The log holds only the kind and the corners; fill, pen and corner size have to be
        // checked in shapes.
        log.push_back(kind + " " + Point(rect.left, rect.top) + "-" + Point(rect.right, rect.bottom));
    }

    int pixelsPerInch_;
    CanvasFontSpec font_;
    CanvasPen pen_;
    // Shapes drawn before any SetBrush call are recorded with a white fill.
    std::optional<Rgb> brush_ = kWhite;
    int atX_ = 0, atY_ = 0;
};

}  // namespace kinreed::test
