/*
 * Prints items until the page or the list ends; the position lives in the job and moves on only
 * after a whole item, so one without room is tried again next page.
 */
#include "reports/itemreport.h"

namespace kinreed {

void titemreport::PrintPage(int32_t page) {
    StartKindPage(page);
    if (Finished()) return;
    for (firstOnPage_ = true; job_.ItemIndex <= Count(); firstOnPage_ = false) {
        switch (PrintItem(job_.ItemIndex)) {
            case ItemEnd::Printed:
                ++job_.ItemIndex;
                if (Finished()) return;
                break;
            case ItemEnd::NoRoom:
                if (NextPageRefused()) Finish();
                return;
            case ItemEnd::Stopped:
                return;
        }
    }
    Finish();
}

}  // namespace kinreed
