#pragma once
// The six columns of a person grid (record number, birth year, death year,
// reference number, first name, last name) and the name-index kind each sorts by.
#include <string>

namespace kinreed {

class tperson;

constexpr int kGridColumns = 6;

// The text of a cell; the years read "-" when unknown.
std::string GridCellText(const tperson& person, int column);

// The name-index kind a click on the column's header sorts by.
int SortKindOfColumn(int column);
// The column whose header shows the index's sort kind, -1 when no column does.
int ColumnOfSortKind(int kind);

}  // namespace kinreed
