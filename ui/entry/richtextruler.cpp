/*
 * Shows a paragraph's indents as three draggable markers over the text and writes them back when a
 * marker is dropped. The indents are not stored here: they are read from the text cursor's block
 * format each time, turned into marker positions by the free functions, and worked out again from
 * the positions after a drag. Text formats count in pixels and RulerIndents in whole points, so
 * both pairs of conversions have to match. A RulerMarker only moves itself and reports its
 * release; the ruler does the rest.
 */
#include "entry/richtextruler.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

#include "entry/richtextdocument.h"

namespace kinreed {

namespace {

constexpr int kGutter = kTextMargin;
constexpr int kTwipsPerPoint = 20;
constexpr int kRulerHeight = 26;
constexpr QSize kMarkerSize(11, 8);
constexpr int kTicks = 100;
constexpr int kTabCharacters = 8;

// Rounding to twips comes first, because 10 points are 13.33 pixels, and a product just under 200
// twips would otherwise be cut to 9 points.
int Points(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)) / kTwipsPerPoint; }
double Pixels(int points) { return points * kTwipsPerPoint / kTwipsPerPixel; }

}  // namespace

// An indent of 30 puts the marker at 42, and FirstIndentAt(42, 5) gives (42 + 5 - 6) * 3 / 4 = 30
// again. The 2 leaves one spare pixel there, which makes up for the truncation.
int FirstMarkerLeft(const RulerIndents& indents) { return indents.first * 4 / 3 + 2; }

int LeftMarkerLeft(const RulerIndents& indents) { return (indents.left + indents.first) * 4 / 3 + 2; }

// In a ruler 400 wide an indent of 30 gives 400 - 6 - 48 = 346, from which RightIndentAt with half
// width 5 gets 42 - 12 = 30 back.
int RightMarkerLeft(const RulerIndents& indents, int rulerWidth) {
    return rulerWidth - kGutter - (indents.right + kGutter) * 4 / 3;
}

int FirstIndentAt(int markerLeft, int markerHalfWidth) { return (markerLeft + markerHalfWidth - kGutter) * 3 / 4; }

int LeftIndentAt(int markerLeft, int markerHalfWidth, int firstIndent) {
    return (markerLeft + markerHalfWidth - kGutter) * 3 / 4 - firstIndent;
}

int RightIndentAt(int markerLeft, int markerHalfWidth, int rulerWidth) {
    return (rulerWidth - markerLeft + markerHalfWidth - 2) * 3 / 4 - 2 * kGutter;
}

RichTextRuler::RichTextRuler(QTextEdit* riched, QWidget* parent)
    : QWidget(parent),
      RulerLine(new QFrame(this)),
      riched_(riched) {
    const auto dropped = [this](RulerMarker* marker) { MarkerDropped(marker); };
    FirstInd = new RulerMarker(RulerMarker::Pointing::Down, dropped, this);
    LeftInd = new RulerMarker(RulerMarker::Pointing::Up, dropped, this);
    RightInd = new RulerMarker(RulerMarker::Pointing::Up, dropped, this);
    RulerLine->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    RulerLine->lower();
    setFixedHeight(kRulerHeight);
    setMinimumWidth(4 * kGutter + 3 * kMarkerSize.width());
}

// Qt measures the first line from the left margin, the ruler the other lines from the first. A
// margin of 48 pixels with a text indent of -24 gives first 18 and left 18 points.
RulerIndents RichTextRuler::CurrentIndents() const {
    const QTextBlockFormat format = riched_->textCursor().blockFormat();
    return {.first = Points(format.leftMargin() + format.textIndent()),
            .left = Points(-format.textIndent()),
            .right = Points(format.rightMargin())};
}

void RichTextRuler::SetIndents(const RulerIndents& indents) {
    QTextBlockFormat format;
    format.setLeftMargin(Pixels(indents.first + indents.left));
    format.setTextIndent(Pixels(-indents.left));
    format.setRightMargin(Pixels(indents.right));
    // Merging changes only the three properties set above, so the selected paragraphs keep their
    // alignment, tab stops and bullets.
    riched_->textCursor().mergeBlockFormat(format);
}

