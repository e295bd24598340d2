/*
 * Draws an elbowed line of one move and three straight pieces from a box to its tree parent. The
 * node's side code decides which coordinate the elbow fixes, and the marriage offset shifts only
 * the end at the tree parent. Sums are made in 64 bits and pass through CheckedPosition on their
 * way to the pen.
 */
#include "trees/connector.h"

#include "trees/layoutarithmetic.h"
#include "trees/treedirection.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int32_t kHourglassKind = 3;
constexpr int32_t kDescendantKind = 2;

}  // namespace

void DrawConnector(const TreeState& tree, const ttre5pos& node, int32_t lane, TreeLinePen& pen) {
    const ttre5pos* parent = node.Parent;
    if (!parent) return;
    // The hourglass root meets its descendants on the edge its ancestors leave free.
    const bool belowHourglass = parent->Kind == kHourglassKind && node.Kind == kDescendantKind;
    int64_t sx = belowHourglass ? parent->ParentPointX : parent->ChildPointX;
    int64_t sy = belowHourglass ? parent->ParentPointY : parent->ChildPointY;
    const int64_t offset = int64_t{lane} * tree.Layout.Quarter;
    int64_t elbow = 0;
    // Codes 3 and 6 measure from the tree parent's point, 9 and 12 from the box's own. With lane 2
    // and a Quarter of 5 the elbow lies 10 units below that coordinate.
    switch (node.SideCode) {
        case 3: elbow = sx - offset; break;
        case 6: elbow = sy - offset; break;
        case 9: elbow = node.ParentPointX - offset; break;
        case 12: elbow = node.ParentPointY - offset; break;
        default: break;
    }
    const auto to = [&](int64_t x, int64_t y) { pen.LineTo(CheckedPosition(x), CheckedPosition(y)); };
    pen.MoveTo(node.ParentPointX, node.ParentPointY);
    const int32_t marriage = node.Marriage;
    const int64_t marriageOffset = marriage > 0 ? parent->MarriageOffsets.at(static_cast<size_t>(marriage)) : 0;
    if (IsHorizontalDirection(tree.Parm.Direction)) {
        sy += marriageOffset;
        to(elbow, node.ParentPointY);
        to(elbow, sy);
    } else {
        sx += marriageOffset;
        to(node.ParentPointX, elbow);
        to(sx, elbow);
    }
    to(sx, sy);
}

}  // namespace kinreed
