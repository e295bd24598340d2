#pragma once
// Positions and sizes of boxes computed in 64 bits and checked back into their
// 32-bit fields and 16-bit box sizes.
#include <cstdint>

namespace kinreed {

// The value as a 32-bit position; TreeLayoutError (Overflow) when it does not fit.
int32_t CheckedPosition(int64_t value);
// The value as a box width or height, 0..65535; TreeLayoutError (BoxTooLarge) otherwise.
uint16_t CheckedBoxSize(int64_t value);

}  // namespace kinreed
