#include "entry/picturedrawing.h"

#include <QImage>
#include <QPainter>

#include "entry/picturelibrary.h"

namespace kinreed {

bool DrawPicture(QPainter& canvas, int number, const QRect& rect) {
    if (rect.isEmpty())
        return false;
    PictureBlock& block = PictureParameters();
    block.Number = number;
    block.Rect = {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    if (CallPictureLibrary(7) != 1 || block.Graphic == nullptr)
        return false;
    // A QImage is device-independent: the same call serves screens, printers and page pictures.
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.drawImage(rect, *block.Graphic);
    canvas.restore();
    return true;
}

}  // namespace kinreed
