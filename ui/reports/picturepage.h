#pragma once
// A page recorded into a QPicture that measures with the printer's resolution, so that
// texts measure and break on it as they do on paper. Preview pages are kept this way and
// printed pages are replayed from it.
#include <QPainter>
#include <QPicture>
#include <optional>

#include "app/paintercanvas.h"
#include "reports/recordedpage.h"

namespace kinreed {

class PicturePage : public RecordedPage {
public:
    // `dotsPerInchX` and `dotsPerInchY` are the printer's.
    PicturePage(int dotsPerInchX, int dotsPerInchY);
    ~PicturePage() override;

    Canvas& Open() override;
    void Close() override;
    // Draws the page in the painter's coordinates, one unit to a printer dot; a preview
    // scales the painter first.
    void Play(QPainter& painter) const;

private:
    class ReferencedPicture : public QPicture {
    public:
        ReferencedPicture(int dotsPerInchX, int dotsPerInchY) : dotsPerInchX_(dotsPerInchX), dotsPerInchY_(dotsPerInchY) {}

    protected:
        int metric(PaintDeviceMetric metric) const override;

    private:
        int dotsPerInchX_;
        int dotsPerInchY_;
    };

    ReferencedPicture picture_;
    QPainter painter_;
    std::optional<PainterCanvas> canvas_;
};

}  // namespace kinreed
