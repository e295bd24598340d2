#pragma once
// Broken links between families and their members, as the repairs and the family
// validation window find them.
#include <cstdint>
#include <string>

namespace kinreed {

class Database;
class tfamily;
class tperson;

enum LinkProblemCode : int {
    kNoLinkProblem = 0,
    kEmptyFamily = 1,
    kZeroChild = 2,
    kSpousesReversed = 3,
    kHusbandUnlinked = 4,
    kWifeUnlinked = 5,
    kChildUnlinked = 6,
    kNotListedAsChild = 10,
    kNotListedAsSpouse = 11,
};

struct LinkProblem {
    int Code = kNoLinkProblem;
    // The person concerned (4, 5, 6) or the family concerned (10, 11); 0 otherwise.
    int32_t Record = 0;
};

// Of several problems the highest code comes first; of the children the first in order.
LinkProblem CheckFamilyLinks(const Database& db, const tfamily& family);
// The parent family first, then the own families in order.
LinkProblem CheckPersonLinks(const Database& db, const tperson& person);

// "Empty family", "Father and mother reversed", ...; empty for code 0.
std::string LinkProblemMessage(int code);

}  // namespace kinreed
