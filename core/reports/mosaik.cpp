/*
 * Lays pictures out in a grid of equal cells. StartPrint works out the grid and flattens the
 * pictures of all items into one list; each PrintPage then takes the next cells from where next_
 * stands. The page number does not select cells, so pages have to be printed in order after
 * StartPrint.
 */
#include "reports/mosaik.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/textutil.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/personfields.h"
#include "reports/ownfamilies.h"

namespace kinreed {

namespace {

constexpr int kNumbersOption = 15;
constexpr int kCellGapMm = 5, kGridTopMm = 15, kPictureInset = 5;
constexpr int kCoupleField = 5;

}  // namespace

// Sizes are whole millimetres, rounded down. Paper of 210 x 297 with margins of 10 and a cell of
// 60 leaves 190 x 277: (190 - 5) / 60 = 3 columns and (277 - 15) / 60 = 4 rows, with pictures 180
// / 3 - 5 = 55 wide and 252 / 4 - 5 = 58 high.
void tmosaik::StartPrint() {
    tskelprint::StartPrint();
    const int cell = std::max(1, job_.MosaicCellMm);
    const int paperWidth = static_cast<int>(std::lround(job_.Paper.widthMm));
    const int paperHeight = static_cast<int>(std::lround(job_.Paper.heightMm));
    const int across = paperWidth - job_.Margins.Left() - job_.Margins.Right();
    const int down = paperHeight - job_.Margins.Top() - job_.Margins.Bottom();
    // A cell larger than the paper still gives one cell a page, and a picture keeps some size.
    columns_ = std::max(1, (across - kCellGapMm) / cell);
    pictureWidthMm_ = std::max(1, (across - 2 * kCellGapMm) / columns_ - kCellGapMm);
    rows_ = std::max(1, (down - kGridTopMm) / cell);
    pictureHeightMm_ = std::max(1, (down - kGridTopMm - 2 * kCellGapMm) / rows_ - kCellGapMm);
    job_.PageTotal = 0;
    ListCells();
    next_ = 0;
}

// A person's own pictures come before those of the families. `shown` keeps a family from being
// listed twice when both partners are among the items; its pictures go with the partner met first.
void tmosaik::ListCells() {
    cells_.clear();
    std::set<const tfamily*> shown;
    for (int32_t index = 1; index <= ItemCount(); ++index) {
        const tperson& person = ItemPerson(index);
        if (job_.MosaicPersonPictures) {
            std::string caption = FullName(person);
            if (job_.Option(kNumbersOption)) caption += " (" + IntText(person.ID()) + ")";
            for (const int32_t picture : person.Refs) cells_.push_back({index, picture, caption});
        }
        for (const tfamily* family : OwnFamilies(db_, person)) {
            if (!shown.insert(family).second || !job_.MosaicFamilyPictures) continue;
            const std::string caption = FamilyFieldText(db_, *family, kCoupleField, false);
            for (const int32_t picture : family->Refs) cells_.push_back({index, picture, caption});
        }
    }
}

void tmosaik::PrintPage(int32_t page) {
    StartKindPage(page);
    ++job_.PageTotal;
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_ && next_ < cells_.size(); ++column) PrintCell(cells_[next_++], row, column);
    // The output is asked about a next page only while cells remain. An empty list still gives one
    // page and then finishes.
    if (next_ >= cells_.size() || NextPageRefused()) Finish();
}

void tmosaik::PrintCell(const Cell& cell, int row, int column) {
    job_.ItemIndex = cell.item;
    StampPage(ItemPerson(cell.item));
    // Cells repeat at picture width plus gap: with 55 mm pictures, column 2 starts 5 + 2 * 60 =
    // 125 mm from the left edge.
    const int32_t left = LeftEdge() + MmToX(kCellGapMm) + column * MmToX(pictureWidthMm_ + kCellGapMm);
    const int32_t top = MmToY(job_.Margins.Top() + kGridTopMm) + row * MmToY(pictureHeightMm_ + kCellGapMm);
    const CanvasRect rect{left, top, left + MmToX(pictureWidthMm_), top + MmToY(pictureHeightMm_)};
    UseNormal();
    const int captionHeight = Measuring().TextHeight("A");
    PrintCentred({rect.left, rect.top, rect.right, rect.top + captionHeight}, cell.caption, 'N');
    PrintCentred({rect.left, rect.bottom - captionHeight, rect.right, rect.bottom},
                 PictureName(cell.picture, pictures_), 'N');
    // The picture gets what the two caption lines leave. The side inset is in canvas units, not
    // millimetres.
    const CanvasRect area{rect.left + kPictureInset, rect.top + captionHeight, rect.right - kPictureInset,
                          rect.bottom - captionHeight};
    FramedPicture(cell.picture, area, rect);
}

}  // namespace kinreed
