/*
 * Fills a combo box with one framed swatch per fixed colour and keeps the colour itself as the
 * entry's data, so lookups in both directions go through that data and not through the position.
 */
#include "entry/colourlist.h"

#include <QPainter>
#include <QPixmap>

#include <array>
#include <cstdint>

namespace kinreed {

namespace {

// Black, maroon, green, olive, navy, purple, teal, grey, silver, red, lime, blue, fuchsia,
// aqua, yellow, white, as Windows colour values (0x00BBGGRR).
constexpr std::array<uint32_t, 16> kColours = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                               0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0xFF0000,
                                               0xFF00FF, 0xFFFF00, 0x00FFFF, 0xFFFFFF};
constexpr QSize kSwatch(28, 12);

// Red is in the lowest byte: 0x000080 gives red 128, green 0, blue 0, which is maroon.
QColor FromWindowsColour(uint32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(kSwatch);
    pixmap.fill(colour);
    QPainter frame(&pixmap);
    frame.setPen(Qt::darkGray);
    // The outline is drawn one pixel beyond the given size, so 27 by 11 just fits the 28 by 12
    // swatch.
    frame.drawRect(0, 0, kSwatch.width() - 1, kSwatch.height() - 1);
    return QIcon(pixmap);
}

}  // namespace

ColourList::ColourList(QWidget* parent) : QComboBox(parent) {
    setIconSize(kSwatch);
    for (uint32_t value : kColours) {
        const QColor colour = FromWindowsColour(value);
        addItem(Swatch(colour), QString(), colour);
    }
}

QColor ColourList::Colour(int index) const { return itemData(index).value<QColor>(); }

void ColourList::SelectColour(const QColor& colour) {
    // findData answers -1 for an unlisted colour, which clears the selection.
    setCurrentIndex(findData(colour.toRgb()));
}

}  // namespace kinreed
