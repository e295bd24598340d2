#pragma once
// Pictures drawn into boxes without changing their proportions.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

namespace xpict {

// Draws the picture where FitIntoBox puts it. Large pictures are scaled down
// smoothly to the device pixels they take first, so that screens show no jagged
// edges and printers get no more pixels than they print.
void DrawIntoBox(QPainter& canvas, const QImage& picture, const QRect& box);

// A clear picture of the given size with the picture drawn into it.
QImage PictureInBox(const QImage& picture, const QSize& size);

}  // namespace xpict
