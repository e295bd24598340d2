#pragma once
// Whether one search text occurs, ignoring case, in the chosen kinds of data of a
// person or a family, and the field number at which it was first found: that number
// decides the label of the hit.
#include <span>
#include <string_view>

#include "check/searchsettings.h"

namespace kinreed {

class Database;
class tfamily;
class tperson;

// Numbers noted for matches outside the person fields.
inline constexpr int kFamilyDatesMatch = 40, kFamilyPlacesMatch = 41, kFamilySourcesMatch = 42;
inline constexpr int kYellowNoteMatch = 44;
// Notes, a person's private note and a family's notes among them, are noted as person field 18.
inline constexpr int kNoteMatch = 18;

// The kinds are tried in the order of the check boxes: name, dates, places, sources,
// address, notes, other texts, yellow note. 0 when the text is found nowhere or is empty.
int PersonMatchesText(const Database& db, const tperson& person, std::string_view text, const SearchKinds& kinds);
// Dates, places, sources, notes; the families kind itself is the caller's to check.
int FamilyMatchesText(const Database& db, const tfamily& family, std::string_view text, const SearchKinds& kinds);

// The language text that labels a match at that field number, 0 for a number no match gives.
int HitLabel(int field);
// Every label a hit can have, for measuring the column where names start.
std::span<const int> HitLabels();

}  // namespace kinreed
