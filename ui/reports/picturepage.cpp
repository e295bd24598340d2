#include "reports/picturepage.h"

#include <utility>

#include "entry/picturedrawing.h"

namespace kinreed {

PicturePage::PicturePage(int dotsPerInchX, int dotsPerInchY, PictureSource pictures)
    : picture_(dotsPerInchX, dotsPerInchY), pictures_(std::move(pictures)) {}

bool PicturePage::SourcedCanvas::DrawPicture(int32_t number, const CanvasRect& rect) {
    if (!pictures_) return PainterCanvas::DrawPicture(number, rect);
    const QRect target(rect.left, rect.top, rect.Width(), rect.Height());
    const std::optional<QImage> image = pictures_(number, target);
    if (!image) return false;
    DrawPictureImage(painter_, *image, target);
    return true;
}

PicturePage::~PicturePage() { Close(); }

Canvas& PicturePage::Open() {
    Close();
    painter_.begin(&picture_);  // a new recording replaces the old one
    return canvas_.emplace(painter_, pictures_);
}

void PicturePage::Play(QPainter& painter) const {
    // A picture plays itself scaled from the default resolution to the painter's device;
    // that scaling is taken back, since the recording is in the printer's own dots.
    const QPaintDevice* device = painter.device();
    const QPicture standard;
    painter.save();
    painter.scale(static_cast<qreal>(standard.logicalDpiX()) / device->logicalDpiX(),
                  static_cast<qreal>(standard.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture_);
    painter.restore();
}

void PicturePage::Close() {
    canvas_.reset();
    if (painter_.isActive()) painter_.end();
}

}  // namespace kinreed
