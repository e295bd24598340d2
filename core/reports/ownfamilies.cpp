/*
 * Resolves the numbered links of a record into pointers. A link whose record is absent or not in
 * use is skipped, so callers get no null entries and the order of the rest is kept.
 */
#include "reports/ownfamilies.h"

#include "data/database.h"
#include "data/familyops.h"

namespace kinreed {

std::vector<const tfamily*> OwnFamilies(const Database& db, const tperson& person) {
    std::vector<const tfamily*> families;
    // Links are counted from 1, not 0.
    for (int k = 1; k <= person.FamilyCount(); ++k) {
        const tfamily* family = db.Family(person.FamilyAt(k));
        if (family && family->InUse()) families.push_back(family);
    }
    return families;
}

std::vector<const tperson*> ChildrenOf(const Database& db, const tfamily& family) {
    std::vector<const tperson*> children;
    for (int k = 1; k <= ChildrenHeld(family); ++k) {
        const tperson* child = db.Person(family.ChildAt(k));
        if (child && child->InUse()) children.push_back(child);
    }
    return children;
}

}  // namespace kinreed
