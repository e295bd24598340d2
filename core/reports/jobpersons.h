#pragma once
// The persons a report covers: the walk from the start person that the scope names,
// the person filter, the sort key, and the numbering and closing index that follow.
#include <cstdint>

namespace kinreed {

class Database;
class tprofile;
struct tlistparm;

struct JobPersonRequest {
    int32_t kind = 3;
    int32_t scope = 15;      // scope code
    int32_t sortCode = 1;    // key kind of the person sort text; 0 keeps the collection order
    bool filter = false;     // only persons passing the profile's person filter
    int generationLimit = 99;
    int64_t startNumber = 1;  // ancestor number of the start person in the ancestor walks
    int32_t startPerson = 0;  // record number, 0 = none
    bool closingIndex = false;
};

// Clears every person's book number and ancestor number, then fills the job's items (and with
// a closing index its index items) and start person. False when nobody is left to print; the
// job's items are then empty.
bool CollectJobPersons(Database& db, const tprofile& profile, const JobPersonRequest& request, tlistparm& job);

// The persons of a job its caller filled (kind, scope, sort code, start person, closing index), as
// the setup's OK collects them; the sort code the kind takes becomes the job's.
bool CollectPersonsOfJob(Database& db, tlistparm& job);

}  // namespace kinreed
