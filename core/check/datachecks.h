#pragma once
// The data validation: every record repaired, then looked at for doubtful data;
// each doubt found becomes a problem record, in the order found.
#include <cstdint>
#include <functional>
#include <vector>

#include "check/datachecksettings.h"

namespace kinreed {

class Database;

// Person codes: 1..4 invalid birth, christening, death or burial date; 5 events out of
// order; 6 age above the limit; 7 marriages out of order; 8 no relatives; 9 young at the
// first marriage; 10 young at the first child; 11 old at the last child; 12 a picture the
// library does not know. Family codes: 2 a picture the library does not know; 3 invalid
// marriage date; 4 invalid end date; 5 ends before it begins; 6 children out of birth order.
struct ValidationProblem {
    int32_t Record = 0;
    bool IsPerson = true;
    int Code = 0;
    int Number = 0;  // the age, for person codes 6, 9, 10 and 11
    bool operator==(const ValidationProblem&) const = default;
};

// Whether the picture library knows a picture reference.
using PictureConfirmation = std::function<bool(int32_t reference)>;

// Persons in use in list order, each repaired and then checked; then families in use the
// same way. A record with unknown pictures gives one picture problem.
std::vector<ValidationProblem> ValidateData(Database& db, const DataCheckSettings& settings,
                                            const PictureConfirmation& pictureKnown);

}  // namespace kinreed
