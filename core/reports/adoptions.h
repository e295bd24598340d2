#pragma once
// The adopted children of every person, found in one pass over the person list. Reports
// ask for them person after person, and searching the whole list for each would make a
// long report take time by the square of the persons.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kinreed {

class Database;
class tperson;

class AdoptedChildrenIndex {
public:
    explicit AdoptedChildrenIndex(const Database& db);

    // The persons in use whose adoptive father or mother the person is, in list order.
    const std::vector<const tperson*>& Of(const tperson& person) const;

private:
    std::unordered_map<int32_t, std::vector<const tperson*>> children_;
};

}  // namespace kinreed
