#include "trees/screendrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "data/database.h"
#include "data/family.h"
#include "data/person.h"
#include "trees/boxstyle.h"
#include "trees/connector.h"
#include "trees/familyoval.h"
#include "trees/layoutarithmetic.h"
#include "trees/treeframe.h"
#include "trees/treestate.h"
#include "trees/treewalk.h"

namespace kinreed {

namespace {

constexpr int32_t kAncestorKind = 1;
constexpr int64_t kLanes = 10;
constexpr int64_t kConnectorColours = 5;

// The family that joins a node to its tree parent: for an ancestor the family of the tree
// parent's parents, for everyone else the node's own parents.
const tfamily* JoiningFamily(const Database& db, const ttre5pos& node) {
    const tperson* child = node.Kind == kAncestorKind ? node.Parent->Person : node.Person;
    return db.Family(child->ParentFamily());
}

}  // namespace

ScreenTreePainter::ScreenTreePainter(TreeState& tree, const Database& db, Canvas& canvas, const ScreenView& view,
                                     TreePictureLookup pictures)
    : tree_(tree),
      db_(db),
      canvas_(canvas),
      device_(tree.Parm, view),
      blocks_(tree, db, canvas, device_, std::move(pictures)) {}

void ScreenTreePainter::DrawNodeOnScreen(ttre5pos& node) {
    WalkTree(node, [this](ttre5pos& each) { DrawOne(each); });
}

void ScreenTreePainter::DrawOne(ttre5pos& node) {
    const ttre2parm& parm = tree_.Parm;
    const int32_t lane = static_cast<int32_t>((int64_t{node.ParentOrdinal} + node.Marriage) % kLanes + 1);
    tree_.Generations.At(node.Generation).Level = lane;
    const auto connectorEntry = static_cast<BoxStyleEntry>(kFirstConnectorColour + (lane - 1) % kConnectorColours);
    const int32_t connectorColour = BoxStyleValue(parm, connectorEntry);

    node.Box = {device_.X(node.X), device_.Y(node.Y), device_.X(CheckedPosition(int64_t{node.X} + node.Width)),
                device_.Y(CheckedPosition(int64_t{node.Y} + node.Height))};
    const CanvasRect box{node.Box.Left, node.Box.Top, node.Box.Right, node.Box.Bottom};
    if (box.Intersects(canvas_.ClipRect())) {
        BoxFrame frame;
        frame.style = device_.Decorated() ? BoxStyleValue(parm, kFrameStyle) : 0;
        frame.shadow = BoxStyleValue(parm, kShadow) == 1;
        frame.rounded = BoxStyleValue(parm, kRoundedCorners) == 1;
        const bool inConnectorColour = BoxStyleValue(parm, kFrameInConnectorColour) == 1;
        frame.frameColour = inConnectorColour ? connectorColour : BoxStyleValue(parm, kFrameColour);
        frame.fillColour = BoxStyleValue(parm, kFillColour);
        DrawFrame(canvas_, box, frame);
        blocks_.DrawBlocks(node, PaletteRgb(frame.frameColour));
        if (device_.Decorated() && node.Parent)
            if (const auto placement = JoiningOvalPlacement(node.SideCode))
                PaintFamilyNumber(canvas_, tree_, node, *placement, node.Marriage, JoiningFamily(db_, node),
                                  node.Box.Top);
    }
    DrawConnector(canvas_, tree_, device_, node, lane, PaletteRgb(connectorColour));
}

void PaintTreeOnScreen(TreeState& tree, const Database& db, Canvas& canvas, const ScreenView& view,
                       const CanvasFontSpec& treeFont, TreePictureLookup pictures) {
    for (tgeneration& g : tree.Generations) g.Level = 1;
    const double zoom = tree.Parm.ZoomFactors.at(static_cast<size_t>(std::clamp(view.zoomMode, 1, 3) - 1));
    CanvasFontSpec font = treeFont;
    font.height = -std::max(1, static_cast<int>(std::lround(std::abs(treeFont.height) * zoom)));
    canvas.SetFont(font);
    ScreenTreePainter painter(tree, db, canvas, view, std::move(pictures));
    for (const auto& root : tree.Roots) painter.DrawNodeOnScreen(*root);
}

}  // namespace kinreed
