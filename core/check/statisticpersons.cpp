/*
 * Collects the record numbers a statistic works on, in two steps: first the choice fills the list,
 * from the whole database or by a walk from the start person, then the filter thins it out.
 */
#include "check/statisticpersons.h"

#include <algorithm>

#include "data/database.h"
#include "data/selection.h"

namespace kinreed {

namespace {

constexpr int kDescendantWalk = 1, kAncestorWalk = 2;
constexpr int kAncestorStartGeneration = 999, kAncestorLimit = 1;
constexpr int kDescendantStartGeneration = 0, kDescendantLimit = 99;

}  // namespace

std::vector<int32_t> ChooseStatisticPersons(Database& db, PersonChoice choice, tperson* start, bool useFilter,
                                            const tprofile& profile) {
    std::vector<int32_t> persons;
    if (choice == PersonChoice::All) {
        for (const auto& person : db.Persons)
            if (person && person->InUse()) persons.push_back(person->ID());
    } else if (start && start->InUse()) {
        if (choice == PersonChoice::Ancestors)
            CollectRelatives(db, *start, kAncestorWalk, persons, 1, kAncestorLimit, kAncestorStartGeneration);
        else
            CollectRelatives(db, *start, kDescendantWalk, persons, 1, kDescendantLimit, kDescendantStartGeneration);
    }
    // The filter comes after the walk, so a person it rejects can still have led to relatives who
    // stay in the list.
    if (useFilter) {
        std::erase_if(persons, [&](int32_t n) {
            const tperson* person = db.Person(n);
            // Numbers without a record are dropped here too, before the filter would need the
            // person.
            return !person || !PersonMatchesFilter(db, *person, profile);
        });
    }
    return persons;
}

}  // namespace kinreed
