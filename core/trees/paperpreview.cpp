/*
 * Fits the printed pages into a preview window and finds the sheet under a point. The two setters
 * store scale factors and an origin or offset in the parameter record, each in its own fields, so
 * both previews can be set up side by side. They need the page geometry, and the all-sheets
 * preview also the page counts; the sheet lookups work only with what SetAllSheetsPreview has
 * stored.
 */
#include "trees/paperpreview.h"

#include <algorithm>
#include <cmath>

#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int kPreviewBorder = 40;

struct SheetMm {
    double width, height;
};

// Working in millimetres keeps the sheet's proportions when the printer's horizontal and vertical
// resolutions differ. The minimum of 1 protects the divisions by these sizes.
SheetMm SheetSize(const TreeState& tree) {
    return {std::max(1.0, std::round(tree.Parm.PageWidth / tree.Layout.PixelsPerMmX)),
            std::max(1.0, std::round(tree.Parm.PageHeight / tree.Layout.PixelsPerMmY))};
}

}  // namespace

void SetAllSheetsPreview(TreeState& tree, int clientWidth, int clientHeight) {
    ttre2parm& parm = tree.Parm;
    const int across = std::max(1, parm.PagesAcross), down = std::max(1, parm.PagesDown);
    const SheetMm mm = SheetSize(tree);
    // The smaller scale wins so that both dimensions fit. Two sheets of 210 x 297 mm side by side
    // in a 640 x 480 client give min(600 / 420, 440 / 297) = 1.43, so an area of 600 x 424 with
    // its origin at (15, 23).
    const double s = std::min((clientWidth - kPreviewBorder) / (mm.width * across),
                              (clientHeight - kPreviewBorder) / (mm.height * down));
    const double width = std::round(mm.width * across * s), height = std::round(mm.height * down * s);
    parm.OriginX = static_cast<int32_t>((clientWidth - width) / 2) - 5;
    parm.OriginY = static_cast<int32_t>((clientHeight - height) / 2) - 5;
    // Converts from layout pixels to preview pixels, separately for each axis.
    parm.PrintFactors[1] = width / (static_cast<double>(across) * std::max(1, parm.PageWidth));
    parm.PrintFactors[2] = height / (static_cast<double>(down) * std::max(1, parm.PageHeight));
}

void SetOneSheetPreview(TreeState& tree, int clientWidth, int clientHeight) {
    ttre2parm& parm = tree.Parm;
    const SheetMm mm = SheetSize(tree);
    const double s = std::min((clientWidth - kPreviewBorder) / mm.width, (clientHeight - kPreviewBorder) / mm.height);
    const double width = std::round(mm.width * s), height = std::round(mm.height * s);
    parm.OffsetX = static_cast<int32_t>((clientWidth - width) / 2) - 5;
    parm.OffsetY = static_cast<int32_t>((clientHeight - height) / 2) - 5;
    parm.PrintFactors[3] = width / std::max(1, parm.PageWidth);
    parm.PrintFactors[4] = height / std::max(1, parm.PageHeight);
}

CanvasRect PreviewSheetRect(const ttre2parm& parm, int32_t sheet) {
    const int across = std::max(1, parm.PagesAcross);
    // Sheets count from 1, row by row: with 3 across, sheet 5 is in column 1 of row 1, both
    // counted from 0.
    const int column = (sheet - 1) % across, row = (sheet - 1) / across;
    const auto x = [&](double layout) { return parm.OriginX + static_cast<int>(std::lround(layout * parm.PrintFactors[1])); };
    const auto y = [&](double layout) { return parm.OriginY + static_cast<int>(std::lround(layout * parm.PrintFactors[2])); };
    return {x(double(column) * parm.PageWidth), y(double(row) * parm.PageHeight), x(double(column + 1) * parm.PageWidth),
            y(double(row + 1) * parm.PageHeight)};
}

int32_t PreviewSheetAt(const ttre2parm& parm, int x, int y) {
    const int32_t sheets = parm.PagesAcross * parm.PagesDown;
    for (int32_t sheet = 1; sheet <= sheets; ++sheet) {
        const CanvasRect rect = PreviewSheetRect(parm, sheet);
        // Right and bottom edges are excluded, because neighbouring sheets share them; a point on
        // a seam belongs to the later sheet.
        if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) return sheet;
    }
    return 0;
}

}  // namespace kinreed
