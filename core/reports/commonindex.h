#pragma once
// The shared data overview (kind 115): the places, sources or notes of the database in
// number order, each with its identifier and title, in two halves side by side on a page.
#include <cstdint>

#include "reports/itemreport.h"

namespace kinreed {

class tcommonindex : public titemreport {
public:
    using titemreport::titemreport;

    // Lists the records of the chosen kind as the job's items, as the detailed report does.
    void StartPrint() override;

protected:
    void SetColumns() override;
    void BelowHeader() override;
    ItemEnd PrintItem(int32_t index) override;

private:
    // The left half is full: the right half starts at the top of the body.
    void MoveToRightHalf();

    CanvasRect halfTop_;  // the line band above the first record of a half
    bool rightHalf_ = false;
};

}  // namespace kinreed
