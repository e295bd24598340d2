/*
 * Creates, links, reorders, renumbers and dissolves families. A link is kept twice, as a person
 * number in the family and as a family number in the person, so linking and unlinking here write
 * both sides. The number 0 stands for nobody, so it is sorted out before numbers are compared.
 * Loops over children are bounded by ChildrenHeld rather than by the stored count. Removing a
 * person can end in Dissolve, which replaces the family object itself.
 */
#include "data/familyops.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/dates.h"
#include "data/database.h"
#include "data/personops.h"

namespace kinreed {

namespace {

// Birth date value used for ordering; a new child without a valid date goes last.
constexpr int32_t kUndatedNewChild = 99999999;

int32_t BirthValue(const tperson& person) { return DateValueOf(person.EventDate(kBirth).String()); }

// A number without a person gives 0, the same value as an undated birth, so AddChild can treat
// both alike.
int32_t BirthValueOf(const Database& db, int32_t person) {
    const tperson* p = db.Person(person);
    return p ? BirthValue(*p) : 0;
}

// The test for 0 comes first because an unused spouse slot also holds 0; without it a person
// without a number would match that slot and get the other spouse as partner.
int32_t PartnerNumber(const tfamily& family, const tperson& person) {
    if (person.ID() == 0) return 0;
    if (family.Husband() == person.ID()) return family.Wife();
    if (family.Wife() == person.ID()) return family.Husband();
    return 0;
}

// Unlinks children and spouses and puts a new empty family into the slot.
void Dissolve(Database& db, tfamily& family) {
    // Both loops read their numbers out of the family, so they have to run before its slot is
    // refilled below.
    for (int k = 1; k <= ChildrenHeld(family); ++k)
        if (tperson* child = db.Person(family.ChildAt(k))) child->SetInt(kPersonParentFamily, 0);
    for (int32_t spouse : {family.Husband(), family.Wife()})
        if (tperson* p = db.Person(spouse)) RemoveFamily(*p, family.ID());
    const int32_t id = family.ID();
    // The slot is refilled only when it holds this very object; a family whose number points
    // elsewhere leaves the other record alone.
    if (id > 0 && db.Family(id) == &family) db.Families.Put(id, std::make_unique<tfamily>());
}

}  // namespace

tfamily& CreateFamily(Database& db) {
    int32_t slot = 0;
    for (int32_t n = 1; n <= db.Families.Count() && slot == 0; ++n) {
        const tfamily* f = db.Family(n);
        if (!f || !f->InUse()) slot = n;
    }
    auto family = std::make_unique<tfamily>();
    if (slot == 0) {
        slot = db.Families.Append(std::move(family));
    } else {
        db.Families.Put(slot, std::move(family));
    }
    // Fetched from the list again, because the local pointer was moved into it and is empty now.
    tfamily& created = *db.Family(slot);
    created.Ints[kFamilyID] = slot;
    db.Modified = true;
    return created;
}

// Expects an empty slot: a husband already there is overwritten here, but his own record is not
// unlinked. The family must have its number already, since that is what the person's side
// receives.
void SetHusband(Database& db, tfamily& family, tperson& person) {
    family.Ints[kHusband] = person.ID();
    AddFamily(person, family.ID());
    db.Modified = true;
}

void SetWife(Database& db, tfamily& family, tperson& person) {
    family.Ints[kWife] = person.ID();
    AddFamily(person, family.ID());
    db.Modified = true;
}

// Anyone other than the husband counts as the wife here, so the caller must pass one of the
// spouses as `present`.
void JoinAsSpouse(Database& db, tfamily& family, const tperson& present, tperson& newcomer) {
    if (family.Husband() == present.ID()) {
        SetWife(db, family, newcomer);
    } else {
        SetHusband(db, family, newcomer);
    }
}

tperson* PartnerOf(Database& db, const tfamily& family, const tperson& person) {
    return db.Person(PartnerNumber(family, person));
}

const tperson* PartnerOf(const Database& db, const tfamily& family, const tperson& person) {
    return db.Person(PartnerNumber(family, person));
}

bool IsMember(const tfamily& family, int kind, int32_t person) {
    // Empty spouse slots hold 0, so 0 would otherwise pass as a member of a family with one
    // spouse.
    if (person == 0) return false;
    if (kind == 1) return family.Husband() == person || family.Wife() == person;
    if (kind == 2) {
        for (int k = 1; k <= ChildrenHeld(family); ++k)
            if (family.ChildAt(k) == person) return true;
    }
    return false;
}

tperson* FatherOf(Database& db, const tfamily& family) { return db.Person(family.Husband()); }

tperson* MotherOf(Database& db, const tfamily& family) { return db.Person(family.Wife()); }

// Tests the stored count as it is, so a damaged count above the limit also reads as full and
// AddChild refuses.
bool FamilyIsFull(const tfamily& family) { return family.ChildCount() >= tfamily::kMaxChildren; }

int ChildrenHeld(const tfamily& family) { return std::clamp(family.ChildCount(), 0, tfamily::kMaxChildren); }

bool AddChild(Database& db, tfamily& family, tperson& person) {
    if (IsMember(family, 2, person.ID()) || FamilyIsFull(family)) return false;
    int32_t born = BirthValue(person);
    if (born == 0) born = kUndatedNewChild;
    const int count = ChildrenHeld(family);
    // An undated existing child counts as 0 and so never stops the scan.
    int place = count + 1;
    // Finds the first child born later than the new one. With birth values 5 and 9 and a new child
    // of 7, k = 2 stops the scan and place is 2. Equal values do not stop it, so a child with the
    // same date goes behind those already there.
    for (int k = 1; k <= count; ++k) {
        if (BirthValueOf(db, family.ChildAt(k)) > born) {
            place = k;
            break;
        }
    }
    // Runs from the end so that no number is overwritten before it has moved. The full test above
    // leaves at least one free slot behind the last child.
    for (int k = count; k >= place; --k) family.Ints[kFirstChild + k] = family.Ints[kFirstChild + k - 1];
    family.Ints[kFirstChild + place - 1] = person.ID();
    family.Ints[kChildCount] = count + 1;
    person.SetInt(kPersonParentFamily, family.ID());
    db.Modified = true;
    return true;
}

// Swaps neighbours only and never wraps around: the first child cannot go up nor the last one
// down. The birth dates are not looked at, so the order AddChild made can be changed by hand.
void MoveChild(Database& db, tfamily& family, bool up, int k) {
    const int count = ChildrenHeld(family);
    if (count < 2 || k < 1 || k > count) return;
    const int other = up ? k - 1 : k + 1;
    if (other < 1 || other > count) return;
    std::swap(family.Ints[kFirstChild + k - 1], family.Ints[kFirstChild + other - 1]);
    db.Modified = true;
}

bool RemoveFromFamily(Database& db, tfamily& family, int32_t person) {
    // With person 0 nothing is unlinked, but the family is still tested below and can be
    // dissolved.
    if (person != 0) {
        for (FamilyInt spouse : {kHusband, kWife}) {
            if (family.Ints[spouse] != person) continue;
            if (tperson* p = db.Person(person)) RemoveFamily(*p, family.ID());
            family.Ints[spouse] = 0;
        }
        const int count = ChildrenHeld(family);
        for (int k = 1; k <= count; ++k) {
            if (family.ChildAt(k) != person) continue;
            if (tperson* p = db.Person(person)) p->SetInt(kPersonParentFamily, 0);
            // Closes the gap: removing 7 from the children 4, 7, 9 copies 9 into the second slot,
            // clears the third and leaves a count of 2.
            for (int j = k; j < count; ++j) family.Ints[kFirstChild + j - 1] = family.Ints[kFirstChild + j];
            family.Ints[kFirstChild + count - 1] = 0;
            family.Ints[kChildCount] = count - 1;
            break;
        }
    }
    db.Modified = true;
    const bool bothSpouses = family.Husband() != 0 && family.Wife() != 0;
    const bool noSpouse = family.Husband() == 0 && family.Wife() == 0;
    // One spouse with a child stays, and so does a childless couple. One spouse alone goes, and so
    // do children without both parents.
    if (noSpouse || (family.ChildCount() == 0 && !bothSpouses)) {
        Dissolve(db, family);
        return true;
    }
    return false;
}

int MarriageYears(const Database& db, const tfamily& family) {
    const int married = YearOf(family.Events[kMarriage].Date.String());
    int ended = YearOf(family.EndDate.String());
    if (ended == 0) {
        const tperson* husband = db.Person(family.Husband());
        const tperson* wife = db.Person(family.Wife());
        const int husbandDied = husband ? YearOf(husband->EventDate(kDeath).String()) : 0;
        const int wifeDied = wife ? YearOf(wife->EventDate(kDeath).String()) : 0;
        // Without an end date both deaths must be known. Married 1850 with deaths in 1880 and 1872
        // gives 1872 - 1850 = 22; with only one of the deaths the answer stays -1.
        if (husbandDied != 0 && wifeDied != 0) ended = std::min(husbandDied, wifeDied);
    }
    if (married == 0 || ended == 0) return -1;
    return ended - married;
}

// Moves the family's own numbers only; the persons, families and shared records it refers to must
// be shifted by the same offsets. Numbers that are 0 stay 0, so an empty link does not turn into a
// real one.
void RenumberFamily(tfamily& family, int32_t personOffset, int32_t familyOffset, int32_t sharedOffset) {
    if (!family.InUse()) return;
    auto shift = [](int32_t& number, int32_t offset) {
        if (number > 0) number += offset;
    };
    shift(family.Ints[kHusband], personOffset);
    shift(family.Ints[kWife], personOffset);
    for (int k = 1; k <= tfamily::kMaxChildren; ++k) shift(family.Ints[kFirstChild + k - 1], personOffset);
    family.Ints[kFamilyID] += familyOffset;
    for (EventRow& event : family.Events) {
        shift(event.Place, sharedOffset);
        shift(event.Source, sharedOffset);
    }
    for (int32_t& note : family.SharedNotes) shift(note, sharedOffset);
}

int32_t RefAt(const tfamily& family, int n) {
    return n >= 1 && n <= static_cast<int>(family.Refs.size()) ? family.Refs[n - 1] : -1;
}

}  // namespace kinreed
