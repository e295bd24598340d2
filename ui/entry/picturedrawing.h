#pragma once
#include <QImage>
#include <QRect>
#include <optional>

class QPainter;

namespace kinreed {

// Picture `number` as the library hands it over at the rectangle's size (operation 7);
// nothing when it cannot. A call into the library: only on the window thread.
std::optional<QImage> PictureImage(int number, const QRect& rect);

// Draws an image stretched into `rect`.
void DrawPictureImage(QPainter& canvas, const QImage& image, const QRect& rect);

// Draws picture `number` stretched into `rect` on any canvas: screen, printer or
// recorded page. False, with nothing drawn, when the library cannot hand it over.
bool DrawPicture(QPainter& canvas, int number, const QRect& rect);

}  // namespace kinreed
