#pragma once
// The record editors' changes to the picture references of a person or a family; each is
// written into the record at once. A person's change is dated today; a family has no date.
#include <cstdint>

namespace kinreed {

class Database;
class tfamily;
class tperson;

void AppendRef(Database& db, tperson& person, int32_t reference);
// Swaps reference i (0-based) with the one before it (up) or after it; false when there is none.
bool MoveRef(Database& db, tperson& person, int i, bool up);
// False when there is no reference i.
bool RemoveRef(Database& db, tperson& person, int i);

void AppendRef(Database& db, tfamily& family, int32_t reference);
bool MoveRef(Database& db, tfamily& family, int i, bool up);
bool RemoveRef(Database& db, tfamily& family, int i);

}  // namespace kinreed
