#pragma once
// The reports that print their items one after the other, page after page: each page
// gets its columns, the header and the kind's headings, then as many items as fit. An
// item may run over page breaks by itself; one that wants more room than the page has
// left waits for the next page.
#include <cstdint>

#include "reports/kindreport.h"

namespace kinreed {

class titemreport : public tkindreport {
public:
    using tkindreport::tkindreport;

    void PrintPage(int32_t page) final;

protected:
    enum class ItemEnd {
        Printed,  // the whole item is on the paper
        NoRoom,   // the item waits for the next page
        Stopped,  // the report had to stop inside the item
    };

    virtual int32_t Count() const { return ItemCount(); }
    // Prints item `index`, counted from 1.
    virtual ItemEnd PrintItem(int32_t index) = 0;

    // Whether `lines` more lines fit on the page. An item that is the first on its page
    // is printed all the same, running over the page break, as no page has more room.
    bool HasRoomFor(int lines) const { return firstOnPage_ || RoomFor(lines); }

private:
    bool firstOnPage_ = false;
};

}  // namespace kinreed
