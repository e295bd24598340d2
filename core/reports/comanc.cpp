#include "reports/comanc.h"

#include <array>

#include "data/person.h"
#include "data/personfields.h"
#include "reports/columntables.h"

namespace kinreed {

namespace {
constexpr int kBranchIndentMm = 1, kBarIndentMm = 5, kBranchGapMm = 5;
// Columns of the two branches: the names, and the bars above them.
constexpr std::array<int, 2> kNameColumn = {0, 1};
constexpr std::array<int, 2> kBarColumn = {2, 3};
}  // namespace

void tcomanc::SetColumns() {
    ColumnTable& columns = Columns();
    columns[kNameColumn[0]] = MmToX(kBranchIndentMm);
    columns[kNameColumn[1]] = columns[kNameColumn[0]] + (RightEdge() - ColumnX(kNameColumn[0])) / 2 - MmToX(kBranchGapMm);
    for (int side = 0; side < 2; ++side) columns[kBarColumn[side]] = columns[kNameColumn[side]] + MmToX(kBarIndentMm);
}

void tcomanc::PrintPage(int32_t page) {
    StartKindPage(page);
    NewLine();
    TitleBox(ColumnX(kNameColumn[0]), startPerson_ ? FullName(*startPerson_) : std::string());
    // The whole report is this page: the branches run on below the body if they must.
    std::array<int32_t, 2> branchTop = {CurrentLine().top, CurrentLine().top};
    for (const JobItem& item : job_.Items) {
        if (!item.Person) continue;
        const int side = item.Person->IndexInGeneration == 0 ? 0 : 1;
        CurrentLine().top = branchTop[side];
        CurrentLine().bottom = branchTop[side] + LineHeight();
        PrintText(kBarColumn[side], "|", 'N');
        SkipLine();
        PrintText(kNameColumn[side], FullName(*item.Person), 'N');
        StampPage(*item.Person);
        branchTop[side] += 2 * LineHeight();
    }
    job_.ItemIndex = ItemCount() + 1;
    Finish();
}

}  // namespace kinreed
