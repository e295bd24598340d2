#pragma once
// What the search window remembers in the profile between uses: how the two texts
// combine, the texts themselves and which kinds of data are searched.
#include <array>
#include <string>

namespace kinreed {

class tprofile;

enum SearchMode : int { kBothTexts = 0, kEitherText = 1, kFirstTextOnly = 2 };

// The kinds of data, in the order of the window's check boxes (profile flags 23..31).
enum SearchKind : int {
    kSearchNames,
    kSearchDates,
    kSearchPlaces,
    kSearchSources,
    kSearchAddress,
    kSearchNotes,
    kSearchOtherTexts,
    kSearchFamilies,
    kSearchYellowNotes,
    kSearchKindCount
};
using SearchKinds = std::array<bool, kSearchKindCount>;

struct SearchSettings {
    static constexpr size_t kMaxText = 40;

    int Mode = kBothTexts;
    std::string First;
    std::string Second;
    SearchKinds Kinds{};
};

// The profile's search record (offset 114) and option flags 23..31. The record's
// region is read in place, which the profile hands out only for changing.
SearchSettings LoadSearchSettings(tprofile& profile);
// Mode and texts, each text cut to 40 characters.
void StoreSearchTexts(tprofile& profile, const SearchSettings& settings);
// Mode, texts and the kinds.
void StoreSearchSettings(tprofile& profile, const SearchSettings& settings);

}  // namespace kinreed
