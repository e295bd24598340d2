#pragma once
// The line from a box to its tree parent: out of the box's parent point, along the
// box's lane to an elbow, across to the tree parent's level and into its child point
// (or the marriage's place on it).
#include <cstdint>

#include "app/canvas.h"

namespace kinreed {

class TreeDevice;
class TreeState;
struct ttre5pos;

// Connectors of one generation run in lanes 1..10, a quarter apart, so that the lines of
// neighbouring families do not lie on top of each other. Nothing for a root.
void DrawConnector(Canvas& canvas, const TreeState& tree, const TreeDevice& device, const ttre5pos& node, int32_t lane,
                   Rgb colour);

}  // namespace kinreed
