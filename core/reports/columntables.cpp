/*
 * Holds the program's four column tables and converts the device offsets to twips. All reports
 * share these tables, so a report must fill its columns before ColumnsToTwips runs, and run it
 * again after changing them.
 */
#include "reports/columntables.h"

#include <algorithm>

#include "reports/twips.h"

namespace kinreed {

// A column outside the table is taken as the nearest one, never as memory beside the table.
int32_t& ColumnTable::operator[](int column) { return offsets_[static_cast<size_t>(std::clamp(column, 0, kColumns - 1))]; }

// Reads follow the same limits as writes: column -3 gives column 0, and column 250 gives column
// 100.
int32_t ColumnTable::operator[](int column) const {
    return offsets_[static_cast<size_t>(std::clamp(column, 0, kColumns - 1))];
}

namespace {

enum Table { kMain, kAlternate, kMainTwips, kAlternateTwips, kTableCount };

ColumnTable& TableOf(Table table) {
    // Created at the first call with all offsets zero, and kept until the program ends.
    static std::array<ColumnTable, kTableCount> tables;
    return tables[table];
}

}  // namespace

ColumnTable& Columns() { return TableOf(kMain); }
ColumnTable& AlternateColumns() { return TableOf(kAlternate); }
ColumnTable& TwipColumns() { return TableOf(kMainTwips); }
ColumnTable& AlternateTwipColumns() { return TableOf(kAlternateTwips); }

void ColumnsToTwips(double unitsPerMm) {
    for (int column = 0; column < ColumnTable::kColumns; ++column) {
        TwipColumns()[column] = DeviceToTwips(Columns()[column], unitsPerMm);
        AlternateTwipColumns()[column] = DeviceToTwips(AlternateColumns()[column], unitsPerMm);
    }
}

}  // namespace kinreed
