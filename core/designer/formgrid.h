#pragma once
// The form's grid on the printer: cells of 2 mm by 2 mm counted from the form's left edge
// and from the top of the printable area.
#include <cmath>
#include <cstdint>

#include "reports/printerdevice.h"

namespace kinreed {

struct FormGrid {
    static constexpr double kCellMm = 2;

    double horizontal = 1;  // device units per millimetre
    double vertical = 1;
    int rowsPerPage = 0;    // the page's height in millimetres div 2

    static FormGrid Of(const PageGeometry& page) {
        return {page.HorizontalFactor(), page.VerticalFactor(), static_cast<int>(page.heightMm) / 2};
    }
    double CellWidth() const { return horizontal * kCellMm; }
    double CellHeight() const { return vertical * kCellMm; }
    // Device offsets of column c and row r.
    int32_t ColumnX(double column) const { return static_cast<int32_t>(std::lround(column * CellWidth())); }
    int32_t RowY(double row) const { return static_cast<int32_t>(std::lround(row * CellHeight())); }
};

}  // namespace kinreed
