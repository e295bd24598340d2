#pragma once
// The person sheet (kinds 1 and 4): one person a page under a large title box, with up
// to two of its pictures and then everything the options ask for.
#include <cstdint>

#include "reports/sheetreport.h"

namespace kinreed {

class tprt_one : public tsheetreport {
public:
    using tsheetreport::tsheetreport;

protected:
    void SetColumns() override;
    bool PrintSheet(int32_t index) override;

private:
    // The pictures side by side below the title box, or as many empty lines as they took
    // when the same person was printed just before.
    bool Pictures(const tperson& person);

    int pictureLines_ = 0;
};

}  // namespace kinreed
