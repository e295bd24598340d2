#include "entry/picturedrawing.h"

#include <QPainter>

#include "entry/picturelibrary.h"

namespace kinreed {

std::optional<QImage> PictureImage(int number, const QRect& rect) {
    if (rect.isEmpty()) return std::nullopt;
    PictureBlock& block = PictureParameters();
    block.Number = number;
    block.Rect = {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    if (CallPictureLibrary(7) != 1 || block.Graphic == nullptr) return std::nullopt;
    // A copy: the library keeps its image only until its next call.
    return block.Graphic->copy();
}

void DrawPictureImage(QPainter& canvas, const QImage& image, const QRect& rect) {
    // A QImage is device-independent: the same call serves screens, printers and page pictures.
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.drawImage(rect, image);
    canvas.restore();
}

bool DrawPicture(QPainter& canvas, int number, const QRect& rect) {
    const std::optional<QImage> image = PictureImage(number, rect);
    if (!image) return false;
    DrawPictureImage(canvas, *image, rect);
    return true;
}

}  // namespace kinreed
