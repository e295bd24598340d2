/*
 * Places the columns of the person list and prints one person of it: the shaded name line, then
 * the full block; a failure of either stops the item.
 */
#include "reports/prtlist.h"

#include "reports/columntables.h"
#include "reports/personblock.h"

namespace kinreed {

namespace {
constexpr int kIndentMm = 3, kRightColumnInsetMm = 8;
constexpr int kIndentedColumn = 10, kRightColumn = 11;
}  // namespace

void tprt_list::SetColumns() {
    SetPersonColumns(kIndentMm, kIndentMm, "ABCDEFGHIJK");
    ColumnTable& columns = Columns();
    // Column 4 lies as far right of column 3 as that does of column 2: 40 and 60 give 80.
    columns[4] = columns[3] + (columns[3] - columns[2]);
    columns[kIndentedColumn] = columns[1] + MmToX(kIndentMm);
    columns[kRightColumn] = RightEdge() - MmToX(kRightColumnInsetMm);
}

titemreport::ItemEnd tprt_list::PrintItem(int32_t index) {
    tperson& person = ItemPerson(index);
    if (!ShadedNameLine(person)) return ItemEnd::Stopped;
    PersonBlock block(*this, db_, job_,
                      {.noteColumn = kIndentedColumn, .addressColumn = kIndentedColumn, .placeIdsOnUserEvents = false});
    return block.FullBlock(person) ? ItemEnd::Printed : ItemEnd::Stopped;
}

}  // namespace kinreed
