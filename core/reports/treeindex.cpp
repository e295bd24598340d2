/*
 * Lists names with their page stamps in two half-width columns a page. The job is filled first,
 * sorted and stamped; printing then walks job_.ItemIndex, which outlives the page, so a full page
 * just returns and the next one resumes at the same item. The column table is shared state: the
 * right half shifts it in place, and SetColumns sets it back to the left half.
 */
#include "reports/treeindex.h"

#include <cctype>
#include <map>
#include <string>

#include "app/langtext.h"
#include "data/database.h"
#include "data/nameindex.h"
#include "data/person.h"
#include "reports/columntables.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int kNameText = 225, kPageText = 155;
constexpr int kNameColumn = 0, kPageColumn = 1, kNameEndColumn = 2, kLetterColumn = 3, kScratchColumn = 4;
constexpr int kFirstMm = 1, kGapMm = 5, kLetterMm = 3;

// Surname, comma, first names.
std::string IndexName(const tperson& person) {
    return std::string(person.LastName()) + ", " + std::string(person.FirstName());
}

}  // namespace

void ttree_index::SetColumns() {
    ColumnTable& columns = Columns();
    columns[kNameColumn] = MmToX(kFirstMm);
    // With 180 mm from the name column to the right edge, the page numbers end 90 - 5 = 85 mm
    // along. The right half is shifted by 90 + 2.5 = 92.5 mm, which leaves 7.5 mm between the
    // halves and ends at 177.5 mm.
    const int32_t half = (RightEdge() - ColumnX(kNameColumn)) / 2 - MmToX(kGapMm);
    columns[kPageColumn] = columns[kNameColumn] + half;
    columns[kNameEndColumn] = columns[kPageColumn] - NormalWidth("  9999");
    columns[kLetterColumn] = columns[kNameColumn] + MmToX(kLetterMm);
    rightHalf_ = false;
}

void ttree_index::PrintRightTo(int column, std::string_view text, char style) {
    if (style == 'B')
        UseBold();
    else
        UseNormal();
    // The font is set above because the width depends on it. The scratch column is worked out
    // afresh from the target column on each call, so ToRightHalf need not shift it.
    Columns()[kScratchColumn] = Columns()[column] - Measuring().TextWidth(text);
    PrintText(kScratchColumn, text, style);
}

void ttree_index::Heading() {
    NewLine();
    PrintText(kNameColumn, LangText(kNameText), 'B');
    PrintRightTo(kPageColumn, LangText(kPageText), 'B');
}

// The right column starts where the left one did, its columns half the body further.
void ttree_index::ToRightHalf() {
    rightHalf_ = true;
    const int32_t shift = (RightEdge() - ColumnX(kNameColumn)) / 2 + MmToX(kGapMm) / 2;
    for (int column : {kNameColumn, kPageColumn, kNameEndColumn, kLetterColumn}) Columns()[column] += shift;
    // An empty band at the height where the left half began, so that the NewLine in Heading puts
    // both headings level.
    CurrentLine().top = CurrentLine().bottom = columnTop_;
    Heading();
}

void ttree_index::PrintPage(int32_t page) {
    StartKindPage(page);
    if (Finished()) return;
    columnTop_ = CurrentLine().top;
    Heading();
    while (job_.ItemIndex <= ItemCount()) {
        tperson& person = ItemPerson(job_.ItemIndex);
        const std::string name = IndexName(person);
        // The name holds at least the comma, so persons without a surname are grouped under ','.
        // The cast keeps bytes above 127 valid for toupper.
        const char initial = static_cast<char>(std::toupper(static_cast<unsigned char>(name.empty() ? ' ' : name[0])));
        const bool newLetter = initial != lastInitial_;
        // A new letter needs two lines for its band and one for the first name, so a band is not
        // left alone at the bottom. lastInitial_ changes only once there is room, so the retry in
        // the right half still sees a new letter.
        if (!RoomFor(newLetter ? 3 : 1)) {
            if (!rightHalf_) {
                ToRightHalf();
                continue;
            }
            if (NextPageRefused()) Finish();
            return;
        }
        if (newLetter) {
            lastInitial_ = initial;
            NewLine();
            const CanvasRect band{ColumnX(kNameColumn), CurrentLine().top, ColumnX(kPageColumn),
                                  CurrentLine().top + 2 * LineHeight()};
            ShadeBand(band, true);
            PrintInBand(kLetterColumn, band, std::string(1, initial), 'L');
            // The band covers this line and the next; skipping the second puts the name below it.
            SkipLine();
        }
        if (!NewLine()) return;
        PrintSpan(kNameColumn, kNameEndColumn, 'N', name);
        const std::string stamp = person.PageStamp == 0 ? "?" : std::to_string(person.PageStamp);
        PrintRightTo(kPageColumn, "  " + stamp, 'N');
        ++job_.ItemIndex;
    }
    Finish();
}

void FillTreeIndexJob(TreeState& tree, Database& db, int32_t root, tlistparm& job) {
    constexpr int kIndexSortKind = 8;
    std::map<std::string, tperson*> byName;
    for (const tgeneration& g : tree.Generations)
        for (const TreeMember& member : g.Members) {
            tperson* person = tree.LivePerson(*member.Node);
            if (!person || person == &tree.BlankPerson) continue;
            // A person with several boxes keeps the stamp of the box visited last, though the map
            // holds the person once.
            person->PageStamp = tree.Parm.PageOffset + member.Node->Page;
            // The ID keeps namesakes apart, and the low separator sorts a shorter text before a
            // longer one that begins with it. IDs compare as text, so 10 comes before 9.
            byName.emplace(PersonSortText(db, *person, kIndexSortKind) + '\x01' + std::to_string(person->ID()), person);
        }
    job.Items.clear();
    for (const auto& [key, person] : byName) job.Items.push_back({key, person, 0});
    job.StartPerson = db.Person(root);
}

}  // namespace kinreed
