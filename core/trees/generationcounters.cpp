/*
 * Maps generation g to array slot g + 200, so -200 uses slot 0 and 0 uses slot 200.
 */
#include "trees/generationcounters.h"

#include <string>

namespace kinreed {

int32_t& GenerationCounters::At(int32_t g) {
    if (g < -kMaxCountedGeneration || g > kMaxCountedGeneration)
        throw TreeLimitError(TreeLimit::Counter, "no counter for generation " + std::to_string(g));
    return counters_[static_cast<size_t>(g + kMaxCountedGeneration)];
}

}  // namespace kinreed
