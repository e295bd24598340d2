/*
 * Paints a laid-out tree in its window. PaintTreeOnScreen resets the lanes and sets the zoomed
 * font, then a painter walks each root's subtree, handling a node's box before its connector.
 * Drawing also writes to the tree, as node boxes and lanes are updated on the way.
 */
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
#include "trees/nodebox.h"
#include "trees/layoutarithmetic.h"
#include "trees/treeframe.h"
#include "trees/treestate.h"
#include "trees/treewalk.h"

namespace kinreed {

// device_ has to be declared before blocks_, which is constructed with it.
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
    const int32_t lane = NodeLane(tree_, node);
    const int32_t connectorColour = LaneColour(tree_, lane);
    // Boxes outside the paint are skipped; their box is still known for hit tests.
    DrawNodeBox(canvas_, tree_, db_, device_, blocks_, node, connectorColour, false);
    // Read only after the first DrawNodeBox call, which has set the box without painting it.
    const CanvasRect box{node.Box.Left, node.Box.Top, node.Box.Right, node.Box.Bottom};
    if (box.Intersects(canvas_.ClipRect())) DrawNodeBox(canvas_, tree_, db_, device_, blocks_, node, connectorColour, true);
    // A root has no parent to connect to.
    if (!node.Parent) return;
    canvas_.SetPen(PaletteRgb(connectorColour), 1);
    DeviceLinePen pen(canvas_, device_);
    DrawConnector(tree_, node, lane, pen);
}

void PaintTreeOnScreen(TreeState& tree, const Database& db, Canvas& canvas, const ScreenView& view,
                       const CanvasFontSpec& treeFont, TreePictureLookup pictures) {
    for (tgeneration& g : tree.Generations) g.Level = 1;
    // Zoom modes 1 to 3 select factors 0 to 2; other values are clamped to the nearest.
    const double zoom = tree.Parm.ZoomFactors.at(static_cast<size_t>(std::clamp(view.zoomMode, 1, 3) - 1));
    CanvasFontSpec font = treeFont;
    // A height of 16 at factor 0.5 becomes -8. The minimum of 1 keeps a small zoom from rounding
    // to 0.
    font.height = -std::max(1, static_cast<int>(std::lround(std::abs(treeFont.height) * zoom)));
    canvas.SetFont(font);
    ScreenTreePainter painter(tree, db, canvas, view, std::move(pictures));
    for (const auto& root : tree.Roots) painter.DrawNodeOnScreen(*root);
}

}  // namespace kinreed
