#pragma once
// The page number a report prints in its header.
#include <cstdint>
#include <string>

namespace kinreed {

// Page `page` counted from `firstPageNumber`; the pages of the closing name index are
// numbered apart in capital Roman numerals.
std::string PageLabel(int32_t page, int32_t firstPageNumber, int32_t kind);

// Capital Roman numeral of a positive number; thousands are written as repeated M.
std::string UpperRoman(int32_t n);

}  // namespace kinreed
