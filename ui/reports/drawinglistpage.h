#pragma once
// A printed page kept as its drawing steps. It measures on a picture of the printer's
// resolution, as preview pages do, so pages break as in the preview; printing repeats the
// steps on the printer, which costs far less than recording and replaying a picture (no
// serialising, no checksum, texts shaped once).
#include <QPainter>
#include <functional>
#include <optional>
#include <vector>

#include "app/paintercanvas.h"
#include "reports/recordedpage.h"
#include "reports/resolutionpicture.h"

namespace kinreed {

class DrawingListPage : public RecordedPage {
public:
    // `dotsPerInchX` and `dotsPerInchY` are the printer's.
    DrawingListPage(int dotsPerInchX, int dotsPerInchY);
    ~DrawingListPage() override;

    Canvas& Open() override;
    void Close() override {}
    // Draws the page in the painter's coordinates, one unit to a printer dot.
    void Play(QPainter& painter) const;

private:
    using Step = std::function<void(QPainter&, PainterCanvas&)>;

    // Measures and keeps its state on the measuring canvas, and keeps every drawing as a step.
    class StepCanvas : public Canvas {
    public:
        StepCanvas(PainterCanvas& measure, std::vector<Step>& steps) : measure_(measure), steps_(steps) {}

        void SetFont(const CanvasFontSpec& font) override;
        const CanvasFontSpec& Font() const override { return measure_.Font(); }
        int PixelsPerInch() const override { return measure_.PixelsPerInch(); }
        int TextWidth(std::string_view text) const override { return measure_.TextWidth(text); }
        int TextHeight(std::string_view text) const override { return measure_.TextHeight(text); }
        void TextOut(int x, int y, std::string_view text) override;
        void TextOutClipped(const CanvasRect& clip, int x, int y, std::string_view text) override;
        void SetTextBackground(std::optional<Rgb> background) override;
        using Canvas::SetPen;
        void SetPen(const CanvasPen& pen) override;
        const CanvasPen& Pen() const override { return measure_.Pen(); }
        void SetBrush(std::optional<Rgb> fill) override;
        std::optional<Rgb> Brush() const override { return measure_.Brush(); }
        void MoveTo(int x, int y) override;
        void LineTo(int x, int y) override;
        void Rectangle(const CanvasRect& rect) override;
        void RoundRect(const CanvasRect& rect, int cornerWidth, int cornerHeight) override;
        void Ellipse(const CanvasRect& rect) override;
        void FillRect(const CanvasRect& rect, Rgb colour) override;
        CanvasRect ClipRect() const override { return measure_.ClipRect(); }
        // The picture is fetched now, so that the caller learns whether it can be drawn.
        bool DrawPicture(int32_t number, const CanvasRect& rect) override;

    private:
        PainterCanvas& measure_;
        std::vector<Step>& steps_;
    };

    ResolutionPicture device_;
    QPainter measuringPainter_;
    std::optional<PainterCanvas> measure_;
    std::vector<Step> steps_;
    std::optional<StepCanvas> canvas_;
};

}  // namespace kinreed
