/*
 * Shows one of four directions, given as clock hours 3, 6, 9 and 12, as an arrow and lets a click
 * choose another. SetDirection stores the value and repaints, while paintEvent turns one fixed
 * arrow shape to match. A left click goes through DirectionAt and, if the direction differs,
 * through SetDirection and then OnChange; setting it from code makes no callback.
 */
#include "trees/directionbox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "app/glyphcanvas.h"
#include "trees/directionpicker.h"

namespace kinreed {

namespace {

// Degrees to turn the arrow that points to 3 o'clock.
qreal TurnFor(int32_t direction) {
    // Qt turns clockwise on screen since y grows downwards, so 90 brings the arrow to 6 o'clock. 3
    // and unlisted values get no turn.
    switch (direction) {
        case 6: return 90;
        case 9: return 180;
        case 12: return 270;
        default: return 0;
    }
}

}  // namespace

DirectionBox::DirectionBox(QWidget* parent) : QWidget(parent) {
    setFixedSize(kDirectionPickerSize, kDirectionPickerSize);
    setCursor(Qt::PointingHandCursor);
}

void DirectionBox::SetDirection(int32_t direction) {
    direction_ = direction;
    update();
}

void DirectionBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kGlyphPaper);
    p.setPen(QPen(kGlyphInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kDirectionPickerSize - 1, kDirectionPickerSize - 1));
    // The cross of the four arms, and the chosen one as an arrow.
    p.setPen(QPen(QColor(0xB8, 0xC2, 0xCC), 1));
    p.drawLine(QPointF(23.5, 4), QPointF(23.5, 43));
    p.drawLine(QPointF(4, 23.5), QPointF(43, 23.5));
    p.translate(23.5, 23.5);
    p.rotate(TurnFor(direction_));
    QPainterPath arrow;
    arrow.moveTo(-14, -3.5);
    arrow.lineTo(6, -3.5);
    arrow.lineTo(6, -9);
    arrow.lineTo(19, 0);
    arrow.lineTo(6, 9);
    arrow.lineTo(6, 3.5);
    arrow.lineTo(-14, 3.5);
    arrow.closeSubpath();
    p.setPen(QPen(kGlyphInk, 1));
    p.setBrush(kGlyphBlue);
    p.drawPath(arrow);
}

void DirectionBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    const int32_t chosen = DirectionAt(at.x(), at.y(), direction_);
    if (chosen == direction_) return;
    // Stored first, so that a callback reading Direction() gets the new value.
    SetDirection(chosen);
    if (OnChange) OnChange(chosen);
}

}  // namespace kinreed
