#pragma once
// What dropping a person onto a slot of the family editor does to the records: who
// becomes father, mother, spouse or child of the current person, who is unlinked by a
// drop onto the person grid, and which drops are refused.
#include <cstdint>
#include <functional>

namespace kinreed {

class Database;
class tfamily;
class tperson;

// The slots of the family editor; each slot control's Tag is its number.
enum FamilySlot : int {
    kPersonSlot = 1,
    kFatherSlot = 2,
    kMotherSlot = 3,
    kSpouseSlot = 4,
    kChildSlot = 5,
    kGridSlot = 6,
};

// Around whom the family editor works.
struct FamilyFocus {
    int32_t current = 0;        // the person in the middle slot, 0 for none
    bool adoptiveView = false;  // the father and mother slots hold the adoptive parents
    int32_t marriage = 0;       // the family selected in the spouse list, 0 for none
};

struct PersonDrop {
    int source = 0;  // the slot the person was picked up from
    int target = 0;  // the slot it is dropped on
    int32_t person = 0;
};

enum class DropOutcome {
    Ignored,  // the slot does not take this drop; nothing changed
    Refused,  // the user said no, or a message told why not; nothing changed
    Done,
};

// Which own family of the dropped parent the current person becomes a child of:
// 0 a new family, k own family k (1-based), -1 when the user cancels.
using ParentFamilyChoice = std::function<int(const tperson& parent)>;

// The language text shown when a child is dropped on a family that has all its child slots taken.
inline constexpr int kTextFamilyFull = 1694;

// `b` is a partner or child in one of a's own families, or husband, wife or child of a's parents' family.
bool AreRelated(const Database& db, const tperson& a, const tperson& b);

// The slot would act on the drop (the guard and the questions still to come).
bool DropAccepted(const Database& db, const FamilyFocus& focus, const PersonDrop& drop);

// Carries out the drop. A drop onto the person slot makes the person current and ends the
// adoptive view; a drop onto any other slot that is carried out sets Modified. The marriage
// selection is asked through the user interface, the parents' family through `chooseFamily`.
DropOutcome DropPerson(Database& db, FamilyFocus& focus, const PersonDrop& drop,
                       const ParentFamilyChoice& chooseFamily);

}  // namespace kinreed
