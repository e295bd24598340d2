#pragma once
// The work sheets for research by hand (kind 5), and ten blank ones (kind 6): one person
// a page, every chosen line printed also when empty, with dotted lines to write on, and
// the rest of the page ruled.
#include <cstdint>

#include "data/person.h"
#include "reports/sheetreport.h"

namespace kinreed {

class tprt_work : public tsheetreport {
public:
    using tsheetreport::tsheetreport;

protected:
    void SetColumns() override;
    void BelowHeader() override;
    int32_t SheetCount() const override;
    bool PrintSheet(int32_t index) override;

private:
    bool Blank() const;

    const tperson blankPerson_;
};

}  // namespace kinreed
