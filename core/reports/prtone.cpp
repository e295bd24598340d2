/*
 * Prints a person sheet: title box, page stamp, up to two framed pictures, then the person's full
 * block. The pictures need their option switched on and are left out of RTF. lastPerson_ and
 * pictureLines_ carry over from one sheet to the next, so a repeated person gets the same empty
 * lines instead of the pictures.
 */
#include "reports/prtone.h"

#include <algorithm>

#include "data/database.h"
#include "reports/columntables.h"
#include "reports/personblock.h"

namespace kinreed {

namespace {
constexpr int kPicturesOption = 17;
constexpr int kPicturePattern = 1;
constexpr int kPicturesShown = 2;
constexpr int kPictureGapMm = 5, kPictureFrameMm = 2, kRightInsetMm = 5, kRightColumnInsetMm = 8;
}  // namespace

void tprt_one::SetColumns() {
    SetPersonColumns(1, 3, "ABCDEFGHIJK");
    Columns()[11] = RightEdge() - MmToX(kRightColumnInsetMm);
}

bool tprt_one::PrintSheet(int32_t index) {
    tperson& person = ItemPerson(index);
    TitleBox(ColumnX(0), DisplayNameOf(person));
    StampPage(person);
    if (job_.Option(kPicturesOption) && !WritingRtf() && !Pictures(person)) return false;
    // Set after Pictures has run, because Pictures compares it with the person to recognise a
    // repeated sheet.
    lastPerson_ = &person;
    PersonBlock block(*this, db_, job_, {});
    return block.FullBlock(person);
}

bool tprt_one::Pictures(const tperson& person) {
    if (lastPerson_ == &person) {
        for (int line = 0; line < pictureLines_; ++line)
            if (!NewLine()) return false;
        return true;
    }
    pictureLines_ = 0;
    const int32_t side = MmToX(ReportPictureSizeMm());
    const int32_t height = MmToY(ReportPictureSizeMm());
    // The width left beside two pictures makes three gaps: with 90 free and a side of 300, the
    // pictures start 30 and 360 right of column 0.
    const int32_t free = RightEdge() - MmToX(kRightInsetMm) - ColumnX(0) - 2 * side;
    const int32_t top = CurrentLine().bottom + MmToY(kPictureGapMm);
    const int32_t lefts[kPicturesShown] = {ColumnX(0) + free / 3, ColumnX(0) + 2 * (free / 3) + side};
    // Stays -1 when no picture is drawn, and then no lines are skipped.
    int32_t lowestFrame = -1;
    for (int k = 1; k <= kPicturesShown; ++k) {
        const int32_t number = SelectedPicture(person, db_.Header.Pattern(kPicturePattern), k, pictures_);
        if (number < 0) continue;
        const CanvasRect rect{lefts[k - 1], top, lefts[k - 1] + side, top + height};
        if (FramedPicture(number, rect, MmToX(kPictureFrameMm), MmToY(kPictureFrameMm)))
            lowestFrame = std::max(lowestFrame, rect.bottom + MmToY(kPictureFrameMm));
    }
    // Lines on a following page are below no picture.
    for (const int32_t page = job_.Page; lowestFrame >= 0 && CurrentLine().bottom <= lowestFrame && job_.Page == page;
         ++pictureLines_)
        if (!NewLine()) return false;
    return true;
}

}  // namespace kinreed
