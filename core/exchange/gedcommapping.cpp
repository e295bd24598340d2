/*
 * Translates between small table indexes, which the profile stores, and the GEDCOM tags they stand
 * for. Loading copies the setting words into a mapping and storing writes them back. The tag
 * lookups turn an index into its tag, while MapUserField goes the other way, from a field name and
 * tag to an index.
 */
#include "exchange/gedcommapping.h"

#include <cstdint>
#include <string>

#include "app/profile.h"

namespace kinreed {

namespace {

constexpr int kFirstUserTextWord = 2;
constexpr int kFirstUserEventWord = 9;
constexpr int kPreMarriageWord = 11;

// The position in each table is the number kept in the profile, so reordering or inserting tags
// would change what stored settings mean.
constexpr std::array<std::string_view, 8> kUserTextTags = {"", "CAUS", "NATI", "RELI", "SSN", "PHON", "TITL", "EDUC"};
constexpr std::array<std::string_view, 7> kUserEventTags = {"", "BARM", "BASM", "CHRA", "CONF", "GRAD", "IMMI"};
constexpr std::array<std::string_view, 6> kPreMarriageTags = {"", "ENGA", "MARB", "MARC", "MARL", "MARS"};

template <size_t N>
std::string_view TagAt(const std::array<std::string_view, N>& tags, int index) {
    // Compared as int, so a negative index is refused before the cast could make it a huge one.
    return index > 0 && index < static_cast<int>(N) ? tags[static_cast<size_t>(index)] : std::string_view{};
}

template <size_t N>
bool SetIndexOfTag(const std::array<std::string_view, N>& tags, std::string_view tag, int& index) {
    // Starts at 1, so an empty tag matches nothing and cannot switch a field off.
    for (size_t i = 1; i < N; ++i)
        if (tags[i] == tag) {
            index = static_cast<int>(i);
            return true;
        }
    return false;
}

}  // namespace

// The words are taken over unchecked; one outside its table gives an empty tag when looked up.
GedcomMapping MappingFromProfile(const tprofile& profile) {
    GedcomMapping mapping;
    for (int i = 0; i < 3; ++i) mapping.userTexts[i] = profile.SettingWord(kFirstUserTextWord + i);
    for (int i = 0; i < 2; ++i) mapping.userEvents[i] = profile.SettingWord(kFirstUserEventWord + i);
    mapping.preMarriage = profile.SettingWord(kPreMarriageWord);
    return mapping;
}

void StoreMappingInProfile(const GedcomMapping& mapping, tprofile& profile) {
    for (int i = 0; i < 3; ++i)
        profile.SetSettingWord(kFirstUserTextWord + i, static_cast<int16_t>(mapping.userTexts[i]));
    for (int i = 0; i < 2; ++i)
        profile.SetSettingWord(kFirstUserEventWord + i, static_cast<int16_t>(mapping.userEvents[i]));
    profile.SetSettingWord(kPreMarriageWord, static_cast<int16_t>(mapping.preMarriage));
}

std::string_view UserTextTag(int index) { return TagAt(kUserTextTags, index); }
std::string_view UserEventTag(int index) { return TagAt(kUserEventTags, index); }
std::string_view PreMarriageTag(int index) { return TagAt(kPreMarriageTags, index); }

// Names must match exactly and count from 1: "usertext2" with "PHON" sets userTexts[1] to 5. Once
// the name matches, only that field's table is searched, so "userevent1" with "PHON" fails.
bool MapUserField(GedcomMapping& mapping, std::string_view field, std::string_view tag) {
    for (size_t i = 0; i < mapping.userTexts.size(); ++i)
        if (field == "usertext" + std::to_string(i + 1)) return SetIndexOfTag(kUserTextTags, tag, mapping.userTexts[i]);
    for (size_t i = 0; i < mapping.userEvents.size(); ++i)
        if (field == "userevent" + std::to_string(i + 1))
            return SetIndexOfTag(kUserEventTags, tag, mapping.userEvents[i]);
    if (field == "engagement") return SetIndexOfTag(kPreMarriageTags, tag, mapping.preMarriage);
    return false;
}

}  // namespace kinreed
