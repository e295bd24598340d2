/*
 * Prints one work sheet per person, or ten sheets for an empty person when the kind is 6. A sheet
 * is a title box, the parts of the person block, and dotted rules down to the end of the page. Two
 * line heights take turns: SetColumns goes back to the job's own, and BelowHeader sets the wider
 * one.
 */
#include "reports/prtwork.h"

#include <cmath>

#include "reports/columntables.h"
#include "reports/personblock.h"

namespace kinreed {

namespace {
constexpr int32_t kBlankSheetsKind = 6;
constexpr int32_t kBlankSheets = 10;
constexpr int kRightColumnInsetMm = 8, kIndentMm = 3, kRuleEndInsetMm = 4;
constexpr int kIndentedColumn = 10;
constexpr double kLineSpacing = 1.5;
}  // namespace

bool tprt_work::Blank() const { return job_.Kind == kBlankSheetsKind; }

void tprt_work::SetColumns() {
    // The header keeps the report's line height; the sheet's lines are wider apart.
    SetLineHeight(job_.LineHeight);
    SetPersonColumns(1, kIndentMm, "ABCDEFGHIJKLMNO");
    ColumnTable& columns = Columns();
    columns[4] = RightEdge() - MmToX(kRightColumnInsetMm);
    columns[kIndentedColumn] = columns[1] + MmToX(kIndentMm);
    columns[11] = columns[3] - MmToX(kRuleEndInsetMm);
    columns[12] = columns[2] + MmToX(kRuleEndInsetMm);
}

// Rounds to whole units, halves upwards: a job height of 35 gives 52.5 and so 53.
void tprt_work::BelowHeader() { SetLineHeight(static_cast<int>(std::lround(job_.LineHeight * kLineSpacing))); }

int32_t tprt_work::SheetCount() const { return Blank() ? kBlankSheets : ItemCount(); }

bool tprt_work::PrintSheet(int32_t index) {
    // Blank sheets must not ask for an item, since the job may hold none.
    const tperson& person = Blank() ? blankPerson_ : ItemPerson(index);
    TitleBox(ColumnX(0), Blank() ? std::string() : DisplayNameOf(person));
    if (!Blank()) StampPage(ItemPerson(index));
    PersonBlock block(*this, db_, job_,
                      {.noteColumn = 1, .addressColumn = kIndentedColumn, .fillIn = true});
    // The first part that fails ends the sheet, without the later parts or the rules.
    if (!block.Facts(person, false, true) || !block.Notes(person) || !block.Parents(person) ||
        !block.Marriages(person) || !block.AdoptedChildren(person))
        return false;
    // The rest of the page ruled; a document has no page to fill.
    while (!WritingRtf() && RoomFor(1)) {
        SkipLine();
        DotRuleToEdge(1);
    }
    return true;
}

}  // namespace kinreed
