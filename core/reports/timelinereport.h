#pragma once
// The life lines on paper (kind 96): under the header a line of years, then one row per
// person with the name, the dotted scale, the bar and the two years, as many as fit.
#include <cstdint>
#include <optional>

#include "check/timeline.h"
#include "check/timelinedrawing.h"
#include "reports/itemreport.h"

namespace kinreed {

// The life lines the statistics window hands to the report; none when there is nothing to print.
std::optional<Timeline>& TimelineToPrint();

class ttimeline : public titemreport {
public:
    using titemreport::titemreport;

protected:
    int32_t Count() const override;
    void BelowHeader() override;
    ItemEnd PrintItem(int32_t index) override;

private:
    std::optional<TimelineLayout> layout_;
    std::optional<int> widestName_;  // measured once: the fonts stay the same from page to page
};

}  // namespace kinreed
