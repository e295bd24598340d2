/*
 * Edits the picture reference lists of persons and families through two shared helpers, which
 * check the index before they touch the vector. The change is marked only after a helper has
 * succeeded, so a refused move or removal leaves both the list and the modified state alone.
 */
#include "entry/personrefs.h"

#include <utility>
#include <vector>

#include "data/database.h"
#include "data/personops.h"

namespace kinreed {

namespace {

using Refs = std::vector<int32_t>;

bool IsRef(const Refs& refs, int i) { return i >= 0 && i < static_cast<int>(refs.size()); }

bool MoveIn(Refs& refs, int i, bool up) {
    const int other = up ? i - 1 : i + 1;
    // Both positions must exist: in a list of three, moving entry 0 up asks for -1 and moving
    // entry 2 down asks for 3.
    if (!IsRef(refs, i) || !IsRef(refs, other)) return false;
    std::swap(refs[i], refs[other]);
    return true;
}

bool RemoveFrom(Refs& refs, int i) {
    if (!IsRef(refs, i)) return false;
    // The references after i move down by one, so an index kept from before the call may now name
    // another one.
    refs.erase(refs.begin() + i);
    return true;
}

}  // namespace

void AppendRef(Database& db, tperson& person, int32_t reference) {
    person.Refs.push_back(reference);
    TouchPerson(db, person);
}

bool MoveRef(Database& db, tperson& person, int i, bool up) {
    if (!MoveIn(person.Refs, i, up)) return false;
    TouchPerson(db, person);
    return true;
}

bool RemoveRef(Database& db, tperson& person, int i) {
    if (!RemoveFrom(person.Refs, i)) return false;
    TouchPerson(db, person);
    return true;
}

void AppendRef(Database& db, tfamily& family, int32_t reference) {
    family.Refs.push_back(reference);
    db.Modified = true;
}

bool MoveRef(Database& db, tfamily& family, int i, bool up) {
    if (!MoveIn(family.Refs, i, up)) return false;
    db.Modified = true;
    return true;
}

bool RemoveRef(Database& db, tfamily& family, int i) {
    if (!RemoveFrom(family.Refs, i)) return false;
    db.Modified = true;
    return true;
}

}  // namespace kinreed
