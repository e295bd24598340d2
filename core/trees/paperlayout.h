#pragma once
// Laying a tree out on the printer's pages: the page geometry of the print, then by
// output mode one tree cut into sheets (10) or a poster (20) whose boxes and
// generations keep off the page seams, each aligned or evenly spread; fans (30, 40)
// are laid out by the fan chart.
#include <cstdint>

#include "trees/treepicture.h"

namespace kinreed {

class Canvas;
class Database;
class TreeState;
struct ttre2parm;

// The printer page and what the layout measures on it.
struct PaperSetup {
    int32_t width = 0;  // printer page in device pixels
    int32_t height = 0;
    double widthMm = 0;  // and in millimetres
    double heightMm = 0;
    int32_t topMm = 0, bottomMm = 0, leftMm = 0, rightMm = 0;  // the trees' margin record
    int32_t headingTextHeight = 0;  // height of "A" in the heading font on the printer
};

// Page size, scale unit, layout offset, heading height and, for a poster, the margins and
// usable area, from the printer page; `canvas` holds the paper tree font.
void SetPaperGeometry(TreeState& tree, const Canvas& canvas, const PaperSetup& setup);

// The smallest grid of pages that holds the tree's total extent.
void CountPages(ttre2parm& parm, int32_t totalWidth, int32_t totalHeight);

// Geometry, then the layout of the parameter record's output mode on `canvas`, in the
// paper tree font. Throws TreeLayoutError or TreeLimitError as the screen layout does.
void LayoutTreeOnPaper(TreeState& tree, Database& db, Canvas& canvas, const TreePictureTest& hasPicture,
                       const PaperSetup& setup);

}  // namespace kinreed
