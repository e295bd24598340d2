/*
 * Finds links that one side of a family relation holds and the other side does not, and families
 * whose own contents make no sense. Each check stops at its first finding, so the order of the
 * tests is the order of priority. References to records that are missing or not in use are passed
 * over here, not reported.
 */
#include "check/linkproblems.h"

#include "data/database.h"
#include "data/familyops.h"

namespace kinreed {

namespace {

const tperson* PersonInUse(const Database& db, int32_t n) {
    const tperson* person = db.Person(n);
    return person && person->InUse() ? person : nullptr;
}

const tfamily* FamilyInUse(const Database& db, int32_t n) {
    const tfamily* family = db.Family(n);
    return family && family->InUse() ? family : nullptr;
}

bool ListsOwnFamily(const tperson& person, int32_t family) {
    for (int k = 1; k <= person.FamilyCount(); ++k)
        if (person.FamilyAt(k) == family) return true;
    return false;
}

}  // namespace

LinkProblem CheckFamilyLinks(const Database& db, const tfamily& family) {
    const int children = ChildrenHeld(family);
    // From here on the tests run from the highest problem code down to the lowest; moving one
    // changes which problem a family with several is reported for.
    for (int k = 1; k <= children; ++k) {
        const tperson* child = PersonInUse(db, family.ChildAt(k));
        if (child && child->ParentFamily() != family.ID()) return {kChildUnlinked, child->ID()};
    }
    const tperson* husband = PersonInUse(db, family.Husband());
    const tperson* wife = PersonInUse(db, family.Wife());
    if (wife && !ListsOwnFamily(*wife, family.ID())) return {kWifeUnlinked, wife->ID()};
    if (husband && !ListsOwnFamily(*husband, family.ID())) return {kHusbandUnlinked, husband->ID()};
    // Both must be in use and both in the wrong place; two women or two men are not reported.
    if (husband && wife && !husband->IsMale() && wife->IsMale()) return {kSpousesReversed, 0};
    for (int k = 1; k <= children; ++k)
        if (family.ChildAt(k) == 0) return {kZeroChild, 0};
    const bool bothSpouses = family.Husband() != 0 && family.Wife() != 0;
    const bool noSpouse = family.Husband() == 0 && family.Wife() == 0;
    // A couple without children passes, and so does one spouse with a child. One spouse alone
    // counts as empty, and so do children without any spouse. The raw numbers decide here, so a
    // spouse number counts even when its record is not in use.
    if (noSpouse || (family.ChildCount() == 0 && !bothSpouses)) return {kEmptyFamily, 0};
    return {};
}

LinkProblem CheckPersonLinks(const Database& db, const tperson& person) {
    // IsMember is asked with 2 for the children of a family and with 1 for its spouses.
    if (const tfamily* parents = FamilyInUse(db, person.ParentFamily()); parents && !IsMember(*parents, 2, person.ID()))
        return {kNotListedAsChild, parents->ID()};
    for (int k = 1; k <= person.FamilyCount(); ++k) {
        const tfamily* family = FamilyInUse(db, person.FamilyAt(k));
        if (family && !IsMember(*family, 1, person.ID())) return {kNotListedAsSpouse, family->ID()};
    }
    return {};
}

std::string LinkProblemMessage(int code) {
    switch (code) {
        case kEmptyFamily: return "Empty family";
        case kZeroChild: return "Zero in child sequence";
        case kSpousesReversed: return "Father and mother reversed";
        case kHusbandUnlinked: return "Male has no link to family";
        case kWifeUnlinked: return "Female has no link to family";
        case kChildUnlinked: return "Child has no link to family";
        case kNotListedAsChild: return "Family has no link to me as child";
        case kNotListedAsSpouse: return "Family has no link to me as male or female";
        default: return {};
    }
}

}  // namespace kinreed