void RichTextRuler::FollowSelection() {
    const RulerIndents indents = CurrentIndents();
    FirstInd->move(FirstMarkerLeft(indents), 0);
    const int bottom = height() - LeftInd->height();
    LeftInd->move(LeftMarkerLeft(indents), bottom);
    RightInd->move(RightMarkerLeft(indents, width()), bottom);
}

void RichTextRuler::MarkerDropped(RulerMarker* marker) {
    RulerIndents indents = CurrentIndents();
    const int half = marker->HalfWidth();
    if (marker == FirstInd) {
        indents.first = FirstIndentAt(FirstInd->x(), half);
        // The left marker has not moved, so its distance from the new first line is worked out
        // again. With that marker at 62 and the first indent going from 30 to 60, left turns from
        // 15 to -15 and the other lines stay at 45.
        indents.left = LeftIndentAt(LeftInd->x(), half, indents.first);
    } else if (marker == LeftInd) {
        indents.left = LeftIndentAt(LeftInd->x(), half, indents.first);
    } else {
        indents.right = RightIndentAt(RightInd->x(), half, width());
    }
    SetIndents(indents);
    // Moves the markers to where the whole points belong: one dropped at 45 gives 33 points and
    // goes to 46.
    FollowSelection();
}

// The ticks are a hundred tab-and-bar pairs, as a text with tab stops draws them, on a
// white band between the markers of the first line and of the other lines.
void RichTextRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect band = Band();
    painter.fillRect(band, palette().color(QPalette::Base));
    QFont small = font();
    small.setPixelSize(band.height() - 2);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::Mid));
    QTextOption ticks;
    ticks.setTabStopDistance(kTabCharacters * fontMetrics().averageCharWidth());
    // Without this the hundred ticks would wrap onto further lines.
    ticks.setWrapMode(QTextOption::NoWrap);
    painter.drawText(band, QStringLiteral("\t|").repeated(kTicks), ticks);
}

// Of the 26 pixels of height the marker rows take 8 each, which leaves a band of 10.
QRect RichTextRuler::Band() const {
    return QRect(kGutter, kMarkerSize.height(), width() - 2 * kGutter, height() - 2 * kMarkerSize.height());
}

void RichTextRuler::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRect band = Band();
    RulerLine->setGeometry(band.left(), band.bottom(), band.width(), 2);
    // The right marker's place depends on the width, so it has to be set again.
    FollowSelection();
}

RulerMarker::RulerMarker(Pointing pointing, std::function<void(RulerMarker*)> dropped, QWidget* ruler)
    : QWidget(ruler), pointing_(pointing), dropped_(std::move(dropped)) {
    setFixedSize(kMarkerSize);
    setCursor(Qt::SizeHorCursor);
}

void RulerMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(palette().color(QPalette::Dark));
    const double w = width() - 1, h = height() - 1;
    const QPolygonF triangle = pointing_ == Pointing::Down
                                   ? QPolygonF({QPointF(0.5, 0.5), QPointF(w, 0.5), QPointF(w / 2 + 0.25, h)})
                                   : QPolygonF({QPointF(0.5, h), QPointF(w, h), QPointF(w / 2 + 0.25, 0.5)});
    painter.drawPolygon(triangle);
}

void RulerMarker::mousePressEvent(QMouseEvent* event) { dragging_ = event->button() == Qt::LeftButton; }

void RulerMarker::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // The event's position is relative to the marker, which moves along with the mouse, so it is
    // mapped to the ruler first.
    const int centre = mapToParent(event->position().toPoint()).x();
    const int widest = parentWidget()->width() - width();
    // std::clamp needs an upper bound not below the lower one, hence the max for a ruler narrower
    // than the marker.
    move(std::clamp(centre - HalfWidth(), 0, std::max(widest, 0)), y());
}

void RulerMarker::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    dragging_ = false;
    // The text changes only here, so a whole drag makes one edit.
    dropped_(this);
}

}  // namespace kinreed
