#pragma once
// The three-line summary of a person shown under the duplicate list and in the
// family editor: name with number, the four life dates, the parents.
#include <string>

namespace kinreed {

class Database;
class tperson;

struct PersonSummaryLines {
    std::string name;     // full name and " (" + ID + ")"
    std::string dates;    // birth, christening, death, burial, each with its symbol, two blanks apart
    std::string parents;  // "Father:  <name>" and "Mother:  <name>" as far as known
};

PersonSummaryLines SummarizePerson(const Database& db, const tperson& person);

}  // namespace kinreed
