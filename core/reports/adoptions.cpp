/*
 * Files each adopted child under its adoptive parents' numbers in the constructor, so that Of
 * needs only one lookup. The lists point to the database's own persons, so the database must
 * outlive the index, and later changes to adoptions are not seen.
 */
#include "reports/adoptions.h"

#include "data/database.h"

namespace kinreed {

AdoptedChildrenIndex::AdoptedChildrenIndex(const Database& db) {
    for (const auto& child : db.Persons) {
        if (!child->InUse()) continue;
        const int32_t father = child->AdoptiveFather();
        const int32_t mother = child->AdoptiveMother();
        if (father != 0) children_[father].push_back(child.get());
        // A child with the same number in both places is listed once. Zero means no adoptive
        // parent.
        if (mother != 0 && mother != father) children_[mother].push_back(child.get());
    }
}

const std::vector<const tperson*>& AdoptedChildrenIndex::Of(const tperson& person) const {
    // A shared empty list lets Of return a reference even when there is nothing to find.
    static const std::vector<const tperson*> kNone;
    if (!person.InUse()) return kNone;
    const auto found = children_.find(person.ID());
    return found == children_.end() ? kNone : found->second;
}

}  // namespace kinreed
