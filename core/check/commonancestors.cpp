/*
 * Finds where the ancestries of two persons meet by walking both with explicit stacks instead of
 * recursion. FindCommonAncestors leaves a link to the child on each person it reaches, one link
 * per side, and LineOfDescent and BothLinesBelow follow those links. They therefore describe the
 * latest search, and a new one overwrites them.
 */
#include "check/commonancestors.h"

#include <unordered_set>
#include <utility>

#include "data/database.h"
#include "data/personops.h"

namespace kinreed {

namespace {

constexpr int kFirstSide = 0, kSecondSide = 1;

// A person to visit and the child it is reached from (none for the start).
using Visit = std::pair<tperson*, tperson*>;

void PushParents(Database& db, tperson& person, std::vector<Visit>& pending) {
    // The mother is pushed first so that the father is walked first.
    if (tperson* mother = MotherOf(db, person)) pending.emplace_back(mother, &person);
    if (tperson* father = FatherOf(db, person)) pending.emplace_back(father, &person);
}

}  // namespace

std::vector<tperson*> FindCommonAncestors(Database& db, tperson& a, tperson& b) {
    // Links left from an earlier search would pass for ancestors of the first person.
    for (const auto& person : db.Persons) person->CommonLinks = {};

    // The first person counts as seen and so gets no link on this side, which is where
    // LineOfDescent stops.
    std::unordered_set<const tperson*> seen{&a};
    std::vector<Visit> pending;
    PushParents(db, a, pending);
    while (!pending.empty()) {
        auto [person, child] = pending.back();
        pending.pop_back();
        if (!seen.insert(person).second) continue;
        person->CommonLinks[kFirstSide] = child;
        PushParents(db, *person, pending);
    }

    std::vector<tperson*> common;
    std::unordered_set<const tperson*> walked;
    pending.assign(1, {&b, nullptr});
    while (!pending.empty()) {
        auto [person, child] = pending.back();
        pending.pop_back();
        person->CommonLinks[kSecondSide] = child;
        // The first person has no link of its own, so it is tested separately; this covers the
        // case where it is an ancestor of the second.
        if (person == &a || person->CommonLinks[kFirstSide]) {
            common.push_back(person);
            // Parents of a match are not pushed, which keeps remoter ancestors behind it out of
            // the result.
            continue;
        }
        if (walked.insert(person).second) PushParents(db, *person, pending);
    }
    return common;
}

std::vector<tperson*> LineOfDescent(tperson& ancestor, int side) {
    std::vector<tperson*> line;
    std::unordered_set<const tperson*> listed;
    for (tperson* person = &ancestor; person && listed.insert(person).second; person = person->CommonLinks.at(side))
        line.push_back(person);
    return line;
}

std::vector<tperson*> BothLinesBelow(tperson& ancestor) {
    std::vector<tperson*> below;
    for (int side : {kFirstSide, kSecondSide}) {
        const std::vector<tperson*> line = LineOfDescent(ancestor, side);
        // Index 0 is the ancestor itself and is skipped.
        for (size_t i = 1; i < line.size(); ++i) {
            line[i]->IndexInGeneration = side;
            below.push_back(line[i]);
        }
    }
    return below;
}

}  // namespace kinreed
