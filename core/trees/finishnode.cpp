/*
 * Turns laid out boxes into their final places: the walk puts a node into its generation's column
 * or row, adds the offset, and then works out where connectors attach. The offset is added to
 * coordinates already in the node, so a second run over the same layout would shift the boxes
 * again. Generation positions and maximum sizes must be ready before the walk.
 */
#include "trees/finishnode.h"

#include "trees/boxstyle.h"
#include "trees/layoutarithmetic.h"
#include "trees/sidecode.h"
#include "trees/treedirection.h"
#include "trees/treestate.h"
#include "trees/treewalk.h"

namespace kinreed {

namespace {

void SetConnectionPoints(ttre5pos& node, int32_t lh) {
    const int64_t x = node.X, y = node.Y;
    // Half a text line below the top edge, not half the box height: with y 100 and a line height
    // of 20 the point lies at 110, however tall the box is.
    const int64_t midY = y + lh / 2;
    const int64_t midX = x + node.Width / 2;
    const int64_t right = x + node.Width, bottom = y + node.Height;
    // The child point faces the node's tree children, the parent point its tree parent.
    int64_t childX = 0, childY = 0, parentX = 0, parentY = 0;
    switch (node.SideCode) {
        case 3: case 20: childX = x, childY = midY, parentX = right, parentY = midY; break;
        case 9: case 21: childX = right, childY = midY, parentX = x, parentY = midY; break;
        case 6: case 23: childX = midX, childY = y, parentX = midX, parentY = bottom; break;
        case 12: case 22: childX = midX, childY = bottom, parentX = midX, parentY = y; break;
        // Any other side code leaves the four point fields as they were.
        default: return;
    }
    node.ChildPointX = CheckedPosition(childX);
    node.ChildPointY = CheckedPosition(childY);
    node.ParentPointX = CheckedPosition(parentX);
    node.ParentPointY = CheckedPosition(parentY);
}

}  // namespace

void FinishNode(TreeState& tree, ttre5pos& node) {
    const ttre2parm& parm = tree.Parm;
    const bool horizontal = IsHorizontalDirection(parm.Direction);
    const bool fixedSize = BoxStyleValue(parm, kFixedSize) == 1;
    const int32_t gap = tree.Layout.GenerationGap;
    WalkTree(node, [&](ttre5pos& each) {
        const tgeneration& g = tree.Generations.At(each.Generation);
        if (horizontal) {
            // A fixed box fills its column less the gap; a gap larger than MaxWidth gives a
            // negative size, which throws.
            if (fixedSize) each.Width = CheckedBoxSize(int64_t{g.MaxWidth} - gap);
            each.X = g.X;
        } else {
            if (fixedSize) each.Height = CheckedBoxSize(int64_t{g.MaxHeight} - gap);
            each.Y = g.Y;
        }
        each.X = CheckedPosition(int64_t{each.X} + parm.LayoutOffset);
        each.Y = CheckedPosition(int64_t{each.Y} + parm.LayoutOffset);
        each.SideCode = SideCodeFor(parm.Direction, each.Kind);
        // Comes last because the points derive from the final size, the shifted position and the
        // side code set above.
        SetConnectionPoints(each, tree.Layout.LineHeight);
    });
}

}  // namespace kinreed
