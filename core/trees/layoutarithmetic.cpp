/*
 * Narrows 64-bit layout sums to the field sizes and throws where a plain cast would wrap; callers
 * must widen before adding.
 */
#include "trees/layoutarithmetic.h"

#include <limits>
#include <string>

#include "trees/treelayouterror.h"

namespace kinreed {

int32_t CheckedPosition(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw TreeLayoutError(TreeLayoutFault::Overflow, "tree position " + std::to_string(value) + " overflows");
    return static_cast<int32_t>(value);
}

// Negative sizes are refused too: a column of 10 less a gap of 20 gives -10 and throws.
uint16_t CheckedBoxSize(int64_t value) {
    if (value < 0 || value > std::numeric_limits<uint16_t>::max())
        throw TreeLayoutError(TreeLayoutFault::BoxTooLarge, "a tree box cannot be " + std::to_string(value) + " units");
    return static_cast<uint16_t>(value);
}

}  // namespace kinreed
