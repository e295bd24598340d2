#include "check/searchsettings.h"

#include "app/binaryio.h"
#include "app/profile.h"

namespace kinreed {

namespace {

// Inside the search record: int32 mode, then two char[41] texts.
constexpr size_t kModeOffset = 0, kFirstOffset = 4, kSecondOffset = 45, kTextSize = 41;
constexpr int kFirstKindFlag = 23;

}  // namespace

SearchSettings LoadSearchSettings(tprofile& profile) {
    const uint8_t* record = profile.SearchRecord();
    SearchSettings settings;
    settings.Mode = GetInt32(record + kModeOffset);
    // The last byte of a text is its terminator's: a profile without one still gives at most 40 characters.
    settings.First = GetZeroString(record + kFirstOffset, SearchSettings::kMaxText);
    settings.Second = GetZeroString(record + kSecondOffset, SearchSettings::kMaxText);
    for (int k = 0; k < kSearchKindCount; ++k) settings.Kinds[k] = profile.OptionFlag(kFirstKindFlag + k);
    return settings;
}

void StoreSearchTexts(tprofile& profile, const SearchSettings& settings) {
    uint8_t* record = profile.SearchRecord();
    PutInt32(record + kModeOffset, settings.Mode);
    PutZeroString(record + kFirstOffset, kTextSize, settings.First);
    PutZeroString(record + kSecondOffset, kTextSize, settings.Second);
}

void StoreSearchSettings(tprofile& profile, const SearchSettings& settings) {
    StoreSearchTexts(profile, settings);
    for (int k = 0; k < kSearchKindCount; ++k) profile.SetOptionFlag(kFirstKindFlag + k, settings.Kinds[k]);
}

}  // namespace kinreed
