#pragma once
// Drawing a laid-out tree in the tree window: every box that needs painting, with its
// text, picture and family ovals, and every connector.
#include <cstdint>

#include "app/canvas.h"
#include "trees/boxblocks.h"
#include "trees/treedevice.h"
#include "trees/treepicturenumber.h"

namespace kinreed {

class Database;
class TreeState;
struct ttre5pos;

class ScreenTreePainter {
public:
    ScreenTreePainter(TreeState& tree, const Database& db, Canvas& canvas, const ScreenView& view,
                      TreePictureLookup pictures);

    // Draws the node and its whole subtree, each node before its children. Boxes outside
    // the canvas's clip rectangle are skipped; connectors are always drawn. Stores each
    // node's device box and its lane in its generation record.
    void DrawNodeOnScreen(ttre5pos& node);

private:
    void DrawOne(ttre5pos& node);

    TreeState& tree_;
    const Database& db_;
    Canvas& canvas_;
    ScreenTreeDevice device_;
    BoxBlockPainter blocks_;
};

// One paint of the tree window: every lane starts at 1, the canvas gets the tree font at the
// zoom's scale (at least one pixel high), and every root is drawn in node-table order.
void PaintTreeOnScreen(TreeState& tree, const Database& db, Canvas& canvas, const ScreenView& view,
                       const CanvasFontSpec& treeFont, TreePictureLookup pictures);

}  // namespace kinreed
