/*
 * Collects the last names of all persons in use into a sorted list without repeats.
 */
#include "entry/lastnames.h"

#include <algorithm>

#include "app/textutil.h"
#include "data/database.h"

namespace kinreed {

std::vector<std::string> KnownLastNames(const Database& db) {
    std::vector<std::string> names;
    for (const auto& person : db.Persons)
        if (person->InUse() && !person->LastName().empty()) names.emplace_back(person->LastName());
    const auto before = [](const std::string& a, const std::string& b) { return CompareIgnoreCase(a, b) < 0; };
    const auto same = [](const std::string& a, const std::string& b) { return EqualsIgnoreCase(a, b); };
    std::sort(names.begin(), names.end(), before);
    // unique merges neighbours only, hence the sort by the same case-blind order before it. Which
    // spelling of a name survives is not fixed.
    names.erase(std::unique(names.begin(), names.end(), same), names.end());
    return names;
}

}  // namespace kinreed
