/*
 * Prints each entry of the job's Lines as one text line, until no new line can be had.
 */
#include "reports/listgen.h"

#include "reports/columntables.h"

namespace kinreed {

void tlistgen::SetColumns() { Columns()[0] = MmToX(10); }

titemreport::ItemEnd tlistgen::PrintItem(int32_t index) {
    if (!NewLine()) return ItemEnd::Stopped;
    // Items count from 1, so item 1 is Lines[0].
    PrintText(0, job_.Lines[static_cast<size_t>(index - 1)], 'N');
    return ItemEnd::Printed;
}

}  // namespace kinreed
