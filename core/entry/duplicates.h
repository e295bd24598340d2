#pragma once
// The duplicate check before a new person is entered: existing persons whose
// names begin like the new person's.
#include <cstdint>
#include <vector>

namespace kinreed {

class Database;
class tperson;

// True when the first five characters, ignoring case, agree both in the full name
// (name-index kind 1) and in "last name, first name" (kind 98).
bool NamesLookAlike(const Database& db, const tperson& existing, const tperson& newPerson);

// The persons in use whose names look like the new person's, in list order. Each
// candidate's Mark is set to 0.
std::vector<int32_t> DuplicateCandidates(Database& db, const tperson& newPerson);

}  // namespace kinreed
