/*
 * Keeps the derived and guarded parts of the report job: margins from the profile, options
 * numbered from 1, a caption of limited length and the lower end of the page body.
 */
#include "reports/listparm.h"

#include <cassert>
#include <cmath>

#include "app/profile.h"

namespace kinreed {

namespace {
constexpr int kListMargins = 1;
}

tlistparm::tlistparm() : Margins(Profile().MarginRecord(kListMargins)) {}

void tlistparm::SetCaption(std::string_view caption) { caption_ = caption.substr(0, kMaxCaption); }

bool tlistparm::Option(int n) const {
    assert(n >= 1 && n <= kOptionCount);
    return options_[static_cast<size_t>(n - 1)];
}

void tlistparm::SetOption(int n, bool on) {
    assert(n >= 1 && n <= kOptionCount);
    options_[static_cast<size_t>(n - 1)] = on;
}

// Uses the margins as they are now, so changing them later needs another call. Height 3508, margin
// 20 and factor 11.81 give 3508 - 236 = 3272.
void tlistparm::SetPaper(const PageGeometry& paper) {
    Paper = paper;
    BodyBottom = paper.height - static_cast<int32_t>(std::lround(Margins.Bottom() * paper.VerticalFactor()));
}

// Built on the first call, which reads the profile's margins.
tlistparm& Job() {
    static tlistparm job;
    return job;
}

}  // namespace kinreed
