#pragma once
// The persons a report job prints, collected as the report setup does it: the scope's
// walk from the start person, the person filter, the sort key of each, and the running
// numbers the book refers to.
#include <cstdint>

#include "reports/listparm.h"

namespace kinreed {

class Database;

struct JobPersonChoice {
    int generationLimit = 99;  // of the walks of scopes 1 to 5
    int64_t startNumber = 1;   // the ancestor number of the start person, scopes 2 and 3
    bool useFilter = false;    // the profile's person filter
};

// Fills the job's items from its kind, scope, sort code and start person (scopes other
// than 14, all persons, need one); with a closing index also the index items. Clears the
// book numbers and ancestor numbers of every person first. The blank sheets and the
// descendants list keep the order of the walk, the book sorts by generation. False when
// no person is left.
bool CollectJobPersons(Database& db, tlistparm& job, const JobPersonChoice& choice);

}  // namespace kinreed
