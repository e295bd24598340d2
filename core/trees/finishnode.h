#pragma once
// The last layout step: boxes moved into their generation's column or row, fixed
// sizes applied, and the connection points set for the connectors.
namespace kinreed {

class TreeState;
struct ttre5pos;

// Finishes `node` and its whole subtree. Needs the generation positions and the state's
// line height and generation gap; adds the record's layout offset to every box.
void FinishNode(TreeState& tree, ttre5pos& node);

}  // namespace kinreed
