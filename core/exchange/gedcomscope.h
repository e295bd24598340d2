#pragma once
// The records an export writes. Scope 1 is the whole database; scopes 2..6 walk
// from the chosen person (the scope is the walk's mode):
//   2 the person and all ancestors
//   3 as 2, with every family of an ancestor other than the person and all its descendants
//   4 the person and all descendants, with their spouses
//   5 as 4, with each spouse's parents
//   6 the person, its spouses and its children
#include <cstdint>

#include "data/selection.h"

namespace kinreed {

class Database;

inline constexpr int kWholeDatabaseScope = 1;
inline constexpr int kLastExportScope = 6;

// Fills `selection`; false when the scope is not 1..6, or is 2..6 without a chosen person in use.
// Only the working visited flags of records change.
bool CollectForExport(Database& db, int scope, int32_t person, ExportSelection& selection);

}  // namespace kinreed
