#pragma once
// The persons a statistic or the life lines cover: all persons, or the ancestors or the
// descendants of a start person, optionally only those the profile's filter lets through.
#include <cstdint>
#include <vector>

#include "check/statistics.h"

namespace kinreed {

class Database;
class tperson;
class tprofile;

// Record numbers of the persons chosen; a relation walk marks each person with its
// generation. Nothing for a walk without a start person.
std::vector<int32_t> ChooseStatisticPersons(Database& db, PersonChoice choice, tperson* start, bool useFilter,
                                            const tprofile& profile);

}  // namespace kinreed
