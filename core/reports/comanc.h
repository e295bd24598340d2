#pragma once
// The common-ancestor chains (kind 92), on one page: the common ancestor in a title box,
// below it two branches side by side, down to each of the two persons compared.
#include <cstdint>

#include "reports/kindreport.h"

namespace kinreed {

class tcomanc : public tkindreport {
public:
    using tkindreport::tkindreport;

    void PrintPage(int32_t page) override;

protected:
    void SetColumns() override;
};

}  // namespace kinreed
