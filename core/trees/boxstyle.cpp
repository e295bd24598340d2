#include "trees/boxstyle.h"

#include "trees/treeparm.h"

namespace kinreed {

int32_t BoxStyleValue(const ttre2parm& parm, BoxStyleEntry entry) {
    if (!parm.BoxStyle) return 0;
    // Stored as the profile stores it: little-endian 16-bit words.
    const uint8_t* word = parm.BoxStyle + 2 * static_cast<int>(entry);
    return word[0] | (word[1] << 8);
}

}  // namespace kinreed
