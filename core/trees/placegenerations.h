#pragma once
// Placing the generations side by side along the direction, the oldest (generation 1)
// toward the direction's clock position, and the tree's total extent.
#include <cstdint>

namespace kinreed {

class TreeState;

// Uses the state's generation gap, which the caller sets from its quarter first. Each
// generation's max width (horizontal directions) or max height (vertical) grows by the
// gap; the first generation placed starts at `start` (10 on the screen).
void PlaceGenerations(TreeState& tree, int32_t start = 10);

// Before measuring: every generation's frontiers at (0, `y`), no width or height yet, lane 1.
void ResetGenerationLayout(TreeState& tree, int32_t y);

}  // namespace kinreed
