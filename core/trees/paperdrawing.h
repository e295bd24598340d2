#pragma once
// Drawing a laid-out tree on paper or a print preview: every box with the paper box
// style, the fan charts' rings and rotated lines, page stamps, and connectors that on a
// poster stop at the page seams with the label of the page they continue on.
#include <cstdint>
#include <vector>

#include "app/canvas.h"
#include "trees/treepicturenumber.h"

namespace kinreed {

class Database;
class TreeState;
struct ttre5pos;

// One pass over every root with the parameter record's print scaling and origin (or
// preview factors): lanes start at 1 and the fan rings are drawn once. `canvas` holds the
// paper tree font at the scale of the pass. Sets every node's page and its person's page stamp.
void PaintTreeOnPaper(TreeState& tree, const Database& db, Canvas& canvas, TreePictureLookup pictures);

// The nodes of a laid-out tree of sheets or a poster by the printed sheet their box or
// connector reaches (entry n - 1 for sheet n, each in drawing order), so that printing a
// sheet visits only its own nodes. Sets every node's page and its person's page stamp.
using SheetNodes = std::vector<std::vector<ttre5pos*>>;
SheetNodes NodesBySheet(TreeState& tree);

// Prints one sheet as PaintTreeOnPaper does, drawing only `nodes`, that sheet's entry of
// NodesBySheet.
void PaintSheetNodes(TreeState& tree, const Database& db, Canvas& canvas, TreePictureLookup pictures,
                     const std::vector<ttre5pos*>& nodes);

}  // namespace kinreed
