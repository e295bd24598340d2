/*
 * Paints a picture, fitted and centred, onto a painter or into a new transparent image, which uses
 * the same drawing path.
 */
#include "boxdrawing.h"

#include "fitting.h"

namespace xpict {

void DrawIntoBox(QPainter& canvas, const QImage& picture, const QRect& box) {
    const QRect target = FitIntoBox(picture.size(), box);
    if (target.isEmpty())
        return;
    // The painter may be scaled, as on a printer, so the target is measured in device pixels
    // before deciding whether to shrink.
    const QSize devicePixels = canvas.deviceTransform().mapRect(QRectF(target)).size().toSize();
    const bool shrink = devicePixels.width() > 0 && devicePixels.height() > 0 &&
                        devicePixels.width() < picture.width() && devicePixels.height() < picture.height();
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.drawImage(target, shrink ? picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : picture);
    canvas.restore();
}

QImage PictureInBox(const QImage& picture, const QSize& size) {
    QImage box(size, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    // The painter is declared after the image and so ends before it.
    QPainter canvas(&box);
    DrawIntoBox(canvas, picture, box.rect());
    return box;
}

}  // namespace xpict
