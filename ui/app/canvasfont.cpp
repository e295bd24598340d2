/*
 * Turns a face, a signed height and an angle into a font, and draws text with it by moving and
 * turning the painter, because the angle cannot travel inside the QFont. Brushes take their colour
 * through the same palette lookup as PaletteColour.
 */
#include "app/canvasfont.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

namespace kinreed {

namespace {

// A cell height holds the character height plus the internal leading, about a fifth of it.
constexpr double kCharacterShareOfCell = 0.8;

}  // namespace

CanvasFont MakeFont(const QString& face, int height, int escapement, bool italic, bool underline) {
    CanvasFont made;
    made.font = QFont(face);
    if (height < 0) made.font.setPixelSize(-height);
    // A cell height of 20 gives 20 * 0.8 + 0.5 = 16.5, cut to 16 pixels, while a height of -20
    // gives 20 pixels. Height 0 enters neither branch.
    if (height > 0) made.font.setPixelSize(std::max(1, static_cast<int>(height * kCharacterShareOfCell + 0.5)));
    made.font.setItalic(italic);
    made.font.setUnderline(underline);
    made.escapement = escapement;
    return made;
}

void DrawCanvasText(QPainter& painter, const CanvasFont& font, const QPoint& at, const QString& text) {
    painter.save();
    painter.setFont(font.font);
    // Moving the origin before turning makes the text pivot on `at`. Qt turns clockwise for
    // positive angles, hence the minus: an escapement of 900 becomes -90 degrees and the text runs
    // upwards.
    painter.translate(at);
    painter.rotate(-font.escapement / 10.0);
    // drawText places the baseline, so the ascent, measured for the device painted on, brings the
    // top of the text to the origin.
    painter.drawText(QPointF(0, QFontMetricsF(font.font, painter.device()).ascent()), text);
    painter.restore();
}

QColor PaletteColour(int index) { return QColor::fromRgb(PaletteRgb(index)); }

QBrush MakeBrush(int paletteIndex) { return QBrush(PaletteColour(paletteIndex)); }

}  // namespace kinreed
