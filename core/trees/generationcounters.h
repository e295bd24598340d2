#pragma once
// Per-generation running counters for generations -200..200, used to number the
// nodes of each generation in walk order.
#include <array>
#include <cstdint>

#include "trees/treelimits.h"

namespace kinreed {

class GenerationCounters {
public:
    // The counter of generation g; outside -200..200 a range error.
    int32_t& At(int32_t g);
    void Reset() { counters_.fill(0); }

private:
    std::array<int32_t, 2 * kMaxCountedGeneration + 1> counters_{};
};

}  // namespace kinreed
