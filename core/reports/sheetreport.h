#pragma once
// The reports that give every item a page of its own: the person and work sheets and
// the family group sheets. An item longer than a page goes on over the page break, and
// the next item starts on a fresh page.
#include <cstdint>

#include "reports/kindreport.h"

namespace kinreed {

class tsheetreport : public tkindreport {
public:
    using tkindreport::tkindreport;

    void PrintPage(int32_t page) final;

protected:
    virtual int32_t SheetCount() const { return ItemCount(); }
    // Prints sheet `index`, counted from 1; false when the report had to stop inside it.
    virtual bool PrintSheet(int32_t index) = 0;
};

}  // namespace kinreed
