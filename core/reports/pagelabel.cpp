#include "reports/pagelabel.h"

#include <array>

#include "app/textutil.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {
constexpr std::array<const char*, 10> kHundreds = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
}

// Builds the numeral from the left: 1944 gives one "M", then "CM" for the hundreds digit 9, then
// RomanNumeral(44).
std::string UpperRoman(int32_t n) {
    if (n <= 0) return {};
    std::string roman(static_cast<size_t>(n / 1000), 'M');
    roman += kHundreds[static_cast<size_t>(n / 100 % 10)];
    return roman + RomanNumeral(n % 100);
}

std::string PageLabel(int32_t page, int32_t firstPageNumber, int32_t kind) {
    if (kind == kClosingIndexReport) return UpperRoman(page);
    // Page 3 counted from 10 is 12; the 64-bit sum cannot overflow.
    return IntText(static_cast<int64_t>(page) + firstPageNumber - 1);
}

}  // namespace kinreed
