/*
 * Walks a whole database and describes in words each broken link it meets. LinkFaults first asks
 * the general integrity check, then goes through the persons and the families in use, following
 * their links to each other and to shared records. It only reads and does not stop at the first
 * fault, so one damaged link can appear in several texts, seen from both ends. Tests can expect
 * the returned list to be empty and print it when it is not.
 */
#pragma once
// What a change to many records must leave behind: the list check passes, and every link
// names a record in use that links back.
#include <string>
#include <vector>

#include "app/textutil.h"
#include "check/linkproblems.h"
#include "data/database.h"
#include "data/familyops.h"

namespace kinreed::test {

// One text per fault found, empty when the database is sound.
inline std::vector<std::string> LinkFaults(const Database& db) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what, int32_t record) { faults.push_back(what + " " + IntText(record)); };
    const IntegrityFailure failure = FindIntegrityFailure(db);
    // Code 0 means the check passed. A failure is noted and the walk still runs, so the list also
    // shows which records are involved.
    if (failure.code != 0) fault("integrity code " + IntText(failure.code) + " at", failure.record);
    // A number counts only if it leads to a record and that record is in use; a record that is
    // still in the list but no longer used fails as well.
    auto personInUse = [&](int32_t n) { return db.Person(n) && db.Person(n)->InUse(); };
    auto familyInUse = [&](int32_t n) { return db.Family(n) && db.Family(n)->InUse(); };
    // 0 stands for no shared record and passes. Any other number must come back unchanged from
    // ValidShared.
    auto sharedOk = [&](int32_t n) { return n == 0 || db.Shared.ValidShared(n) == n; };
    for (const auto& person : db.Persons) {
        if (!person->InUse()) continue;
        const int32_t id = person->ID();
        if (CheckPersonLinks(db, *person).Code != kNoLinkProblem) fault("person link problem", id);
        // The use test must come first, since IsMember dereferences the family. Role 2 asks for
        // the person among the children; the own families below ask with role 1, as a spouse.
        if (person->ParentFamily() != 0 &&
            (!familyInUse(person->ParentFamily()) || !IsMember(*db.Family(person->ParentFamily()), 2, id)))
            fault("parent family gone of person", id);
        for (int k = 1; k <= person->FamilyCount(); ++k)
            if (!familyInUse(person->FamilyAt(k)) || !IsMember(*db.Family(person->FamilyAt(k)), 1, id))
                fault("own family gone of person", id);
        // Adoptive parents need only be in use; no link back from them is asked for.
        for (int32_t adoptive : {person->AdoptiveFather(), person->AdoptiveMother()})
            if (adoptive != 0 && !personInUse(adoptive)) fault("adoptive parent gone of person", id);
        for (const EventRow& event : person->Events)
            if (!sharedOk(event.Place) || !sharedOk(event.Source)) fault("shared record gone of person", id);
        for (int32_t note : person->SharedNotes)
            if (!sharedOk(note)) fault("note gone of person", id);
    }
    for (const auto& family : db.Families) {
        if (!family->InUse()) continue;
        const int32_t id = family->ID();
        if (CheckFamilyLinks(db, *family).Code != kNoLinkProblem) fault("family link problem", id);
        for (int32_t spouse : {family->Husband(), family->Wife()})
            if (spouse != 0 && !personInUse(spouse)) fault("spouse gone of family", id);
        if (family->ChildCount() > tfamily::kMaxChildren) fault("more than 35 children in family", id);
        // Slots count from 1. A child in use must also name this very family as its parent family,
        // so a child moved to another family but left in this list is reported here.
        for (int k = 1; k <= ChildrenHeld(*family); ++k)
            if (!personInUse(family->ChildAt(k)) || db.Person(family->ChildAt(k))->ParentFamily() != id)
                fault("child gone of family", id);
        for (const EventRow& event : family->Events)
            if (!sharedOk(event.Place) || !sharedOk(event.Source)) fault("shared record gone of family", id);
        for (int32_t note : family->SharedNotes)
            if (!sharedOk(note)) fault("note gone of family", id);
    }
    return faults;
}

}  // namespace kinreed::test
