#pragma once
// The families and children a report walks through, with links to empty or deleted
// records left out.
#include <vector>

namespace kinreed {

class Database;
class tfamily;
class tperson;

// The families in which the person is husband or wife, in the person's order.
std::vector<const tfamily*> OwnFamilies(const Database& db, const tperson& person);
// The children of the family, in their order.
std::vector<const tperson*> ChildrenOf(const Database& db, const tfamily& family);

}  // namespace kinreed
