#include "entry/personrefs.h"

#include <utility>

#include "data/database.h"
#include "data/personops.h"

namespace kinreed {

namespace {

bool IsRef(const tperson& person, int i) { return i >= 0 && i < static_cast<int>(person.Refs.size()); }

}  // namespace

void AppendRef(Database& db, tperson& person, int32_t reference) {
    person.Refs.push_back(reference);
    TouchPerson(db, person);
}

bool MoveRef(Database& db, tperson& person, int i, bool up) {
    const int other = up ? i - 1 : i + 1;
    if (!IsRef(person, i) || !IsRef(person, other)) return false;
    std::swap(person.Refs[i], person.Refs[other]);
    TouchPerson(db, person);
    return true;
}

bool RemoveRef(Database& db, tperson& person, int i) {
    if (!IsRef(person, i)) return false;
    person.Refs.erase(person.Refs.begin() + i);
    TouchPerson(db, person);
    return true;
}

}  // namespace kinreed
