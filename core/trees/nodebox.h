#pragma once
// One node's box as the screen and paper drawings share it: its lane and connector
// colour, its frame, its blocks of text and picture, and the oval of the family that
// joins it to its tree parent.
#include <cstdint>

#include "app/canvas.h"

namespace kinreed {

class BoxBlockPainter;
class Database;
class TreeDevice;
class TreeState;
struct ttre5pos;

// Lane 1..10 of the node's connector, stored in its generation record.
int32_t NodeLane(TreeState& tree, const ttre5pos& node);
// The connector colour of a lane (palette index).
int32_t LaneColour(const TreeState& tree, int32_t lane);

// Sets the node's device box; when `draw`, draws the frame (style entry 16 when the
// device is decorated, else the plain style 0), the blocks and, decorated, the joining oval.
void DrawNodeBox(Canvas& canvas, TreeState& tree, const Database& db, const TreeDevice& device, BoxBlockPainter& blocks,
                 ttre5pos& node, int32_t connectorColour, bool draw);

}  // namespace kinreed
