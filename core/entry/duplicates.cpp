/*
 * Finds existing persons whose names begin like a new person's, by comparing the start of two sort
 * texts for each. It reads the list but also resets the mark of every match.
 */
#include "entry/duplicates.h"

#include <string>

#include "app/textutil.h"
#include "data/database.h"

namespace kinreed {

namespace {

constexpr size_t kComparedCharacters = 5;
constexpr int kFullNameKind = 1, kLastNameFirstKind = 98;

bool BeginAlike(const Database& db, const tperson& a, const tperson& b, int kind) {
    // Shorter texts are compared whole, so two empty ones count as alike.
    const std::string keyA = PersonSortText(db, a, kind).substr(0, kComparedCharacters);
    const std::string keyB = PersonSortText(db, b, kind).substr(0, kComparedCharacters);
    return EqualsIgnoreCase(keyA, keyB);
}

}  // namespace

bool NamesLookAlike(const Database& db, const tperson& existing, const tperson& newPerson) {
    return BeginAlike(db, existing, newPerson, kFullNameKind) && BeginAlike(db, existing, newPerson, kLastNameFirstKind);
}

std::vector<int32_t> DuplicateCandidates(Database& db, const tperson& newPerson) {
    std::vector<int32_t> candidates;
    for (const auto& person : db.Persons) {
        // The new person may already be in the list and must not match itself.
        if (!person->InUse() || person.get() == &newPerson || !NamesLookAlike(db, *person, newPerson)) continue;
        person->SetInt(kPersonMark, 0);
        candidates.push_back(person->ID());
    }
    return candidates;
}

}  // namespace kinreed
