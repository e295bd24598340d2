#pragma once
// Fonts and brushes for drawing on screen and paper canvases. Colours of trees and
// forms are indices into the 20-colour system palette.
#include <QBrush>
#include <QFont>
#include <QString>

#include "app/canvas.h"

class QPainter;
class QPoint;

namespace kinreed {

// A Qt font carries no angle, so the escapement (tenths of a degree, counter-clockwise) rides beside it.
struct CanvasFont {
    QFont font;
    int escapement = 0;
};

// Height in device pixels: negative gives the character height, positive the cell height; 0 the default size.
CanvasFont MakeFont(const QString& face, int height, int escapement, bool italic, bool underline);
// Draws the text with its top left corner at `at`, turned by the font's escapement.
void DrawCanvasText(QPainter& painter, const CanvasFont& font, const QPoint& at, const QString& text);

// Colour of a palette index; an index outside 0..19 gives black.
QColor PaletteColour(int index);
QBrush MakeBrush(int paletteIndex);

}  // namespace kinreed
