#pragma once
// A report of one page that only says something: that the job holds nothing to print,
// or that its kind cannot be shown yet. It keeps the header of the kind it stands for.
#include <string>

#include "reports/itemreport.h"

namespace kinreed {

class tmessagereport : public titemreport {
public:
    tmessagereport(std::string_view title, tlistparm& job, const Database& db, PageOutput& pages, std::string message);

protected:
    void SetColumns() override;
    int32_t Count() const override { return 1; }
    ItemEnd PrintItem(int32_t index) override;

private:
    std::string message_;
};

}  // namespace kinreed
