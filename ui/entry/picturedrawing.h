#pragma once
#include <QRect>

class QPainter;

namespace kinreed {

// Draws picture `number` stretched into `rect` on any canvas: screen, printer or
// recorded page. The library hands the picture over at the rectangle's size
// (operation 7); false, with nothing drawn, when it cannot.
bool DrawPicture(QPainter& canvas, int number, const QRect& rect);

}  // namespace kinreed
