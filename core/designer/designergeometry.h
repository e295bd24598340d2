#pragma once
// The designer's page on the screen: the printer's page scaled to the paint box's width,
// square cells, and the conversion between screen points and grid cells.
#include <cmath>
#include <optional>

#include "reports/printerdevice.h"

namespace kinreed {

struct DesignerGeometry {
    int rowsPerPage = 0;
    double printerPerMmX = 0, printerPerMmY = 0;          // printer pixels per millimetre
    double printerPerColumn = 0, printerPerRow = 0;
    double scaleX = 0, scaleY = 0;                         // screen pixels per printer pixel
    double screenPerColumn = 0, screenPerRow = 0;
    double dragFontScale = 0;
    int pageHeight = 0;                                    // of the paint box, screen pixels

    // Nothing when a page size does not fit in 16 bits: the designer cannot work with that printer.
    static std::optional<DesignerGeometry> Of(const PageGeometry& printer, int boxWidth);

    int X(double column) const { return static_cast<int>(std::lround(column * screenPerColumn)); }
    int Y(double row) const { return static_cast<int>(std::lround(row * screenPerRow)); }
    int ColumnAt(int x) const { return static_cast<int>(x / screenPerColumn); }
    int RowAt(int y) const { return static_cast<int>(y / screenPerRow); }
};

}  // namespace kinreed
