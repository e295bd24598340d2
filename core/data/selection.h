#pragma once
// The shared ways of choosing persons: the profile's two-condition filter, the
// relation walk and the marking walk of exports.
#include <cstdint>
#include <vector>

namespace kinreed {

class Database;
class tperson;
class tprofile;

// Tests the profile's two filter conditions, combined as filter record 1 says.
bool PersonMatchesFilter(const Database& db, const tperson& person, const tprofile& profile);

// Adds relatives of a start person to `list` (record numbers), setting Mark to the
// generation and AncestorNumber. A person already on the current path stops the walk.
void CollectRelatives(Database& db, tperson& person, int mode, std::vector<int32_t>& list,
                      int64_t ancestorNumber, int limit, int generation);

// What an export takes: persons and families in walk order, and marks by record number.
struct ExportSelection {
    std::vector<int32_t> persons;
    std::vector<int32_t> families;
    std::vector<bool> personMarks;  // index = record number
    std::vector<bool> familyMarks;
    std::vector<bool> sharedMarks;
    // Sizes the marks by the database's lists and clears the visited flags.
    void Reset(Database& db);
};

void MarkForExport(Database& db, tperson& person, int mode, ExportSelection& selection);

}  // namespace kinreed
