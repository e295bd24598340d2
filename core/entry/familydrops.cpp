/*
 * Turns a drag between slots of the family editor into changes of person and family records.
 * DropPerson repeats the DropAccepted test, moves only the focus for the person slot, and sends a
 * grid drop to Unlink. The relative slots first pass the relationship guard and then go to
 * DropParent, Marry or DropChild. In DropParent and DropChild the questions are asked before a
 * family is made or filled, so a refusal leaves the records alone. Modified is set in one place,
 * at the end, and only for Done.
 */
#include "entry/familydrops.h"

#include <vector>

#include "app/langtext.h"
#include "app/userinterface.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/personops.h"

namespace kinreed {

namespace {

constexpr int kMessageHasParents = 3;  // language text 18
constexpr int kMessageWrongSex = 4;    // language text 19
constexpr int kTextAlreadyRelated = 31;
constexpr int kTextInformation = 48;

// Relies on the relative slots being numbered without gaps from 2 to 5; the person slot (1) and
// the grid (6) fall outside.
bool IsRelativeSlot(int slot) { return slot >= kFatherSlot && slot <= kChildSlot; }

// The relationship guard: a related pair is linked only when the user says yes.
bool GuardAllows(const Database& db, const tperson& a, const tperson& b) {
    if (!AreRelated(db, a, b)) return true;
    // Closing the question with anything but Yes counts as a no.
    return UI().AskYesNo(std::string(), LangText(kTextAlreadyRelated)) == Answer::Yes;
}

// The record has room for 35 children; a 36th is refused with a message and nothing changes.
DropOutcome AddChildUnlessFull(Database& db, tfamily& family, tperson& child) {
    // Tested before AddChild is called, so the refusal has nothing to undo.
    if (FamilyIsFull(family)) {
        UI().Beep();
        UI().ShowMessage(LangText(kTextInformation), LangText(kTextFamilyFull));
        return DropOutcome::Refused;
    }
    // A false from AddChild is reported as Ignored, which keeps DropPerson from setting Modified.
    return AddChild(db, family, child) ? DropOutcome::Done : DropOutcome::Ignored;
}

void SetParent(Database& db, tfamily& family, tperson& parent, bool father) {
    if (father)
        SetHusband(db, family, parent);
    else
        SetWife(db, family, parent);
}

// A new family with the person as its only spouse, husband or wife as `asHusband` says.
tfamily& NewFamilyOf(Database& db, tperson& spouse, bool asHusband) {
    tfamily& family = CreateFamily(db);
    SetParent(db, family, spouse, asHusband);
    return family;
}

// The own families as they are now: unlinking may dissolve some of them while we walk.
std::vector<int32_t> OwnFamilies(const tperson& person) {
    std::vector<int32_t> families;
    // FamilyAt counts from 1, so the last own family is at FamilyCount itself.
    for (int k = 1; k <= person.FamilyCount(); ++k) families.push_back(person.FamilyAt(k));
    return families;
}

// Removes `child` from every own family of `parent` that lists it as a child.
void RemoveChildOfParent(Database& db, const tperson& parent, int32_t child) {
    for (int32_t number : OwnFamilies(parent)) {
        // Looked up afresh in each round, since an earlier removal may have dissolved a family
        // whose number is still in the copied list.
        tfamily* family = db.Family(number);
        // Part 2 of IsMember means the children; part 1, used for a marriage, means husband and
        // wife.
        if (family && IsMember(*family, 2, child)) RemoveFromFamily(db, *family, child);
    }
}

// Keeps AdoptedChildren in step with the adoptive slots of the children. If the slot holds 12 and
// person 30 is dropped, 12 loses one, the slot becomes 30 and 30 gains one. Dropping 30 again is
// ignored, otherwise the same child would be counted twice.
DropOutcome SetAdoptiveParent(Database& db, tperson& child, tperson& parent, bool father) {
    const PersonInt slot = father ? kPersonAdoptiveFather : kPersonAdoptiveMother;
    const int32_t previous = child.Ints[slot];
    if (previous == parent.ID()) return DropOutcome::Ignored;
    if (tperson* replaced = db.Person(previous)) --replaced->AdoptedChildren;
    child.SetInt(slot, parent.ID());
    ++parent.AdoptedChildren;
    return DropOutcome::Done;
}

// In the adoptive view only the child's adoptive slot changes and no family is touched. Otherwise
// an existing parents' family gets the parent in its free seat, and a person without one becomes a
// child in a family of the parent, either one chosen by the user or a new one.
DropOutcome DropParent(Database& db, const FamilyFocus& focus, tperson& current, tperson& parent, bool father,
                       const ParentFamilyChoice& chooseFamily) {
    if (parent.IsMale() != father) ShowNumberedError(kMessageWrongSex, true);
    if (focus.adoptiveView) return SetAdoptiveParent(db, current, parent, father);

    if (tfamily* parents = db.Family(current.ParentFamily()); parents && parents->InUse()) {
        // A taken seat is never overwritten; the present parent has to be unlinked first.
        if ((father ? parents->Husband() : parents->Wife()) != 0) return DropOutcome::Ignored;
        // DropPerson asked only about the current and the dropped person. Joining this family also
        // pairs the dropped parent with the spouse already there, so that pair needs its own
        // question.
        const tperson* partner = db.Person(father ? parents->Wife() : parents->Husband());
        if (partner && !GuardAllows(db, parent, *partner)) return DropOutcome::Refused;
        SetParent(db, *parents, parent, father);
        return DropOutcome::Done;
    }

    // A parent without own families leaves nothing to choose, so the user is not asked and 0 leads
    // to a new family.
    const int choice = parent.FamilyCount() > 0 ? chooseFamily(parent) : 0;
    if (choice < 0) return DropOutcome::Refused;
    // The choice is 1-based like FamilyAt: 2 means the parent's second own family. A family that
    // is missing or not in use falls through to a new one below.
    tfamily* family = choice > 0 ? db.Family(parent.FamilyAt(choice)) : nullptr;
    if (family && family->InUse()) {
        // The parent was asked about already; the other spouse of the chosen family is asked here.
        for (int32_t spouse : {family->Husband(), family->Wife()}) {
            const tperson* other = spouse != parent.ID() ? db.Person(spouse) : nullptr;
            if (other && !GuardAllows(db, current, *other)) return DropOutcome::Refused;
        }
        return AddChildUnlessFull(db, *family, current);
    }
    return AddChildUnlessFull(db, NewFamilyOf(db, parent, father), current);
}

// With exactly one own family the child goes there without a question. With several, each is
// offered in turn and the first yes wins: for families 4 and 9, a no and then a yes picks 9. With
// no family, or only noes, a new family is made with the current person as husband or wife by sex.
DropOutcome DropChild(Database& db, tperson& current, tperson& child) {
    // A child is not moved from one parents' family to another; dragging a parent to the grid
    // clears this number first.
    if (child.ParentFamily() != 0) {
        ShowNumberedError(kMessageHasParents, true);
        return DropOutcome::Refused;
    }
    tfamily* family = nullptr;
    if (current.FamilyCount() == 1) {
        family = db.Family(current.FamilyAt(1));
    } else {
        for (int32_t number : OwnFamilies(current)) {
            if (UI().AskJoinFamily(number, child.ID())) {
                family = db.Family(number);
                break;
            }
        }
    }
    if (!family || !family->InUse()) family = &NewFamilyOf(db, current, current.IsMale());
    return AddChildUnlessFull(db, *family, child);
}

// The slot the person was picked up from tells which link to cut, and with it which of the two
// persons is the parent.
DropOutcome Unlink(Database& db, const FamilyFocus& focus, int source, tperson& current, tperson& dragged) {
    switch (source) {
        case kFatherSlot:
        case kMotherSlot: {
            if (focus.adoptiveView) {
                const PersonInt slot = source == kFatherSlot ? kPersonAdoptiveFather : kPersonAdoptiveMother;
                // The count may drop only for a link that exists, so the slot must still hold the
                // dragged person.
                if (current.Ints[slot] != dragged.ID()) return DropOutcome::Ignored;
                current.SetInt(slot, 0);
                --dragged.AdoptedChildren;
                return DropOutcome::Done;
            }
            // Here the dragged person is the parent. The child leaves the family as a whole, so it
            // is parted from the other spouse of that family too.
            RemoveChildOfParent(db, dragged, current.ID());
            current.SetInt(kPersonParentFamily, 0);
            return DropOutcome::Done;
        }
        case kSpouseSlot: {
            tfamily* marriage = db.Family(focus.marriage);
            // Only the selected marriage is changed, and only if the dragged person is a spouse in
            // it; other marriages of the pair stay.
            if (!marriage || !IsMember(*marriage, 1, dragged.ID())) return DropOutcome::Ignored;
            RemoveFromFamily(db, *marriage, dragged.ID());
            return DropOutcome::Done;
        }
        // The roles are reversed against the parent slots: the current person is the parent and
        // the dragged one the child.
        case kChildSlot: RemoveChildOfParent(db, current, dragged.ID()); return DropOutcome::Done;
        default: return DropOutcome::Ignored;
    }
}

}  // namespace

// Looks one step away only: partners and children first, then parents and siblings through the
// parents' family. Grandparents, cousins and adoptive ties do not count as related.
bool AreRelated(const Database& db, const tperson& a, const tperson& b) {
    const int32_t other = b.ID();
    for (int k = 1; k <= a.FamilyCount(); ++k) {
        const tfamily* family = db.Family(a.FamilyAt(k));
        if (!family) continue;
        const tperson* partner = PartnerOf(db, *family, a);
        if ((partner && partner->ID() == other) || IsMember(*family, 2, other)) return true;
    }
    const tfamily* parents = db.Family(a.ParentFamily());
    return parents && (IsMember(*parents, 1, other) || IsMember(*parents, 2, other));
}

bool DropAccepted(const Database& db, const FamilyFocus& focus, const PersonDrop& drop) {
    const tperson* dragged = db.Person(drop.person);
    if (!dragged || !dragged->InUse()) return false;
    if (drop.target < kPersonSlot || drop.target > kGridSlot) return false;
    if (drop.target == drop.source || drop.person == focus.current) return false;
    const tperson* current = db.Person(focus.current);
    // Without a usable current person there is nobody to link to, so the only drop left is the one
    // that makes a person current.
    if (!current || !current->InUse()) return drop.target == kPersonSlot;
    // A relative can be made current or unlinked, but not dragged straight into another relative
    // slot.
    if (IsRelativeSlot(drop.source)) return drop.target == kPersonSlot || drop.target == kGridSlot;
    return true;
}

DropOutcome DropPerson(Database& db, FamilyFocus& focus, const PersonDrop& drop,
                       const ParentFamilyChoice& chooseFamily) {
    // This test also guards the dereferences below: the dragged person exists, and for any target
    // but the person slot the current person does too.
    if (!DropAccepted(db, focus, drop)) return DropOutcome::Ignored;
    tperson& dragged = *db.Person(drop.person);
    // Returns before Modified is set, because only the focus moves and no record changes.
    if (drop.target == kPersonSlot) {
        focus.current = dragged.ID();
        focus.adoptiveView = false;
        return DropOutcome::Done;
    }
    tperson& current = *db.Person(focus.current);
    DropOutcome outcome = DropOutcome::Ignored;
    // Comes before the guard, which would otherwise ask about the very relation that is being
    // removed.
    if (drop.target == kGridSlot) {
        outcome = Unlink(db, focus, drop.source, current, dragged);
    } else if (!GuardAllows(db, current, dragged)) {
        return DropOutcome::Refused;
    } else if (drop.target == kFatherSlot || drop.target == kMotherSlot) {
        outcome = DropParent(db, focus, current, dragged, drop.target == kFatherSlot, chooseFamily);
    } else if (drop.target == kSpouseSlot) {
        Marry(db, current, dragged);
        outcome = DropOutcome::Done;
    } else {
        outcome = DropChild(db, current, dragged);
    }
    if (outcome == DropOutcome::Done) db.Modified = true;
    return outcome;
}

}  // namespace kinreed
