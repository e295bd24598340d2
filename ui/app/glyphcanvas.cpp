/*
 * Opens a painter on a transparent square pixmap, offers pen, fill and page helpers on it, and
 * finally turns the pixmap into an icon. Nothing can be drawn after Done, which ends the painter
 * before the pixmap is handed over.
 */
#include "app/glyphcanvas.h"

#include <QPainterPath>

namespace kinreed {

GlyphCanvas::GlyphCanvas(int grid, double penWidth) : grid_(grid), pixmap_(grid, grid) {
    pixmap_.fill(Qt::transparent);
    p_.begin(&pixmap_);
    p_.setRenderHint(QPainter::Antialiasing);
    Pen(kGlyphInk, penWidth);
}

void GlyphCanvas::Pen(const QColor& colour, double width) {
    p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void GlyphCanvas::Page(double x, double y, double w, double h, double fold, const QColor& fill) {
    QPainterPath sheet;
    // With x = 2, w = 12 and fold = 3, the top edge stops at 11 and a slanted line cuts the corner
    // down to the right edge at 14. The fill stays set for later shapes.
    sheet.moveTo(x, y);
    sheet.lineTo(x + w - fold, y);
    sheet.lineTo(x + w, y + fold);
    sheet.lineTo(x + w, y + h);
    sheet.lineTo(x, y + h);
    sheet.closeSubpath();
    Fill(fill);
    p_.drawPath(sheet);
}

QIcon GlyphCanvas::Done() {
    p_.end();
    return QIcon(pixmap_);
}

}  // namespace kinreed
