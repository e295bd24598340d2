#pragma once
// The person editor's changes to a person's picture references; each is written into
// the record at once and dates the change today.
#include <cstdint>

namespace kinreed {

class Database;
class tperson;

void AppendRef(Database& db, tperson& person, int32_t reference);
// Swaps reference i (0-based) with the one before it (up) or after it; false when there is none.
bool MoveRef(Database& db, tperson& person, int i, bool up);
// False when there is no reference i.
bool RemoveRef(Database& db, tperson& person, int i);

}  // namespace kinreed
