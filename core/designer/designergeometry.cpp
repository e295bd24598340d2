/*
 * Works out, from a printer page and a paint box width, the factors that relate millimetres, grid
 * cells, printer pixels and screen pixels.
 */
#include "designer/designergeometry.h"

namespace kinreed {

namespace {
constexpr double kLargestPageValue = 65536;
constexpr double kDragFontPoints = 24, kScreenPixelsPerInch = 96;
}  // namespace

std::optional<DesignerGeometry> DesignerGeometry::Of(const PageGeometry& printer, int boxWidth) {
    for (double value : {double(printer.width), double(printer.height), printer.widthMm, printer.heightMm})
        if (value >= kLargestPageValue || value <= 0) return std::nullopt;
    if (boxWidth <= 0) return std::nullopt;
    DesignerGeometry g;
    // Cuts to whole millimetres before halving, so a page 297 mm high gives 148 rows.
    g.rowsPerPage = static_cast<int>(printer.heightMm) / 2;
    g.printerPerMmX = printer.width / printer.widthMm;
    g.printerPerMmY = printer.height / printer.heightMm;
    g.printerPerColumn = 2 * g.printerPerMmX;
    g.printerPerRow = 2 * g.printerPerMmY;
    g.scaleX = static_cast<double>(boxWidth) / printer.width;
    // The ratio of the two printer resolutions makes a millimetre as many screen pixels high as it
    // is wide, so cells stay square on printers with unequal resolutions.
    g.scaleY = g.printerPerMmX / g.printerPerMmY * g.scaleX;
    g.screenPerColumn = g.scaleX * g.printerPerColumn;
    g.screenPerRow = g.scaleY * g.printerPerRow;
    g.dragFontScale = boxWidth * kDragFontPoints / kScreenPixelsPerInch / printer.widthMm;
    g.pageHeight = static_cast<int>(std::lround(printer.height * g.scaleY));
    return g;
}

}  // namespace kinreed
