#pragma once
// A synthetic family history for benchmarks and scale tests: families with children
// ordered by birth, dated events citing shared places and sources, notes, a few
// remarriages and deleted slots. The same size and seed give the same records.
#include <cstdint>

namespace kinreed {

class Database;

constexpr uint32_t kDefaultGeneratorSeed = 1;

// Replaces the database with a new one of exactly `persons` persons in use. Dates are
// written in the current date format.
void GenerateDatabase(Database& db, int32_t persons, uint32_t seed = kDefaultGeneratorSeed);

}  // namespace kinreed
