#pragma once
// First and last names exchanged in every person, for databases whose names were
// entered the other way round.
#include <cstdint>

namespace kinreed {

class Database;

// Every person in use gets its first name as last name and the other way round; the name
// index is sorted again. Returns the number of persons changed; sets Modified when any.
int32_t SwapFirstAndLastNames(Database& db);

}  // namespace kinreed
