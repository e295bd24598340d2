#include "exchange/gedcomdates.h"

#include <algorithm>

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

// Dates are mostly ASCII: those letters are upper-cased here, the others by the code page's rules.
char Upper(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    return static_cast<unsigned char>(c) < 0x80 ? c : ToUpper1252(c);
}

// Position of `upper` (upper case) in `text` ignoring case, npos when absent.
size_t FindIgnoringCase(std::string_view text, std::string_view upper) {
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
    for (const Replacement& replacement : replacements_) {
        const size_t pos = FindIgnoringCase(text, replacement.from);
        if (pos != std::string::npos) text.replace(pos, replacement.from.size(), replacement.to);
    }
    return text;
}

}  // namespace kinreed
