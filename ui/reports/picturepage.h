#pragma once
// A page recorded into a QPicture that measures with the printer's resolution, so that
// texts measure and break on it as they do on paper. Preview pages are kept this way and
// printed pages are replayed from it.
#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>

#include "app/paintercanvas.h"
#include "reports/recordedpage.h"
#include "reports/resolutionpicture.h"

namespace kinreed {

class PicturePage : public RecordedPage {
public:
    // Where the page's pictures come from, when not from the picture library directly:
    // a page recorded away from the window thread asks the window for them.
    using PictureSource = std::function<std::optional<QImage>(int32_t number, const QRect& rect)>;

    // `dotsPerInchX` and `dotsPerInchY` are the printer's.
    PicturePage(int dotsPerInchX, int dotsPerInchY, PictureSource pictures = {});
    ~PicturePage() override;

    Canvas& Open() override;
    void Close() override;
    // Draws the page in the painter's coordinates, one unit to a printer dot; a preview
    // scales the painter first.
    void Play(QPainter& painter) const;

private:
    class SourcedCanvas : public PainterCanvas {
    public:
        SourcedCanvas(QPainter& painter, const PictureSource& pictures) : PainterCanvas(painter), painter_(painter), pictures_(pictures) {}
        bool DrawPicture(int32_t number, const CanvasRect& rect) override;

    private:
        QPainter& painter_;
        const PictureSource& pictures_;
    };

    ResolutionPicture picture_;
    PictureSource pictures_;
    QPainter painter_;
    std::optional<SourcedCanvas> canvas_;
};

}  // namespace kinreed
