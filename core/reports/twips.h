#pragma once
// Rich text and RTF measure in twips. The reports count 56.7 twips to the millimetre,
// not 1440 / 25.4, so that their tab stops match the ones the program has always written.
#include <cmath>
#include <cstdint>

namespace kinreed {

inline constexpr double kTwipsPerMillimetre = 56.7;
inline constexpr int kTwipsPerInch = 1440;

// A horizontal distance in device units as twips, `unitsPerMm` device units to the millimetre.
inline int32_t DeviceToTwips(int32_t x, double unitsPerMm) {
    return static_cast<int32_t>(std::lround(x * kTwipsPerMillimetre / unitsPerMm));
}

}  // namespace kinreed
