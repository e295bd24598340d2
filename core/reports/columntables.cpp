#include "reports/columntables.h"

#include <cassert>

#include "reports/twips.h"

namespace kinreed {

int32_t& ColumnTable::operator[](int column) {
    assert(column >= 0 && column < kColumns);
    return offsets_[static_cast<size_t>(column)];
}

int32_t ColumnTable::operator[](int column) const {
    assert(column >= 0 && column < kColumns);
    return offsets_[static_cast<size_t>(column)];
}

namespace {

enum Table { kMain, kAlternate, kMainTwips, kAlternateTwips, kTableCount };

ColumnTable& TableOf(Table table) {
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
