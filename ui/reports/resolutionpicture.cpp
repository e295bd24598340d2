/*
 * Answers questions about resolution with the given dots per inch and leaves the other metrics to
 * QPicture.
 */
#include "reports/resolutionpicture.h"

namespace kinreed {

int ResolutionPicture::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmDpiX:
        case PdmPhysicalDpiX: return dotsPerInchX_;
        case PdmDpiY:
        case PdmPhysicalDpiY: return dotsPerInchY_;
        default: return QPicture::metric(metric);
    }
}

}  // namespace kinreed
