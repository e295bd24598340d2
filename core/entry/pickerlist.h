#pragma once
// The persons a person picker offers, chosen by kind and keyed and sorted like
// the name index.
#include <cstdint>

#include "data/nameindex.h"

namespace kinreed {

class Database;

// The picker kinds.
constexpr int kPickAll = 1;               // every person of the name index
constexpr int kPickChildren = 2;          // every child of every own family of the person
constexpr int kPickVisitedChildren = 22;  // those children whose visited flag is set
constexpr int kPickPartners = 3;          // the partner of each own family of the person
constexpr int kPickVisited = 4;           // every person of the name index whose visited flag is set

// An unknown kind, or a person that is not in use for kinds 2, 22 and 3, gives an empty list.
tlistpers PickerList(const Database& db, int kind, int32_t person);

}  // namespace kinreed
