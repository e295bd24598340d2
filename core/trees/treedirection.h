#pragma once
// The tree's direction names the clock position of the older generations. In the
// horizontal ones (3, 9) generations are columns and a generation's boxes are stacked
// along y; in the vertical ones (6, 12) they are rows with boxes running along x.
#include <cstdint>

namespace kinreed {

constexpr bool IsHorizontalDirection(int32_t direction) { return direction != 6 && direction != 12; }

}  // namespace kinreed
