/*
 * Prints one line for each shared record, filling the left half of the page and then the right.
 * CollectSharedItems supplies the items and their order. BelowHeader has to note where the body
 * starts before PrintItem can change halves, and PrintItem reports no room only when the right
 * half is full too.
 */
#include "reports/commonindex.h"

#include "data/database.h"
#include "reports/columntables.h"
#include "reports/commondata.h"

namespace kinreed {

namespace {
constexpr int kTitleColumn = 1, kTitleEndColumn = 2;
constexpr int kTitleIndentMm = 10, kHalfGapMm = 2;
}  // namespace

void tcommonindex::StartPrint() {
    tskelprint::StartPrint();
    CollectSharedItems(db_, job_);
}

void tcommonindex::SetColumns() {
    ColumnTable& columns = Columns();
    columns[0] = 0;
    columns[kTitleColumn] = MmToX(kTitleIndentMm);
    // The titles end short of the right half.
    columns[kTitleEndColumn] = (RightEdge() - LeftEdge()) / 2 - MmToX(kHalfGapMm);
}

void tcommonindex::BelowHeader() {
    halfTop_ = CurrentLine();
    rightHalf_ = false;
}

// Shifts the three columns by half the width and returns to the noted line: with a width of 180
// mm, columns at 0, 10 and 88 mm move to 90, 100 and 178 mm.
void tcommonindex::MoveToRightHalf() {
    const int32_t half = (RightEdge() - LeftEdge()) / 2;
    ColumnTable& columns = Columns();
    for (int column = 0; column <= kTitleEndColumn; ++column) columns[column] += half;
    CurrentLine() = halfTop_;
    rightHalf_ = true;
}

titemreport::ItemEnd tcommonindex::PrintItem(int32_t index) {
    if (!HasRoomFor(1)) {
        if (rightHalf_) return ItemEnd::NoRoom;
        MoveToRightHalf();
    }
    const tcomdat& record = *db_.Shared.SharedAt(job_.Items[static_cast<size_t>(index - 1)].SharedRecord);
    if (!NewLine()) return ItemEnd::Stopped;
    PrintText(0, record.SharedIdentifier(), 'N');
    PrintSpan(kTitleColumn, kTitleEndColumn, 'N', record.Title().String());
    return ItemEnd::Printed;
}

}  // namespace kinreed
