#include "app/paintercanvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <limits>

#include "app/profile.h"
#include "app/qtext.h"
#include "entry/picturedrawing.h"

namespace kinreed {

namespace {

QColor ToColour(Rgb rgb) { return QColor::fromRgb(rgb); }

// Right and bottom lie outside, as the core counts them; a QPainter outline covers one pixel
// beyond a QRect's size.
QRect OutlineRect(const CanvasRect& rect) {
    return QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
    SetFont(spec_);
    SetPen(kBlack, 1);
    SetBrush(kWhite);
}

void PainterCanvas::SetFont(const CanvasFontSpec& font) {
    spec_ = font;
    metrics_.reset();
    textPen_ = QPen(ToColour(font.colour));
    font_ = MakeFont(ToQ(font.face), font.height, font.escapement, font.style & kFontItalic, font.style & kFontUnderline);
    // A font without a face is the default font; named so, because a picture cannot record
    // a font whose family is empty.
    if (font.face.empty()) font_.font.setFamily(QFontInfo(QFont()).family());
    font_.font.setBold(font.style & kFontBold);
    font_.font.setStrikeOut(font.style & kFontStrikeOut);
}

int PainterCanvas::PixelsPerInch() const { return painter_.device() ? painter_.device()->logicalDpiY() : 96; }

int PainterCanvas::TextWidth(std::string_view text) const {
    return Metrics().horizontalAdvance(ToQ(std::string(text)));
}

int PainterCanvas::TextHeight(std::string_view) const { return Metrics().height(); }

const QFontMetrics& PainterCanvas::Metrics() const {
    // Making metrics looks the font up for the device each time: a report measures
    // every text it draws, so they are kept until the font or the device changes.
    if (!metrics_ || metricsDevice_ != painter_.device()) {
        metrics_.emplace(font_.font, painter_.device());
        metricsDevice_ = painter_.device();
    }
    return *metrics_;
}

void PainterCanvas::TextOut(int x, int y, std::string_view text) {
    const QString shown = ToQ(std::string(text));
    if (background_)
        painter_.fillRect(QRect(x, y, TextWidth(text), TextHeight(text)), ToColour(*background_));
    UsePen(textPen_);
    // The baseline goes on a whole device unit: a recorded page replays its texts from the
    // rounded ascent, and so draws them exactly where they were drawn.
    const int ascent = Metrics().ascent();
    if (font_.escapement == 0) {
        // Straight text needs no saved state: on paper every save and restore of the painter
        // is written out around the text.
        painter_.setFont(font_.font);
        painter_.drawText(QPoint(x, y + ascent), shown);
        return;
    }
    painter_.save();
    painter_.translate(0, ascent - QFontMetricsF(font_.font, painter_.device()).ascent());
    DrawCanvasText(painter_, font_, QPoint(x, y), shown);
    painter_.restore();
}

void PainterCanvas::TextOutClipped(const CanvasRect& clip, int x, int y, std::string_view text) {
    const CanvasRect box{x, y, x + TextWidth(text), y + TextHeight(text)};
    if (font_.escapement == 0 && box.left >= clip.left && box.top >= clip.top && box.right <= clip.right &&
        box.bottom <= clip.bottom) {
        TextOut(x, y, text);  // nothing to cut off
        return;
    }
    painter_.save();
    painter_.setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()), Qt::IntersectClip);
    TextOut(x, y, text);
    painter_.restore();
}

void PainterCanvas::SetPen(const CanvasPen& pen) {
    pen_ = pen;
    linePen_ = QPen(ToColour(pen.colour));
    linePen_.setWidth(std::max(1, pen.width));
    linePen_.setJoinStyle(Qt::MiterJoin);
    if (pen.style == PenStyle::Dotted) linePen_.setStyle(Qt::DotLine);
    painter_.setPen(linePen_);
}

void PainterCanvas::UsePen(const QPen& pen) {
    if (painter_.pen() != pen) painter_.setPen(pen);
}

void PainterCanvas::SetBrush(std::optional<Rgb> fill) {
    brush_ = fill;
    painter_.setBrush(fill ? QBrush(ToColour(*fill)) : QBrush(Qt::NoBrush));
}

void PainterCanvas::LineTo(int x, int y) {
    UsePen(linePen_);
    const QPoint to(x, y);
    painter_.drawLine(at_, to);
    at_ = to;
}

void PainterCanvas::Rectangle(const CanvasRect& rect) {
    UsePen(linePen_);
    painter_.drawRect(OutlineRect(rect));
}

void PainterCanvas::RoundRect(const CanvasRect& rect, int cornerWidth, int cornerHeight) {
    UsePen(linePen_);
    // The corner sizes are the ellipse's diameters.
    painter_.drawRoundedRect(OutlineRect(rect), cornerWidth / 2.0, cornerHeight / 2.0);
}

void PainterCanvas::Ellipse(const CanvasRect& rect) {
    UsePen(linePen_);
    painter_.drawEllipse(OutlineRect(rect));
}

void PainterCanvas::FillRect(const CanvasRect& rect, Rgb colour) {
    painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToColour(colour));
}

CanvasRect PainterCanvas::ClipRect() const {
    if (!painter_.hasClipping()) {
        constexpr int kFar = std::numeric_limits<int>::max() / 4;
        return {-kFar, -kFar, kFar, kFar};
    }
    const QRect clip = painter_.clipBoundingRect().toAlignedRect();
    return {clip.left(), clip.top(), clip.left() + clip.width(), clip.top() + clip.height()};
}

bool PainterCanvas::DrawPicture(int32_t number, const CanvasRect& rect) {
    return kinreed::DrawPicture(painter_, number, QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

}  // namespace kinreed
