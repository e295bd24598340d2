/*
 * Mends one record in place. The shared-record numbers are filtered first, then the link check is
 * asked for one problem at a time and that problem is fixed before the check runs again. Each
 * round therefore sees the record as the last fix left it, and the loops end when the check
 * reports nothing or when a fix cannot be carried on.
 */
#include "check/repair.h"

#include "check/linkproblems.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/personops.h"

namespace kinreed {

namespace {

void DropDanglingShared(const Database& db, EventRow& event) {
    event.Place = db.Shared.ValidShared(event.Place);
    event.Source = db.Shared.ValidShared(event.Source);
}

// The later children move up over every empty slot; the count drops by one for each.
void CloseChildGaps(tfamily& family) {
    // Places 7, 0, 9 with a count of 3 become 7, 9, 0 with a count of 2.
    const int held = ChildrenHeld(family);
    int kept = 0;
    // ChildAt counts from 1, the places in Ints from 0. `kept` stays below k, so a child is never
    // overwritten before it has been read.
    for (int k = 1; k <= held; ++k)
        if (const int32_t child = family.ChildAt(k); child != 0) family.Ints[kFirstChild + kept++] = child;
    // The places behind the last child moved would otherwise still hold numbers already copied
    // further up.
    for (int k = kept; k < held; ++k) family.Ints[kFirstChild + k] = 0;
    family.Ints[kChildCount] = family.ChildCount() - (held - kept);
}

}  // namespace

void RepairFamily(Database& db, tfamily& family) {
    for (EventRow& event : family.Events) DropDanglingShared(db, event);
    for (LinkProblem problem = CheckFamilyLinks(db, family); problem.Code != kNoLinkProblem;
         problem = CheckFamilyLinks(db, family)) {
        db.Modified = true;
        switch (problem.Code) {
            case kEmptyFamily:
                // Whether or not its slot could take a new empty family, the family is done with.
                RemoveFromFamily(db, family, 0);
                // The loop must not run its check again, since `family` may no longer exist.
                return;
            case kZeroChild:
                CloseChildGaps(family);
                break;
            case kSpousesReversed: {
                // Both persons are fetched before either place changes; after SetHusband,
                // family.Husband() would already name the other one.
                tperson& oldHusband = *db.Person(family.Husband());
                tperson& oldWife = *db.Person(family.Wife());
                SetHusband(db, family, oldWife);
                SetWife(db, family, oldHusband);
                break;
            }
            case kHusbandUnlinked:
            case kWifeUnlinked:
                AddFamily(*db.Person(problem.Record), family.ID());
                break;
            case kChildUnlinked:
                db.Person(problem.Record)->SetInt(kPersonParentFamily, family.ID());
                break;
        }
    }
}

void RepairPerson(Database& db, tperson& person) {
    for (EventRow& event : person.Events) DropDanglingShared(db, event);
    for (int32_t& note : person.SharedNotes) note = db.Shared.ValidShared(note);
    for (LinkProblem problem = CheckPersonLinks(db, person); problem.Code != kNoLinkProblem;
         problem = CheckPersonLinks(db, person)) {
        db.Modified = true;
        // For a person's problems the record number is a family's, while in RepairFamily it is a
        // person's.
        tfamily& family = *db.Family(problem.Record);
        if (problem.Code == kNotListedAsChild) {
            // A family with all 35 child places taken cannot list one more; asking again would never end.
            if (!AddChild(db, family, person)) return;
        } else if (person.IsMale()) {
            // Any problem other than a missing child entry concerns a spouse's place, and the
            // person's sex decides which one.
            SetHusband(db, family, person);
        } else {
            SetWife(db, family, person);
        }
    }
}

}  // namespace kinreed
