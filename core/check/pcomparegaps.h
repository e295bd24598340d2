#pragma once
// Filling the gaps of one person from another: the 26 person fields that the comparison
// merges, each read as a person field and written through a setter code.
#include <array>
#include <string>
#include <vector>

namespace kinreed {

class Database;
class tperson;

struct GapPair {
    int field;   // person field read
    int setter;  // setter code written
};

// Dates, places and sources of the six events, the religious name, occupation, reference
// number, user texts, address and public note.
extern const std::array<GapPair, 26> kGapPairs;

// The label of a merged field in messages and notes: "Born, Place", "Occupation", a user text's caption...
std::string GapFieldLabel(const Database& db, int field);

// Whether the two persons hold the same value for a merged field: equal texts, or for places and
// sources the same record or records of equal title and long text.
bool SameGapValue(const Database& db, const tperson& a, const tperson& b, int field);

// The fields that `into` lacks and `from` has; `into` receives each: places and sources as the very
// record `from` cites (so a long source is not made twice), the rest through the setter code with
// the text. A person that received something is touched and updated in the name index.
std::vector<int> FillGapsFrom(Database& db, tperson& into, const tperson& from);

// Where exactly one of the two has a field, the other receives it. Answers how many fields were filled.
int FillGapsFromEachOther(Database& db, tperson& a, tperson& b);

}  // namespace kinreed
