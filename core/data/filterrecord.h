#pragma once
// The person filter's two conditions as the settings profile keeps them, and the
// fields and comparisons the filter dialog offers.
#include <cstdint>
#include <string>
#include <vector>

namespace kinreed {

class tprofile;

inline constexpr size_t kFilterValueLength = 40;

struct FilterRecord {
    uint32_t field = 1;
    uint32_t listPosition = 0;  // where the field stands in the dialog's field list
    uint32_t comparison = 0;    // 0 less than, 1 greater than, 2 equal, 3 contains, 4 empty, 5 not empty
    uint32_t combination = 0;   // record 1 only: 0 both, 1 either, 2 the first alone
    std::string value;          // at most 40 characters
};

// Record a = 1 or 2 of the profile.
FilterRecord ReadFilterRecord(const tprofile& profile, int a);
void StoreFilterRecord(tprofile& profile, int a, const FilterRecord& record);

// An entry of the dialog's field list: the field number its language text starts with, and the label.
struct FilterField {
    uint32_t field = 0;
    std::string label;
};
std::vector<FilterField> FilterFieldList();
// The language texts of the comparisons 0..5.
inline constexpr int kFirstComparisonText = 483;
inline constexpr int kComparisons = 6;

}  // namespace kinreed
