#pragma once
// The line from a box to its tree parent: out of the box's parent point, along the
// box's lane to an elbow, across to the tree parent's level and into its child point
// (or the marriage's place on it).
#include <cstdint>

namespace kinreed {

class TreeState;
struct ttre5pos;

// Where the connector's straight pieces go, in layout units: on the screen straight
// through the device transform, on a poster cut and labelled at the page seams.
class TreeLinePen {
public:
    virtual ~TreeLinePen() = default;
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0;
};

// Connectors of one generation run in lanes 1..10, a quarter apart, so that the lines of
// neighbouring families do not lie on top of each other. Nothing for a root. The caller
// sets the pen's colour and width on its canvas.
void DrawConnector(const TreeState& tree, const ttre5pos& node, int32_t lane, TreeLinePen& pen);

}  // namespace kinreed
