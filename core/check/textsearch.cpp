/*
 * Looks for one text in the chosen kinds of data of a person or a family and reports where it was
 * found. The two match functions return the number of the first matching field, or 0, and HitLabel
 * maps that number to the language text shown beside the hit. Person fields keep their own
 * numbers, while family matches are reported by group.
 */
#include "check/textsearch.h"

#include <array>
#include <initializer_list>
#include <string>

#include "app/richtext.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

constexpr int kNameField = 1, kAddressField = 17;
constexpr int kFamilyMarriageDate = 1, kFamilyPreMarriageDate = 8, kFamilyEndDate = 3;
constexpr int kFamilyMarriagePlace = 2, kFamilyPreMarriagePlace = 9;
constexpr int kFamilyMarriageSource = 4, kFamilyPreMarriageSource = 10;
// Labels 272..280 name the event fields 1..9 one by one; 282, 283 the address and the notes.
constexpr int kEventLabelBase = 271, kTextLabelBase = 265;
constexpr int kOtherDataLabel = 281, kSourceLabel = 284, kFamilyDataLabel = 285, kYellowNoteLabel = 287;
// Holds every label HitLabel gives for a match. The name column is measured from this list, so a
// label missing here could run into the names.
constexpr std::array<int, 15> kAllLabels = {272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285, 287};

bool Contains(std::string_view field, std::string_view text) {
    return StrPosIgnoreCase(field, text) != std::string_view::npos;
}

// The first of `fields` whose text (as `textOf` gives it) contains `text`, else 0.
template <class TextOf>
int FirstContaining(std::initializer_list<int> fields, std::string_view text, TextOf&& textOf) {
    // The order of the list counts: when several fields contain the text, the one listed first
    // names the hit.
    for (int field : fields)
        if (Contains(textOf(field), text)) return field;
    return 0;
}

}  // namespace

// The kinds are tried in a fixed order and the first match ends the search, so a text in both the
// name and a note is reported as a name. A kind not chosen is skipped whole.
int PersonMatchesText(const Database& db, const tperson& person, std::string_view text, const SearchKinds& kinds) {
    const auto fieldText = [&](int field) { return PersonFieldText(db, person, field, false); };
    if (kinds[kSearchNames] && Contains(FullName(person), text)) return kNameField;
    if (kinds[kSearchDates])
        if (int field = FirstContaining({2, 4, 6, 8, 30, 32}, text, fieldText)) return field;
    if (kinds[kSearchPlaces])
        if (int field = FirstContaining({3, 5, 7, 9, 31, 33}, text, fieldText)) return field;
    if (kinds[kSearchSources])
        if (int field = FirstContaining({19, 21, 23, 25, 34, 36}, text, fieldText)) return field;
    // Compared as plain text, so that formatting codes neither match nor split a word; the yellow
    // note further down is searched as stored.
    if (kinds[kSearchAddress] && Contains(RichToPlain(person.Text(kAddress)), text)) return kAddressField;
    if (kinds[kSearchNotes] &&
        (Contains(RichToPlain(person.Text(kPublicNote)), text) || Contains(RichToPlain(person.Text(kPrivateNote)), text)))
        return kNoteMatch;
    if (kinds[kSearchOtherTexts])
        if (int field = FirstContaining({10, 11, 12, 13, 14, 15}, text, fieldText)) return field;
    if (kinds[kSearchYellowNotes] && Contains(person.Text(kYellowNote), text)) return kYellowNoteMatch;
    return 0;
}

// Names, address, other texts and yellow notes have no test here, so a search for those kinds
// alone finds no family.
int FamilyMatchesText(const Database& db, const tfamily& family, std::string_view text, const SearchKinds& kinds) {
    const auto fieldText = [&](int field) { return FamilyFieldText(db, family, field, false); };
    // The field found serves only as yes or no. Family field numbers overlap the persons' 1 to 9,
    // and returned as they are they would get a person's event label.
    if (kinds[kSearchDates] && FirstContaining({kFamilyMarriageDate, kFamilyPreMarriageDate, kFamilyEndDate}, text, fieldText))
        return kFamilyDatesMatch;
    if (kinds[kSearchPlaces] && FirstContaining({kFamilyMarriagePlace, kFamilyPreMarriagePlace}, text, fieldText))
        return kFamilyPlacesMatch;
    if (kinds[kSearchSources] && FirstContaining({kFamilyMarriageSource, kFamilyPreMarriageSource}, text, fieldText))
        return kFamilySourcesMatch;
    if (kinds[kSearchNotes] && (Contains(RichToPlain(family.Texts[kFamilyNote].Text()), text) ||
                                Contains(RichToPlain(family.Texts[kFamilyPrivateNote].Text()), text)))
        return kNoteMatch;
    return 0;
}

int HitLabel(int field) {
    // Field 2 gives label 273.
    if (field >= 1 && field <= 9) return kEventLabelBase + field;
    // Tested before the sources, and covers all of 30 to 36: a match in source field 34 gets the
    // label for other data, one in 19 the source label.
    if ((field >= 10 && field <= 15) || (field >= 30 && field <= 36)) return kOtherDataLabel;
    // The address, field 17, gives 265 + 17 = 282.
    if (field == kAddressField || field == kNoteMatch) return kTextLabelBase + field;
    if (field >= 19 && field <= 25) return kSourceLabel;
    if (field >= kFamilyDatesMatch && field <= 43) return kFamilyDataLabel;
    if (field == kYellowNoteMatch) return kYellowNoteLabel;
    return 0;
}

std::span<const int> HitLabels() { return kAllLabels; }

}  // namespace kinreed
