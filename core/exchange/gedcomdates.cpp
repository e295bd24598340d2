/*
 * Replaces words in a date text from a table of language texts and, separately, shortens dates to
 * the length of a date field. The constructor fills the table, months before qualifiers, and Read
 * goes through it in that order on one working copy. FittingDate uses no shared state: it
 * collapses blanks first, then shortens dual years, and gives up only when the result is still too
 * long.
 */
#include "exchange/gedcomdates.h"

#include <algorithm>
#include <cctype>

#include "app/langtext.h"
#include "app/textutil.h"

namespace kinreed {

namespace {

constexpr int kFirstMonthName = 1;
constexpr int kFirstQualifierWord = 13;
constexpr int kFirstGedcomMonth = 512;
constexpr int kFirstGedcomQualifier = 524;
constexpr int kMonths = 12;
constexpr int kQualifiers = 3;
constexpr size_t kDateFieldLength = 15;

// Dates are mostly ASCII: those letters are upper-cased here, the others by the code page's rules.
char Upper(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    return static_cast<unsigned char>(c) < 0x80 ? c : ToUpper1252(c);
}

// Position of `upper` (upper case) in `text` ignoring case, npos when absent.
size_t FindIgnoringCase(std::string_view text, std::string_view upper) {
    // An empty word would match at position 0 and put its replacement in front of the date, so it
    // counts as absent.
    if (upper.empty() || upper.size() > text.size()) return std::string_view::npos;
    for (size_t pos = 0; pos + upper.size() <= text.size(); ++pos) {
        size_t k = 0;
        while (k < upper.size() && Upper(text[pos + k]) == upper[k]) ++k;
        if (k == upper.size()) return pos;
    }
    return std::string_view::npos;
}

}  // namespace

GedcomDateReader::GedcomDateReader() {
    for (int i = 0; i < kMonths; ++i)
        replacements_.push_back({UpperCase1252(LangText(kFirstGedcomMonth + i)), LangText(kFirstMonthName + i)});
    for (int i = 0; i < kQualifiers; ++i)
        replacements_.push_back({UpperCase1252(LangText(kFirstGedcomQualifier + i)), LangText(kFirstQualifierWord + i)});
}

std::string GedcomDateReader::Read(std::string_view date) const {
    std::string text(date);
    // Most dates hold a year alone or with digits only; they have no word to replace.
    if (std::none_of(text.begin(), text.end(), IsLetter1252)) return text;
    // Each entry works on the text the earlier ones left and replaces only its first occurrence.
    for (const Replacement& replacement : replacements_) {
        const size_t pos = FindIgnoringCase(text, replacement.from);
        if (pos != std::string::npos) text.replace(pos, replacement.from.size(), replacement.to);
    }
    return text;
}

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// "1637/1638" as "1637/38" wherever the second year shares the century of the first.
std::string ShortDualYears(std::string text) {
    for (size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1)) {
        // Four characters are needed on both sides: in "1637/1638" the slash is at 4 and 4 + 5
        // equals the size, 9, so it just passes.
        if (slash < 4 || slash + 5 > text.size()) continue;
        const std::string_view first = std::string_view(text).substr(slash - 4, 4);
        const std::string_view second = std::string_view(text).substr(slash + 1, 4);
        // A fifth digit on either side makes the four part of a longer number, which is left
        // alone.
        const bool bounded = (slash == 4 || !IsDigit(text[slash - 5])) && (slash + 5 == text.size() || !IsDigit(text[slash + 5]));
        if (bounded && std::all_of(first.begin(), first.end(), IsDigit) &&
            std::all_of(second.begin(), second.end(), IsDigit) && first.substr(0, 2) == second.substr(0, 2))
            text.erase(slash + 1, 2);
    }
    return text;
}

}  // namespace

std::optional<std::string> FittingDate(std::string_view date) {
    // A date that already fits comes back unchanged, double blanks included. "12 MAR 1637/1638"
    // has 16 characters and becomes "12 MAR 1637/38" with 14.
    if (date.size() <= kDateFieldLength) return std::string(date);
    std::string single;
    for (char c : date)
        if (c != ' ' || (!single.empty() && single.back() != ' ')) single.push_back(c);
    while (!single.empty() && single.back() == ' ') single.pop_back();
    std::string shortened = ShortDualYears(std::move(single));
    if (shortened.size() <= kDateFieldLength) return shortened;
    return std::nullopt;
}

}  // namespace kinreed
