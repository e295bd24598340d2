#include "app/canvasfont.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <cstdlib>

namespace kinreed {

namespace {

// The system's default palette: 8 dark colours, 4 reserved tints, 8 bright colours.
constexpr std::array<QRgb, kPaletteColours> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0,
    0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// A cell height holds the character height plus the internal leading, about a fifth of it.
constexpr double kCharacterShareOfCell = 0.8;

}  // namespace

CanvasFont MakeFont(const QString& face, int height, int escapement, bool italic, bool underline) {
    CanvasFont made;
    made.font = QFont(face);
    if (height < 0) made.font.setPixelSize(-height);
    if (height > 0) made.font.setPixelSize(std::max(1, static_cast<int>(height * kCharacterShareOfCell + 0.5)));
    made.font.setItalic(italic);
    made.font.setUnderline(underline);
    made.escapement = escapement;
    return made;
}

void DrawCanvasText(QPainter& painter, const CanvasFont& font, const QPoint& at, const QString& text) {
    painter.save();
    painter.setFont(font.font);
    painter.translate(at);
    painter.rotate(-font.escapement / 10.0);
    painter.drawText(QPointF(0, QFontMetricsF(font.font, painter.device()).ascent()), text);
    painter.restore();
}

QColor PaletteColour(int index) {
    if (index < 0 || index >= kPaletteColours) return QColor(Qt::black);
    return QColor::fromRgb(kPalette[static_cast<size_t>(index)]);
}

QBrush MakeBrush(int paletteIndex) { return QBrush(PaletteColour(paletteIndex)); }

}  // namespace kinreed
