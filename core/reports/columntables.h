#pragma once
// The column grid of the list reports: 101 horizontal offsets in device units measured
// from the left margin. Each report kind fills the columns it uses when a page starts.
// There is one table and one alternate table for the whole program, and the same two
// in twips for the tab stops of RTF output.
#include <array>
#include <cstdint>

namespace kinreed {

class ColumnTable {
public:
    static constexpr int kColumns = 101;  // columns 0 to 100

    int32_t& operator[](int column);
    int32_t operator[](int column) const;
    void Clear() { offsets_.fill(0); }

private:
    std::array<int32_t, kColumns> offsets_{};
};

ColumnTable& Columns();
ColumnTable& AlternateColumns();
ColumnTable& TwipColumns();
ColumnTable& AlternateTwipColumns();

// Fills both twips tables from the device-unit tables, `unitsPerMm` device units to the millimetre.
void ColumnsToTwips(double unitsPerMm);

}  // namespace kinreed
