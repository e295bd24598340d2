#pragma once
// The printed lists (kinds 93 and 94): the lines a window hands over, one a line, as it
// shows them: the import log, the events of a calendar day, the hits of a search.
#include <cstdint>

#include "reports/itemreport.h"

namespace kinreed {

class tlistgen : public titemreport {
public:
    using titemreport::titemreport;

protected:
    void SetColumns() override;
    int32_t Count() const override { return static_cast<int32_t>(job_.Lines.size()); }
    ItemEnd PrintItem(int32_t index) override;
};

// The entries of a window's own list, each handed as the text it shows for itself.
using tlistgeno = tlistgen;

}  // namespace kinreed
