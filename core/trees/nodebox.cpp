/*
 * Prepares and draws one node for whatever device it is given. A caller takes the lane first,
 * turns it into a colour and passes that to the box drawing, so frame and connector can match. The
 * device box is stored in the node even when nothing is painted.
 */
#include "trees/nodebox.h"

#include "data/database.h"
#include "data/family.h"
#include "data/person.h"
#include "trees/boxblocks.h"
#include "trees/boxstyle.h"
#include "trees/familyoval.h"
#include "trees/layoutarithmetic.h"
#include "trees/treedevice.h"
#include "trees/treeframe.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int32_t kAncestorKind = 1;
constexpr int64_t kLanes = 10;
constexpr int64_t kConnectorColours = 5;

// The family that joins a node to its tree parent: for an ancestor the family of the tree
// parent's parents, for everyone else the node's own parents.
const tfamily* JoiningFamily(const Database& db, const ttre5pos& node) {
    // An ancestor's tree parent is dereferenced here, so the caller must have checked that the
    // node has one.
    const tperson* child = node.Kind == kAncestorKind ? node.Parent->Person : node.Person;
    return db.Family(child->ParentFamily());
}

}  // namespace

int32_t NodeLane(TreeState& tree, const ttre5pos& node) {
    // Siblings of one marriage share a lane because they share both numbers: ordinal 12 and
    // marriage 1 give 13 % 10 + 1 = 4.
    const int32_t lane = static_cast<int32_t>((int64_t{node.ParentOrdinal} + node.Marriage) % kLanes + 1);
    tree.Generations.At(node.Generation).Level = lane;
    return lane;
}

int32_t LaneColour(const TreeState& tree, int32_t lane) {
    // Five colours serve ten lanes, so lanes 2 and 7 both use the second entry.
    return BoxStyleValue(tree.Parm, static_cast<BoxStyleEntry>(kFirstConnectorColour + (lane - 1) % kConnectorColours));
}

void DrawNodeBox(Canvas& canvas, TreeState& tree, const Database& db, const TreeDevice& device, BoxBlockPainter& blocks,
                 ttre5pos& node, int32_t connectorColour, bool draw) {
    const ttre2parm& parm = tree.Parm;
    // Both edges are converted rather than the size, so boxes with a common layout edge also share
    // the device edge.
    node.Box = {device.X(node.X), device.Y(node.Y), device.X(CheckedPosition(int64_t{node.X} + node.Width)),
                device.Y(CheckedPosition(int64_t{node.Y} + node.Height))};
    if (!draw) return;
    BoxFrame frame;
    frame.style = device.Decorated() ? BoxStyleValue(parm, kFrameStyle) : 0;
    frame.shadow = BoxStyleValue(parm, kShadow) == 1;
    frame.rounded = BoxStyleValue(parm, kRoundedCorners) == 1;
    const bool inConnectorColour = BoxStyleValue(parm, kFrameInConnectorColour) == 1;
    frame.frameColour = inConnectorColour ? connectorColour : BoxStyleValue(parm, kFrameColour);
    frame.fillColour = BoxStyleValue(parm, kFillColour);
    DrawFrame(canvas, {node.Box.Left, node.Box.Top, node.Box.Right, node.Box.Bottom}, frame);
    blocks.DrawBlocks(node, PaletteRgb(frame.frameColour));
    // Painted last, so the oval lies over the frame and blocks; a root has no joining family, and
    // a side code without a placement gets no oval.
    if (device.Decorated() && node.Parent)
        if (const auto placement = JoiningOvalPlacement(node.SideCode))
            PaintFamilyNumber(canvas, tree, node, *placement, node.Marriage, JoiningFamily(db, node), node.Box.Top);
}

}  // namespace kinreed
