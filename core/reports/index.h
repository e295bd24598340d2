#pragma once
// The numbered person index (kind 2): each person on a line with its number, name and
// life span, the numbers of its parents and spouses, and its children's numbers below.
#include <cstdint>

#include "reports/itemreport.h"

namespace kinreed {

class tindex : public titemreport {
public:
    using titemreport::titemreport;

    // Measures the widest name of the persons.
    void StartPrint() override;

protected:
    void SetColumns() override;
    // The column headings.
    void BelowHeader() override;
    ItemEnd PrintItem(int32_t index) override;

private:
    // How many numbers a line holds from the first column of the children on.
    int NumbersPerLine() const;

    int widestName_ = 0;
};

}  // namespace kinreed
