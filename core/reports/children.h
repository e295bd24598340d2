#pragma once
// The descendants list (kind 8): the persons in the order the walk found them, each
// indented by its generation below the start person, with the facts the options ask for
// and its spouses.
#include <cstdint>

#include "reports/itemreport.h"

namespace kinreed {

class tchildren : public titemreport {
public:
    using titemreport::titemreport;

protected:
    void SetColumns() override;
    ItemEnd PrintItem(int32_t index) override;
};

}  // namespace kinreed
