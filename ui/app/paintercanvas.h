#pragma once
// The core's canvas on a QPainter: the tree window, printers, PDF files and preview pages.
#include <QFontMetrics>
#include <QPainter>
#include <optional>

#include "app/canvas.h"
#include "app/canvasfont.h"

namespace kinreed {

class PainterCanvas : public Canvas {
public:
    // The painter stays the caller's and must be active while the canvas is used.
    explicit PainterCanvas(QPainter& painter);

    void SetFont(const CanvasFontSpec& font) override;
    const CanvasFontSpec& Font() const override { return spec_; }
    int PixelsPerInch() const override;
    int TextWidth(std::string_view text) const override;
    int TextHeight(std::string_view text) const override;
    void TextOut(int x, int y, std::string_view text) override;
    void TextOutClipped(const CanvasRect& clip, int x, int y, std::string_view text) override;
    void SetTextBackground(std::optional<Rgb> background) override { background_ = background; }

    using Canvas::SetPen;
    void SetPen(const CanvasPen& pen) override;
    const CanvasPen& Pen() const override { return pen_; }
    void SetBrush(std::optional<Rgb> fill) override;
    std::optional<Rgb> Brush() const override { return brush_; }
    void MoveTo(int x, int y) override { at_ = QPoint(x, y); }
    void LineTo(int x, int y) override;
    void Rectangle(const CanvasRect& rect) override;
    void RoundRect(const CanvasRect& rect, int cornerWidth, int cornerHeight) override;
    void Ellipse(const CanvasRect& rect) override;
    void FillRect(const CanvasRect& rect, Rgb colour) override;
    CanvasRect ClipRect() const override;
    bool DrawPicture(int32_t number, const CanvasRect& rect) override;

private:
    // Texts draw with the font's colour, lines and outlines with the canvas pen.
    void UsePen(const QPen& pen);
    const QFontMetrics& Metrics() const;

    QPainter& painter_;
    CanvasFontSpec spec_;
    CanvasFont font_;
    mutable std::optional<QFontMetrics> metrics_;
    mutable const QPaintDevice* metricsDevice_ = nullptr;
    std::optional<Rgb> background_;
    CanvasPen pen_;
    QPen linePen_;
    QPen textPen_;
    std::optional<Rgb> brush_;
    QPoint at_;
};

}  // namespace kinreed
