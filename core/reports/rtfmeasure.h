#pragma once
// The canvas a report measures on while it writes RTF: there is no page to draw on, but
// the report's columns still come from the widths of sample texts. Widths follow a common
// sans-serif face, so tab stops fall about where a word processor puts the words.
#include "app/canvas.h"

namespace kinreed {

class RtfMeasuringCanvas : public Canvas {
public:
    explicit RtfMeasuringCanvas(int pixelsPerInch) : pixelsPerInch_(pixelsPerInch) {}

    void SetFont(const CanvasFontSpec& font) override { font_ = font; }
    const CanvasFontSpec& Font() const override { return font_; }
    int PixelsPerInch() const override { return pixelsPerInch_; }
    int TextWidth(std::string_view text) const override;
    int TextHeight(std::string_view text) const override;
    void TextOut(int, int, std::string_view) override {}
    void TextOutClipped(const CanvasRect&, int, int, std::string_view) override {}
    void SetTextBackground(std::optional<Rgb>) override {}
    using Canvas::SetPen;
    void SetPen(const CanvasPen& pen) override { pen_ = pen; }
    const CanvasPen& Pen() const override { return pen_; }
    void SetBrush(std::optional<Rgb> fill) override { brush_ = fill; }
    std::optional<Rgb> Brush() const override { return brush_; }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Rectangle(const CanvasRect&) override {}
    void RoundRect(const CanvasRect&, int, int) override {}
    void Ellipse(const CanvasRect&) override {}
    void FillRect(const CanvasRect&, Rgb) override {}
    CanvasRect ClipRect() const override;
    bool DrawPicture(int32_t, const CanvasRect&) override { return false; }

private:
    // The font's em in device units.
    int EmHeight() const;

    int pixelsPerInch_;
    CanvasFontSpec font_;
    CanvasPen pen_;
    std::optional<Rgb> brush_;
};

}  // namespace kinreed
