/*
 * Text helpers for single-byte Windows-1252 strings that work without the system locale. Case
 * handling rests on one function that maps a byte to its capital; comparison, equality, search,
 * replacement and the letter test all build on it. The rest splits text into lines and converts
 * numbers to and from text.
 */
#include "app/textutil.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace kinreed {

namespace {

// Plain char may be signed, which would make bytes from 0x80 up negative and upset the range tests
// and the sort order.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// The four lower-case letters of Windows-1252 whose capitals lie outside the Latin-1 block.
constexpr std::array<std::pair<unsigned char, unsigned char>, 4> kLowerToUpperOutsideLatin1 = {{
    {0x9A, 0x8A},  // s caron
    {0x9C, 0x8C},  // oe
    {0x9E, 0x8E},  // z caron
    {0xFF, 0x9F},  // y diaeresis
}};

constexpr unsigned char kDivisionSign = 0xF7;
constexpr unsigned char kMultiplicationSign = 0xD7;

}  // namespace

// Only the blank itself is trimmed; tabs and line ends stay.
std::string TrimBlanks(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// An empty text or part counts as not found, so replacing an empty part leaves the text unchanged.
size_t StrPosIgnoreCase(std::string_view text, std::string_view part) {
    if (text.empty() || part.empty() || part.size() > text.size()) return std::string_view::npos;
    for (size_t pos = 0; pos + part.size() <= text.size(); ++pos)
        if (EqualsIgnoreCase(text.substr(pos, part.size()), part)) return pos;
    return std::string_view::npos;
}

void ReplaceFirstIgnoreCase(std::string& text, std::string_view part, std::string_view replacement) {
    size_t pos = StrPosIgnoreCase(text, part);
    if (pos != std::string::npos) text.replace(pos, part.size(), replacement);
}

char ToUpper1252(char c) {
    unsigned char b = Byte(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
    // In this block a capital lies 0x20 below its small letter, as 0xE9 to 0xC9. The division sign
    // sits among the letters and would otherwise turn into the multiplication sign.
    if (b >= 0xE0 && b <= 0xFE && b != kDivisionSign) return static_cast<char>(b - 0x20);
    for (const auto& [lower, upper] : kLowerToUpperOutsideLatin1)
        if (b == lower) return static_cast<char>(upper);
    return c;
}

// Raising the character first leaves only the capital ranges to test.
bool IsLetter1252(char c) {
    unsigned char upper = Byte(ToUpper1252(c));
    if (upper >= 'A' && upper <= 'Z') return true;
    if (upper >= 0xC0 && upper <= 0xDF) return upper != kMultiplicationSign;  // 0xDF: sharp s, no capital
    for (const auto& pair : kLowerToUpperOutsideLatin1)
        if (upper == pair.second) return true;
    return false;
}

std::string UpperCase1252(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = ToUpper1252(c);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoreCase(a, b) == 0;
}

// Orders by the byte values of the capitals, not by dictionary: "Z" (0x5A) comes before e acute
// (raised to 0xC9). If one text begins the other, the shorter comes first. Only the sign of the
// result has meaning.
int CompareIgnoreCase(std::string_view a, std::string_view b) {
    size_t common = std::min(a.size(), b.size());
    for (size_t k = 0; k < common; ++k) {
        int diff = Byte(ToUpper1252(a[k])) - Byte(ToUpper1252(b[k]));
        if (diff != 0) return diff;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Lines end at CR or CR LF; a lone LF stays in the line. Returns false only for empty text, so
// "a\r\nb" gives "a", then "b", then false, and a final CR adds no empty line. The rest is a view
// into the caller's text, which must outlive it.
bool NextLine(std::string_view text, std::string& line, std::string_view& rest) {
    size_t cr = text.find('\r');
    if (cr == std::string_view::npos) {
        line.assign(text);
        rest = text.substr(text.size());
    } else {
        line.assign(text.substr(0, cr));
        size_t next = cr + 1;
        if (next < text.size() && text[next] == '\n') ++next;
        rest = text.substr(next);
    }
    return !text.empty();
}

std::string IntText(int64_t n) { return std::to_string(n); }

std::string WithNumbers(std::string text, std::initializer_list<int64_t> numbers) {
    size_t from = 0;
    for (int64_t number : numbers) {
        const size_t at = text.find("%d", from);
        if (at == std::string::npos) break;
        const std::string digits = IntText(number);
        text.replace(at, 2, digits);
        // Searching on behind the inserted digits fills the placeholders in order: "%d of %d" with
        // 3 and 12 gives "3 of 12". Surplus numbers are ignored and surplus placeholders stay.
        from = at + digits.size();
    }
    return text;
}

std::string ZeroPadded(int64_t n, int width) {
    std::string text = std::to_string(n);
    if (static_cast<int>(text.size()) < width) {
        // The zeros go behind a minus sign, which counts towards the width: -5 at width 3 gives
        // "-05".
        size_t digitsStart = n < 0 ? 1 : 0;
        text.insert(digitsStart, static_cast<size_t>(width) - text.size(), '0');
    }
    return text;
}

// Joins the tens and the units, so 49 is "XL" plus "IX". Zero gives an empty text, as does a
// number outside 0 to 99.
std::string RomanNumeral(int n) {
    static constexpr std::array<const char*, 10> kUnits = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    static constexpr std::array<const char*, 10> kTens = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    if (n < 0 || n > 99) return {};
    return std::string(kTens[n / 10]) + kUnits[n % 10];
}

bool ParseInt(std::string_view text, int& value) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    size_t last = text.find_last_not_of(' ');
    std::string_view number = text.substr(first, last - first + 1);
    // from_chars takes a minus sign but not a plus sign.
    if (number.front() == '+') {
        number.remove_prefix(1);
        // Once the plus is removed, "+-5" would otherwise pass as -5.
        if (!number.empty() && number.front() == '-') return false;
    }
    int parsed = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // The whole text must be a number within the range of int: "12a" stops early and fails. On
    // failure the caller's value stays untouched.
    if (ec != std::errc() || end != number.data() + number.size()) return false;
    value = parsed;
    return true;
}

}  // namespace kinreed
