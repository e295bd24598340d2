/*
 * Prints the persons of the job as numbered entries that refer to each other by record number
 * alone. StartPrint measures the widest name before anything is placed, because SetColumns derives
 * the position of the number columns from that width. PrintItem gathers spouses and children over
 * the person's own families, works out how many lines the entry takes, and prints only if that
 * many are free or the entry is the first on its page.
 */
#include "reports/index.h"

#include <algorithm>
#include <vector>

#include "app/langtext.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "reports/columntables.h"
#include "reports/ownfamilies.h"

namespace kinreed {

namespace {

constexpr int kFirstHeadingText = 224, kHeadings = 5, kChildrenText = 229;
constexpr int kNumberColumn = 1, kNameColumn = 2, kFatherColumn = 3, kMotherColumn = 4, kSpouseColumn = 5;
constexpr int kFirstChildColumn = 3, kLastColumn = 50;
constexpr int kShadeInsetMm = 2;
const std::string kNone = " -";

std::string NumberOf(const tperson* person) { return person ? IntText(person->ID()) : kNone; }

}  // namespace

void tindex::StartPrint() {
    tskelprint::StartPrint();
    widestName_ = 0;
    for (int32_t index = 1; index <= ItemCount(); ++index)
        widestName_ = std::max(widestName_, NormalWidth(FullName(ItemPerson(index))));
}

void tindex::SetColumns() {
    ColumnTable& columns = Columns();
    columns[0] = MmToX(1);
    columns[1] = MmToX(2);
    columns[2] = columns[1] + NormalWidth("1234 ");
    columns[3] = columns[2] + widestName_ + NormalWidth("    1991-1998");
    const int step = NormalWidth("5234 ");
    for (int column = 4; column <= kLastColumn; ++column) columns[column] = columns[column - 1] + step;
}

void tindex::BelowHeader() {
    SkipLine();
    for (int k = 0; k < kHeadings; ++k) PrintText(kNumberColumn + k, LangText(kFirstHeadingText + k), 'B');
}

int tindex::NumbersPerLine() const {
    // Counts the columns from 3 on that still fit: if 3 to 12 fit and 13 does not, the result is
    // 10. The minimum of 1 keeps PrintItem from dividing by zero.
    int column = kFirstChildColumn;
    while (ColumnFits(column, kLastColumn)) ++column;
    return std::max(1, column - kFirstChildColumn);
}

titemreport::ItemEnd tindex::PrintItem(int32_t index) {
    tperson& person = ItemPerson(index);
    std::vector<const tperson*> spouses;
    std::vector<const tperson*> children;
    for (const tfamily* family : OwnFamilies(db_, person)) {
        if (const tperson* spouse = PartnerOf(db_, *family, person)) spouses.push_back(spouse);
        const std::vector<const tperson*> ofFamily = ChildrenOf(db_, *family);
        children.insert(children.end(), ofFamily.begin(), ofFamily.end());
    }
    const int perLine = NumbersPerLine();
    // One line holds the person, and the children's lines are rounded up: 23 children at 10 a line
    // give 1 + 32 / 10 = 4, no children give 1 + 9 / 10 = 1.
    const int lines = 1 + (static_cast<int>(children.size()) + perLine - 1) / perLine;
    if (!HasRoomFor(lines)) return ItemEnd::NoRoom;
    if (!NewLine()) return ItemEnd::Stopped;
    // Entries 1, 3, 5 and so on are shaded, with the band drawn ahead of the texts and as high as
    // the lines counted above.
    if (index % 2 == 1) {
        const int32_t top = CurrentLine().top;
        ShadeBand({ColumnX(kNumberColumn) - MmToX(kShadeInsetMm), top, RightEdge(), top + lines * LineHeight()}, false);
    }
    StampPage(person);
    PrintText(kNumberColumn, IntText(person.ID()), 'N');
    PrintText(kNameColumn, FullName(person) + "   " + LifeSpan(person), 'N');
    PrintText(kFatherColumn, NumberOf(FatherOf(db_, person)), 'N');
    PrintText(kMotherColumn, NumberOf(MotherOf(db_, person)), 'N');
    if (spouses.empty()) PrintText(kSpouseColumn, kNone, 'N');
    for (size_t k = 0; k < spouses.size(); ++k)
        PrintText(kSpouseColumn + static_cast<int>(k), NumberOf(spouses[k]), 'N');
    if (children.empty()) return ItemEnd::Printed;
    if (!NewLine()) return ItemEnd::Stopped;
    PrintText(kNameColumn, LangText(kChildrenText), 'N');
    int column = kFirstChildColumn;
    for (const tperson* child : children) {
        // A new line starts only when another child is waiting, so 20 children at 10 a line use
        // two lines, as counted.
        if (column - kFirstChildColumn == perLine) {
            if (!NewLine()) return ItemEnd::Stopped;
            column = kFirstChildColumn;
        }
        PrintText(column++, NumberOf(child), 'N');
    }
    return ItemEnd::Printed;
}

}  // namespace kinreed
