#pragma once
// The person list (kind 3): each person under a shaded band with its name, the lines the
// options ask for below it, one person after the other.
#include <cstdint>

#include "reports/itemreport.h"

namespace kinreed {

class tprt_list : public titemreport {
public:
    using titemreport::titemreport;

protected:
    void SetColumns() override;
    ItemEnd PrintItem(int32_t index) override;
};

}  // namespace kinreed
