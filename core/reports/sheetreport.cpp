/*
 * Prints one item per call and then moves job_.ItemIndex on; a sheet stopped midway leaves it
 * unchanged.
 */
#include "reports/sheetreport.h"

namespace kinreed {

void tsheetreport::PrintPage(int32_t page) {
    StartKindPage(page);
    if (job_.ItemIndex > SheetCount()) {
        Finish();
        return;
    }
    if (!PrintSheet(job_.ItemIndex)) return;
    if (NextPageRefused() || job_.ItemIndex >= SheetCount()) Finish();
    ++job_.ItemIndex;
}

}  // namespace kinreed
