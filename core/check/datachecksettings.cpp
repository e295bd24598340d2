/*
 * Copies the check switches and limits between the profile and a settings struct purely by index,
 * so the enum order in the header is also the storage order and must not be rearranged.
 */
#include "check/datachecksettings.h"

#include "app/profile.h"

namespace kinreed {

namespace {

// kCheckAge has index 2 and so uses option flag 13; kOldestLastChild has index 3 and uses setting
// word 15.
constexpr int kFirstCheckFlag = 11, kFirstLimitWord = 12;

}  // namespace

DataCheckSettings LoadDataCheckSettings(const tprofile& profile) {
    DataCheckSettings settings;
    for (int k = 0; k < kDataCheckCount; ++k) settings.Checks[k] = profile.OptionFlag(kFirstCheckFlag + k);
    for (int k = 0; k < kLimitCount; ++k) settings.Limits[k] = profile.SettingWord(kFirstLimitWord + k);
    return settings;
}

void StoreDataCheckSettings(tprofile& profile, const DataCheckSettings& settings) {
    for (int k = 0; k < kDataCheckCount; ++k) profile.SetOptionFlag(kFirstCheckFlag + k, settings.Checks[k]);
    for (int k = 0; k < kLimitCount; ++k) profile.SetSettingWord(kFirstLimitWord + k, settings.Limits[k]);
}

}  // namespace kinreed
