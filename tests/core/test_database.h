/*
 * Adds persons and families to a database with the links a real record would have. Persons come
 * first, since NewFamily writes into the persons it is given.
 */
#pragma once
// Small databases built record by record, linked on both sides, for tests.
#include <initializer_list>
#include <memory>
#include <string>

#include "data/database.h"

namespace kinreed::test {

inline tperson& NewPerson(Database& db, const std::string& first, const std::string& last, bool male,
                          const std::string& birth = {}, const std::string& death = {}) {
    // The place in the list is also the person's ID, so lookups by number find the record.
    int32_t id = db.Persons.Append(std::make_unique<tperson>());
    tperson& p = *db.Person(id);
    p.SetInt(kPersonID, id);
    p.SetInt(kPersonSex, male ? 1 : 0);
    p.Texts[kFirstName].Set(first);
    p.Texts[kLastName].Set(last);
    p.Events[kBirth].Date.Set(birth);
    p.Events[kDeath].Date.Set(death);
    return p;
}

inline tfamily& NewFamily(Database& db, tperson* husband, tperson* wife, std::initializer_list<tperson*> children = {}) {
    int32_t id = db.Families.Append(std::make_unique<tfamily>());
    tfamily& f = *db.Family(id);
    f.Ints[kFamilyID] = id;
    auto addSpouse = [&](tperson* p, FamilyInt slot) {
        if (!p) return;
        f.Ints[slot] = p->ID();
        // The family number goes at the end of the person's numbers before the count is raised. A
        // second call for the same person adds another marriage.
        p->Ints.push_back(id);
        p->SetInt(kPersonFamilyCount, p->FamilyCount() + 1);
    };
    addSpouse(husband, kHusband);
    addSpouse(wife, kWife);
    for (tperson* child : children) {
        // The count is read before it is raised, so it points at the next free slot: the first
        // child goes to kFirstChild + 0.
        f.Ints[kFirstChild + f.ChildCount()] = child->ID();
        f.Ints[kChildCount] = f.ChildCount() + 1;
        child->SetInt(kPersonParentFamily, id);
    }
    return f;
}

}  // namespace kinreed::test
