/*
 * Edits a note's RTF by plain text search on its own copy, without parsing it: first the cut, then
 * the sizes, then the font table.
 */
#include "reports/noteprinttext.h"

#include "app/textutil.h"

namespace kinreed {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// With size "20", "\fs24" becomes "\fs20", which is 10 points as RTF counts in halves. The search
// resumes behind the new digits.
void ReplaceFontSizes(std::string& rtf, size_t from, const std::string& size) {
    static constexpr std::string_view kFontSize = "\\fs";
    for (size_t at = rtf.find(kFontSize, from); at != std::string::npos; at = rtf.find(kFontSize, at)) {
        at += kFontSize.size();
        size_t end = at;
        while (end < rtf.size() && IsDigit(rtf[end])) ++end;
        if (end == at) continue;  // another word that starts with "fs"
        rtf.replace(at, end - at, size);
        at += size.size();
    }
}

void RemoveFirstFontTable(std::string& rtf) {
    const size_t start = rtf.find("{\\fonttbl{");
    if (start == std::string::npos) return;
    // The pair of braces closes the last font and the table itself; without it the text stays
    // whole.
    const size_t end = rtf.find("}}", start);
    if (end == std::string::npos) return;
    rtf.erase(start, end + 2 - start);
}

}  // namespace

std::string PrintableNoteRtf(std::string_view rtf, int halfPoints) {
    std::string text(rtf.substr(0, kMaxPrintedNoteBytes));
    if (const size_t deflang = text.find("\\deflang"); deflang != std::string::npos)
        ReplaceFontSizes(text, deflang, IntText(halfPoints));
    RemoveFirstFontTable(text);
    return text;
}

}  // namespace kinreed
