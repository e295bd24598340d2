#include "entry/pickerlist.h"

#include "data/database.h"

namespace kinreed {

namespace {

// Adds the children (kind 2 or 22) or the partners (kind 3) of each own family.
void AddRelatives(const Database& db, const tperson& person, int kind, tlistpers& list) {
    for (int k = 1; k <= person.FamilyCount(); ++k) {
        const tfamily* family = db.Family(person.FamilyAt(k));
        if (!family) continue;
        if (kind == kPickPartners) {
            const int32_t partner = family->Husband() == person.ID() ? family->Wife() : family->Husband();
            if (const tperson* p = db.Person(partner)) list.AddToIndex(db, *p);
            continue;
        }
        for (int c = 1; c <= family->ChildCount(); ++c) {
            const tperson* child = db.Person(family->ChildAt(c));
            if (child && (kind == kPickChildren || child->Visited)) list.AddToIndex(db, *child);
        }
    }
}

}  // namespace

tlistpers PickerList(const Database& db, int kind, int32_t person) {
    // A copy of the name index carries its sort kind; every kind but 1 starts it empty.
    tlistpers list = db.Index;
    if (kind == kPickAll) return list;
    list.Clear();
    if (kind == kPickVisited) {
        for (int32_t i = 0; i < db.Index.Count(); ++i) {
            const tperson* p = db.Person(db.Index.PersonAtIndex(i));
            if (p && p->Visited) list.AddToIndex(db, *p);
        }
        return list;
    }
    const tperson* start = db.Person(person);
    if (start && start->InUse() && (kind == kPickChildren || kind == kPickVisitedChildren || kind == kPickPartners))
        AddRelatives(db, *start, kind, list);
    return list;
}

}  // namespace kinreed
