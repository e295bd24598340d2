#pragma once
// The layout the tree window runs after a build and after every change of direction.
#include "trees/treepicture.h"

namespace kinreed {

class Canvas;
class Database;
class TreeState;

// Measures every box on `canvas` in its current font (the tree font), lays the tree out
// aligned or, with option byte 39, evenly spread, places the generations from 10 on and
// finishes every node. Leaves the line height, quarter, gap and totals in tree.Layout.
void LayoutTreeOnScreen(TreeState& tree, Database& db, Canvas& canvas, const TreePictureTest& hasPicture);

}  // namespace kinreed
