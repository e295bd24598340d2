/*
 * Paints a list row by putting the core's canvas on Qt's painter, with the view's font and colours
 * for that row, and letting the row's item draw itself there.
 */
#include "check/listitemdelegate.h"

#include <QFontInfo>
#include <QPainter>

#include "app/paintercanvas.h"
#include "app/qtext.h"
#include "check/listitem.h"

namespace kinreed {

namespace {

// The top byte of rgb() is the alpha, which the mask drops: 0xFF102030 becomes 0x102030.
Rgb RgbOf(const QColor& colour) { return static_cast<Rgb>(colour.rgb() & 0xFFFFFF); }

}  // namespace

TListItemDelegate::TListItemDelegate(ItemOfRow itemOfRow, QObject* parent)
    : QStyledItemDelegate(parent), itemOfRow_(std::move(itemOfRow)) {}

void TListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const tdlistitem* item = itemOfRow_(index.row());
    if (!item) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorRole ground = selected ? QPalette::Highlight : QPalette::Base;
    const QPalette::ColorRole ink = selected ? QPalette::HighlightedText : QPalette::Text;
    // The view goes on using this painter for other rows, so the canvas's changes are undone by
    // the restore at the end.
    painter->save();
    painter->fillRect(option.rect, option.palette.brush(ground));
    PainterCanvas canvas(*painter);
    CanvasFontSpec font;
    font.face = FromQ(option.font.family());
    // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize would be
    // -1.
    font.height = -QFontInfo(option.font).pixelSize();
    font.colour = RgbOf(option.palette.color(ink));
    canvas.SetFont(font);
    canvas.SetTextBackground(std::nullopt);
    const QRect& r = option.rect;
    // QRect's right and bottom are the last pixels inside, hence the added 1: a row 100 wide from
    // 0 has right() 99 and is passed as 100.
    item->Draw(canvas, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    painter->restore();
}

}  // namespace kinreed
