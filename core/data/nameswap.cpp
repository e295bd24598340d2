/*
 * Exchanges the two name slots of the persons in use and then rebuilds the index, whose stored
 * keys would otherwise still show the old names.
 */
#include "data/nameswap.h"

#include <utility>

#include "app/profile.h"
#include "data/database.h"

namespace kinreed {

int32_t SwapFirstAndLastNames(Database& db) {
    int32_t swapped = 0;
    for (auto& person : db.Persons) {
        if (!person || !person->InUse()) continue;
        std::swap(person->Texts[kFirstName], person->Texts[kLastName]);
        ++swapped;
    }
    if (swapped > 0) {
        db.Modified = true;
        db.Index.RebuildIndex(db, Profile().SortMode());
    }
    return swapped;
}

}  // namespace kinreed
