/*
 * Records a page's drawing calls as a list of closures and repeats them on a real painter. Open
 * starts an empty list and hands out a canvas. Calls that set the font, pen, brush or text
 * background go to a measuring canvas as well as into the list, so sizes asked for while recording
 * match the state set so far; shapes, texts and pictures go into the list alone. Play runs the
 * steps in recorded order and leaves the list unchanged, so it can be repeated.
 */
#include "reports/drawinglistpage.h"

#include <string>

#include "entry/picturedrawing.h"

namespace kinreed {

DrawingListPage::DrawingListPage(int dotsPerInchX, int dotsPerInchY) : device_(dotsPerInchX, dotsPerInchY) {
    // Nothing is ever drawn on the measuring painter, so its picture stays empty.
    measuringPainter_.begin(&device_);
}

DrawingListPage::~DrawingListPage() {
    // canvas_ refers to measure_, which works on measuringPainter_, so they go in that order, and
    // the painter ends while device_ still exists.
    canvas_.reset();
    measure_.reset();
    measuringPainter_.end();
}

Canvas& DrawingListPage::Open() {
    steps_.clear();
    // The canvas holds a reference to measure_, so it goes before measure_ is replaced. A canvas
    // reference from an earlier Open is invalid from here on.
    canvas_.reset();
    measure_.emplace(measuringPainter_);
    return canvas_.emplace(*measure_, steps_);
}

void DrawingListPage::Play(QPainter& painter) const {
    PainterCanvas target(painter);
    for (const Step& step : steps_) step(painter, target);
}

void DrawingListPage::StepCanvas::SetFont(const CanvasFontSpec& font) {
    measure_.SetFont(font);
    steps_.push_back([font](QPainter&, PainterCanvas& target) { target.SetFont(font); });
}

void DrawingListPage::StepCanvas::TextOut(int x, int y, std::string_view text) {
    // The text is copied into a std::string because the characters behind a string_view may be
    // gone by the time Play runs.
    steps_.push_back([x, y, text = std::string(text)](QPainter&, PainterCanvas& target) { target.TextOut(x, y, text); });
}

void DrawingListPage::StepCanvas::TextOutClipped(const CanvasRect& clip, int x, int y, std::string_view text) {
    steps_.push_back([clip, x, y, text = std::string(text)](QPainter&, PainterCanvas& target) {
        target.TextOutClipped(clip, x, y, text);
    });
}

void DrawingListPage::StepCanvas::SetTextBackground(std::optional<Rgb> background) {
    measure_.SetTextBackground(background);
    steps_.push_back([background](QPainter&, PainterCanvas& target) { target.SetTextBackground(background); });
}

void DrawingListPage::StepCanvas::SetPen(const CanvasPen& pen) {
    measure_.SetPen(pen);
    steps_.push_back([pen](QPainter&, PainterCanvas& target) { target.SetPen(pen); });
}

void DrawingListPage::StepCanvas::SetBrush(std::optional<Rgb> fill) {
    measure_.SetBrush(fill);
    steps_.push_back([fill](QPainter&, PainterCanvas& target) { target.SetBrush(fill); });
}

void DrawingListPage::StepCanvas::MoveTo(int x, int y) {
    steps_.push_back([x, y](QPainter&, PainterCanvas& target) { target.MoveTo(x, y); });
}

void DrawingListPage::StepCanvas::LineTo(int x, int y) {
    steps_.push_back([x, y](QPainter&, PainterCanvas& target) { target.LineTo(x, y); });
}

void DrawingListPage::StepCanvas::Rectangle(const CanvasRect& rect) {
    steps_.push_back([rect](QPainter&, PainterCanvas& target) { target.Rectangle(rect); });
}

void DrawingListPage::StepCanvas::RoundRect(const CanvasRect& rect, int cornerWidth, int cornerHeight) {
    steps_.push_back([rect, cornerWidth, cornerHeight](QPainter&, PainterCanvas& target) {
        target.RoundRect(rect, cornerWidth, cornerHeight);
    });
}

void DrawingListPage::StepCanvas::Ellipse(const CanvasRect& rect) {
    steps_.push_back([rect](QPainter&, PainterCanvas& target) { target.Ellipse(rect); });
}

void DrawingListPage::StepCanvas::FillRect(const CanvasRect& rect, Rgb colour) {
    steps_.push_back([rect, colour](QPainter&, PainterCanvas& target) { target.FillRect(rect, colour); });
}

// The image is fetched while recording and moved into the step. Without an image no step is added,
// and false tells the caller.
bool DrawingListPage::StepCanvas::DrawPicture(int32_t number, const CanvasRect& rect) {
    const QRect target(rect.left, rect.top, rect.Width(), rect.Height());
    std::optional<QImage> image = PictureImage(number, target);
    if (!image) return false;
    steps_.push_back([image = std::move(*image), target](QPainter& painter, PainterCanvas&) {
        DrawPictureImage(painter, image, target);
    });
    return true;
}

}  // namespace kinreed
