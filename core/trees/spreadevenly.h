#pragma once
// The evenly spread layout: each generation's boxes spaced out evenly over the
// tree's breadth, in fill order.
#include <cstdint>

namespace kinreed {

class TreeState;

// After measuring: breadth B := the largest frontier along the breadth axis + `breadthExtra`;
// a generation of n boxes whose sizes sum to S gets the spacing (B - S) div (n + 1), its
// first box at `firstAt` + spacing. The screen uses 0 and 10.
void SpreadEvenly(TreeState& tree, int32_t breadthExtra = 0, int32_t firstAt = 10);

}  // namespace kinreed
