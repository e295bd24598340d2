/*
 * Ties the columns of the person grid to cell texts and to the sort kinds of the name index.
 */
#include "entry/gridcolumns.h"

#include "app/dates.h"
#include "app/textutil.h"
#include "data/person.h"

namespace kinreed {

namespace {

// Indexed by column; each kind here must lead back to the same column in ColumnOfSortKind.
constexpr int kColumnSortKinds[kGridColumns] = {5, 9, 10, 3, 1, 98};

std::string YearText(const tperson& person, PersonEvent row) {
    const int32_t year = YearOf(person.EventDate(row).String());
    // A year of 0 stands for an unknown one.
    return year == 0 ? "-" : IntText(year);
}

}  // namespace

std::string GridCellText(const tperson& person, int column) {
    switch (column) {
        case 0: return IntText(person.ID());
        case 1: return YearText(person, kBirth);
        case 2: return YearText(person, kDeath);
        case 3: return person.Texts[kRefNumber].String();
        case 4: return std::string(person.FirstName());
        case 5: return std::string(person.LastName());
        default: return {};
    }
}

int SortKindOfColumn(int column) { return column >= 0 && column < kGridColumns ? kColumnSortKinds[column] : 0; }

int ColumnOfSortKind(int kind) {
    // Several kinds share a name column. An index sorted by kind 2 marks column 5, while a click
    // on that column asks for kind 98.
    switch (kind) {
        case 5: return 0;
        case 9: return 1;
        case 10: return 2;
        case 3: return 3;
        case 1: case 11: return 4;
        case 2: case 8: case 12: case 98: return 5;
        default: return -1;
    }
}

}  // namespace kinreed
