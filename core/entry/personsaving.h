#pragma once
// What the person editor stores when the user leaves a person: names, sex, living
// flag, the texts of the other-data page, the yellow note, dates and places; a new
// person passes the duplicate check and takes a free record number; the name index
// follows the names and the automatic save counts the person.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/person.h"

namespace kinreed {

class Database;
class EditedPerson;

enum class SexState { Male = 0, Female = 1, NotChosen = 2 };

// The texts of the other-data page in the order of its boxes.
inline constexpr std::array<PersonText, 6> kOtherDataSlots = {kReligiousName, kOccupation, kRefNumber,
                                                              kUserText1,     kUserText2,  kUserText3};
// The longest name or other-data text the editor stores.
inline constexpr size_t kEditorTextLimit = 100;

// The editor's boxes when it stores; a part is present only when the user changed it.
struct PersonEdits {
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    SexState sex = SexState::NotChosen;
    bool living = false;
    bool sexOrLivingChanged = false;
    std::array<std::optional<std::string>, tperson::kEventCount> dates;
    std::array<std::optional<std::string>, tperson::kEventCount> places;  // place titles as typed
    std::array<std::optional<std::string>, kOtherDataSlots.size()> otherData;
    std::optional<std::string> yellowNote;

    bool AnyChange() const;
};

enum class SaveOutcome {
    Unchanged,     // nothing was changed, nothing stored
    Stored,        // stored; a new person was entered, or dropped when the duplicate check said no
    SexNotChosen,  // the names are stored, nothing else; the user was told
    NoName,        // the person has no name; nothing but the names is stored
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Unchanged;
    bool stored() const { return outcome == SaveOutcome::Unchanged || outcome == SaveOutcome::Stored; }
    int32_t entered = 0;        // the number a new person got, 0 when none was entered
    bool indexChanged = false;  // the name index got or renewed an entry
};

// The person that the last save entered into the list, 0 when none; the family editor
// reads it after the compact editor has closed.
int32_t& LastCreatedPerson();

// Makes the first letter of the first and of the last name a capital (a-z only).
void CapitaliseNames(tperson& person);

// Runs the save of the person editor on the person shown. `confirmNew` is the duplicate
// check a new person passes before it enters the list; when it says no, the rest is stored
// all the same and the record stays outside the list, for the caller to drop.
SaveResult SavePersonEdits(Database& db, EditedPerson& edited, const PersonEdits& edits,
                           const std::function<bool(const tperson&)>& confirmNew);

}  // namespace kinreed
