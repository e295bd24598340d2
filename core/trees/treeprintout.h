#pragma once
// The print-out of a tree: one sheet of the page grid per page, with the poster's page
// number, title and frame, or the sheets' title and the pieces of one frame around the
// whole tree.
#include <cstdint>
#include <functional>
#include <optional>

#include "app/canvas.h"
#include "reports/printout.h"
#include "trees/paperdrawing.h"
#include "trees/treepicturenumber.h"

namespace kinreed {

class Database;
class TreeState;
struct FontDesc;

// A font of the profile on a canvas of `pixelsPerInch`, by its point size (the stored pixel
// height is the screen's), else `defaultPoints`.
CanvasFontSpec PaperFontSpec(const FontDesc& font, int pixelsPerInch, int defaultPoints);

// The paper tree font and the heading font, ready for the printer canvas.
struct TreePrintFonts {
    CanvasFontSpec tree;
    CanvasFontSpec heading;
};

class taprintout : public TPrintOut {
public:
    taprintout(TreeState& tree, const Database& db, TreePrintFonts fonts, TreePictureLookup pictures);

    // Pages across times pages down; the page range is offered.
    PageCountAnswer PageCount() override;
    bool HasPage(int32_t page) override;
    // The sheet at column (page - 1) mod across and row (page - 1) div across.
    void PrintPage(int32_t page) override;

    // Told of each sheet before it prints, so that the preview can mark the progress.
    std::function<void(int32_t)> OnSheet;

private:
    void PosterDecor(Canvas& canvas, int32_t page);
    void SheetDecor(Canvas& canvas, int32_t column, int32_t row);

    TreeState& tree_;
    const Database& db_;
    TreePrintFonts fonts_;
    TreePictureLookup pictures_;
    std::optional<SheetNodes> sheetNodes_;  // made at the first sheet printed
};

}  // namespace kinreed
