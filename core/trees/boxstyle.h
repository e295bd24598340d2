#pragma once
// The 17 entries of the active box style (screen or paper): palette indices of the
// colours, then the switches of shadow, size, frame and corners.
#include <cstdint>

namespace kinreed {

struct ttre2parm;

enum BoxStyleEntry : int {
    kBackgroundColour = 0,
    kMaleNameColour = 1,
    kFemaleNameColour = 2,
    kLineColour = 3,
    kMarriageColour = 4,
    kFirstConnectorColour = 5,  // five, used in rotation by lane
    kFrameColour = 10,
    kFillColour = 11,
    kShadow = 12,
    kFixedSize = 13,
    kFrameInConnectorColour = 14,
    kRoundedCorners = 15,
    kFrameStyle = 16,
};

// Entry `entry` (0..16) of the record's box style; 0 when the record has none.
int32_t BoxStyleValue(const ttre2parm& parm, BoxStyleEntry entry);

}  // namespace kinreed
