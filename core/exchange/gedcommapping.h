#pragma once
// Which GEDCOM tags the user-defined fields travel under. The export and the
// import read the same six setting words, so a file written with one mapping
// reads back into the same fields.
#include <array>
#include <string_view>

namespace kinreed {

class tprofile;

struct GedcomMapping {
    // Index 0: not exported; 1 CAUS (read by the import only); 2 NATI ... 7 EDUC.
    std::array<int, 3> userTexts{};
    // Index 0: not exported; 1 BARM ... 6 IMMI.
    std::array<int, 2> userEvents{};
    // Index 0: not exported; 1 ENGA ... 5 MARS.
    int preMarriage = 0;

    bool operator==(const GedcomMapping&) const = default;
};

// Setting words 2..4 (user texts), 9 and 10 (user events) and 11 (pre-marriage event).
GedcomMapping MappingFromProfile(const tprofile& profile);
void StoreMappingInProfile(const GedcomMapping& mapping, tprofile& profile);

// The tag of a mapping index; empty for 0 and for indexes outside the table.
std::string_view UserTextTag(int index);
std::string_view UserEventTag(int index);
std::string_view PreMarriageTag(int index);

// Points a user field at `tag`: the field named usertext1..usertext3, userevent1, userevent2 or
// engagement (the pre-marriage event). False, leaving the mapping as it was, when the field has no
// such name or cannot travel under that tag.
bool MapUserField(GedcomMapping& mapping, std::string_view field, std::string_view tag);

}  // namespace kinreed
