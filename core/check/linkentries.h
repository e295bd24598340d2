#pragma once
// The list of the family validation window: every family and then every person with
// a link problem, as "F-" or "P-", the record number, "-" and the problem's message.
#include <cstdint>
#include <string>
#include <vector>

#include "check/linkproblems.h"

namespace kinreed {

class Database;

struct LinkEntry {
    bool IsPerson = false;
    int32_t Record = 0;
    LinkProblem Problem;
    std::string Text;
};

std::vector<LinkEntry> LinkProblemEntries(const Database& db);
// RepairPerson or RepairFamily of the entry's record, when it is still in use.
void RepairEntry(Database& db, const LinkEntry& entry);

}  // namespace kinreed
