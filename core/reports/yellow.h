#pragma once
// The yellow notes (kind 91): each person's name under a shaded band, its yellow note below.
#include <cstdint>

#include "reports/itemreport.h"

namespace kinreed {

class tyellow : public titemreport {
public:
    using titemreport::titemreport;

protected:
    void SetColumns() override;
    ItemEnd PrintItem(int32_t index) override;
};

}  // namespace kinreed
