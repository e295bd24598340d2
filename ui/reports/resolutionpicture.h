#pragma once
// A picture that reports a printer's resolution, so that texts measured or recorded on it
// measure and break as they will on paper.
#include <QPicture>

namespace kinreed {

class ResolutionPicture : public QPicture {
public:
    ResolutionPicture(int dotsPerInchX, int dotsPerInchY) : dotsPerInchX_(dotsPerInchX), dotsPerInchY_(dotsPerInchY) {}

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int dotsPerInchX_;
    int dotsPerInchY_;
};

}  // namespace kinreed
