/*
 * Paints a square icon for a file that has no picture of its own: first the white sheet with its
 * top right corner cut off, then the grey fold over it, then the suffix in capitals. The measures
 * derive from the icon's side.
 */
#include "documenticon.h"

#include <QPainter>
#include <QPainterPath>

namespace xpict {

QImage DocumentIcon(const QString& suffix) {
    constexpr int side = DocumentIconSide;
    constexpr int fold = side / 4;
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);

    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a side of 96 the sheet runs from x 14.4 to 81.6 and from y 2 to 94, and the fold takes
    // 24 pixels.
    const QRectF sheet(side * 0.15, 2, side * 0.7, side - 4);
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);

    // The path stays open: filling closes it by itself, and the slanted edge is already drawn by
    // the outline.
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    painter.setBrush(QColor(220, 220, 220));
    painter.drawPath(corner);

    QFont font = painter.font();
    font.setPixelSize(side / 6);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 70, 140));
    // The text area starts below the fold, and longer suffixes are cut to five characters to limit
    // their width.
    painter.drawText(sheet.adjusted(4, fold, -4, -4), Qt::AlignCenter, suffix.left(5).toUpper());
    return icon;
}

}  // namespace xpict
