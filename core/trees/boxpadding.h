#pragma once
// The room inside a box frame around its text: by frame style and scale unit, and
// widened where the small family-number ovals sit.
#include <cstdint>

namespace kinreed {

class Canvas;
class TreeState;
struct ttre5pos;

// Padding on side 12 (top), 6 (bottom), 3 (right) or 9 (left) of the node's box. Uses the
// line height of the state's layout values and the canvas's current font.
int32_t BoxPadding(const TreeState& tree, const Canvas& canvas, const ttre5pos& node, int32_t side);

}  // namespace kinreed
