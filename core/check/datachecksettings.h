#pragma once
// Which plausibility checks the data validation runs (profile option flags 11..22)
// and its four limits (setting words 12..15).
#include <array>
#include <cstdint>

namespace kinreed {

class tprofile;

// The check boxes in window order; box k is option flag 10 + k.
enum DataCheck : int {
    kCheckDates,
    kCheckEventOrder,
    kCheckAge,
    kCheckMarriageOrder,
    kCheckPersonPictures,
    kCheckFamilyPictures,
    kCheckFamilyDates,
    kCheckChildrenOrder,
    kCheckIsolated,
    kCheckFirstMarriage,
    kCheckFirstChild,
    kCheckLastChild,
    kDataCheckCount
};

// The limits in setting-word order 12..15.
enum DataCheckLimit : int { kHighestAge, kYoungestMarriage, kYoungestFirstChild, kOldestLastChild, kLimitCount };

struct DataCheckSettings {
    std::array<bool, kDataCheckCount> Checks{};
    std::array<int16_t, kLimitCount> Limits{};
};

DataCheckSettings LoadDataCheckSettings(const tprofile& profile);
void StoreDataCheckSettings(tprofile& profile, const DataCheckSettings& settings);

}  // namespace kinreed
