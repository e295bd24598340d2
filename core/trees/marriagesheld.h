#pragma once
// How many marriages of a person the tree engine looks at: the family count, kept within
// the family numbers the record actually holds, so a damaged count reads nothing beyond.
#include <algorithm>
#include <cstdint>

#include "data/person.h"

namespace kinreed {

inline int32_t MarriagesHeld(const tperson& person) {
    return std::clamp<int32_t>(person.FamilyCount(), 0, static_cast<int32_t>(person.Ints.size()) - tperson::kFixedInts);
}

}  // namespace kinreed
