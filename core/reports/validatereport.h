#pragma once
// The validation findings (kind 98): for each record with findings its names in bold,
// then a line for each finding with its dates or ages in the columns beside it.
#include <cstdint>
#include <vector>

#include "check/problemreport.h"
#include "reports/itemreport.h"

namespace kinreed {

class tvalidate : public titemreport {
public:
    using titemreport::titemreport;

    // Turns the job's findings into the report's lines.
    void StartPrint() override;

protected:
    void SetColumns() override;
    int32_t Count() const override { return static_cast<int32_t>(lines_.size()); }
    ItemEnd PrintItem(int32_t index) override;

private:
    std::vector<ProblemReportLine> lines_;
};

}  // namespace kinreed
