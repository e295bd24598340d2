/*
 * Copies the profile's option bytes over the record's own and leaves its other fields alone.
 */
#include "trees/treeparm.h"

#include <algorithm>

#include "app/profile.h"

namespace kinreed {

void CopyTreeOptions(ttre2parm& parm, const tprofile& profile) {
    const uint8_t* settings = profile.TreeSettings();
    std::copy(settings, settings + ttre2parm::kOptionCount, parm.Options.begin());
}

}  // namespace kinreed
