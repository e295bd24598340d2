/*
 * Turns the shared records of one kind into job items sorted by number, then prints each item as a
 * title line, a band of pictures and the long text. StartPrint fills the items before they print,
 * and each holds just a record number, so PrintItem looks the record up again from its 1-based
 * index. The result tells whether the item was printed, lacked room or was stopped.
 */
#include "reports/commondata.h"

#include <algorithm>
#include <cstdio>

#include "data/database.h"
#include "reports/columntables.h"

namespace kinreed {

namespace {

constexpr int kTitleColumn = 1, kTitleIndentMm = 10;
constexpr int kPictureLines = 10, kPicturesInRow = 4;
constexpr int kPictureGapMm = 2, kPictureFrameMm = 1, kPictureRowInsetMm = 10;

// Pads the number on the left to six places, so that comparing keys as text gives number order: 9
// has five blanks before it and sorts ahead of 12, which has four.
std::string NumberKey(int32_t record) {
    char key[16];
    std::snprintf(key, sizeof key, "%6.d", static_cast<int>(record));
    return key;
}

}  // namespace

void CollectSharedItems(const Database& db, tlistparm& job) {
    job.Items.clear();
    for (const auto& [title, number] : db.Shared.TitleList(static_cast<uint16_t>(job.SharedDataKind))) {
        const tcomdat* record = db.Shared.SharedAt(number);
        if (job.AllShared || record->HasContent()) job.Items.push_back({NumberKey(number), nullptr, number});
    }
    std::stable_sort(job.Items.begin(), job.Items.end(),
                     [](const JobItem& a, const JobItem& b) { return a.Key < b.Key; });
}

void tcommondata::StartPrint() {
    tskelprint::StartPrint();
    CollectSharedItems(db_, job_);
}

void tcommondata::SetColumns() {
    Columns()[0] = MmToX(1);
    Columns()[kTitleColumn] = Columns()[0] + MmToX(kTitleIndentMm);
}

titemreport::ItemEnd tcommondata::PrintItem(int32_t index) {
    const tcomdat& record = *db_.Shared.SharedAt(job_.Items[static_cast<size_t>(index - 1)].SharedRecord);
    // Asks for the title line and the ten picture lines together, 11 in all, before anything is
    // written, so a title is not parted from its pictures.
    if (record.PictureCount() > 0 && !HasRoomFor(kPictureLines + 1)) return ItemEnd::NoRoom;
    if (!NewLine()) return ItemEnd::Stopped;
    PrintText(0, record.SharedIdentifier(), 'N');
    PrintText(kTitleColumn, record.Title().String(), 'B');
    if (record.PictureCount() > 0 && !WritingRtf()) Pictures(record);
    return RichTextBelow(kTitleColumn, record.LongText.String(), RightEdge()) ? ItemEnd::Printed : ItemEnd::Stopped;
}

void tcommondata::Pictures(const tcomdat& record) {
    // Four pictures share the width less 10 mm, which leaves space for the gaps: 170 mm gives
    // pictures of 40 mm, 166 mm with three gaps of 2 mm.
    const int32_t width = (RightEdge() - ColumnX(kTitleColumn) - MmToX(kPictureRowInsetMm)) / kPicturesInRow;
    const int32_t top = CurrentLine().bottom + MmToY(kPictureFrameMm);
    const int32_t bottom = CurrentLine().bottom + kPictureLines * LineHeight() - MmToY(kPictureFrameMm);
    int32_t left = ColumnX(kTitleColumn);
    for (const int32_t number : record.Pictures) {
        if (number <= 0) continue;
        FramedPicture(number, {left, top, left + width, bottom}, MmToX(kPictureFrameMm), MmToY(kPictureFrameMm));
        left += width + MmToX(kPictureGapMm);
    }
    for (int line = 0; line < kPictureLines; ++line) SkipLine();
}

}  // namespace kinreed
