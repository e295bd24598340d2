#include "app/dates.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "app/langtext.h"
#include "app/profile.h"
#include "app/textutil.h"

namespace kinreed {

namespace {

constexpr size_t kMaxDateChars = 20;
constexpr size_t kMaxMonthNameChars = 15;  // a month-name slot holds 16 bytes with its zero
constexpr size_t kQualifierChars = 3;
constexpr int kFirstMonthText = 1;
constexpr int kFirstQualifierText = 13;
constexpr int kFirstExportMonthText = 512;
constexpr int kFirstExportQualifierText = 524;
constexpr int kQualifierCount = 3;

std::array<std::string, 13>& MonthTable() {
    static std::array<std::string, 13> table = {"xxx", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                                "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
    return table;
}

// Qualifier words (before, about, after) as the parser compares and writes them.
using QualifierWords = std::array<std::string, kQualifierCount>;

// Read from the language at every parse, so a language change needs no reset.
QualifierWords CurrentQualifiers() {
    QualifierWords words;
    for (int i = 0; i < kQualifierCount; ++i) words[i] = LangText(kFirstQualifierText + i).substr(0, kQualifierChars);
    return words;
}

struct DateParts {
    int day = 0;
    int month = 0;
    int year = 0;
    int qualifier = 0;  // 1..3, 0 = none
    bool dayRead = false;  // a second number was read before the month
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The separator a format reads and writes; '\0' for the formats written without one.
char Separator(int format) {
    switch (format) {
        case 0: case 2: case 5: return '-';
        case 1: return ' ';
        case 3: case 6: return '/';
        case 8: return '.';
        default: return '\0';
    }
}

bool IsMonthFirst(int format) { return format >= 5 && format <= 7; }

// Digits only: a separator read along with a number makes it no number.
bool ReadNumber(std::string_view piece, int& value) {
    if (piece.empty()) return false;
    int result = 0;
    for (char c : piece) {
        if (!IsDigit(c)) return false;
        result = result * 10 + (c - '0');
    }
    value = result;
    return true;
}

// 1..12 for a month name of the table, 0 for any other word.
int MonthOfName(std::string_view word) {
    for (int month = 1; month <= 12; ++month)
        if (EqualsIgnoreCase(word, MonthName(month))) return month;
    return 0;
}

// A leading month name or qualifier word of three letters; returns false for any
// other word, else sets `start` where the numbers begin.
bool ReadLeadingWord(std::string_view text, const QualifierWords& qualifiers, DateParts& parts, size_t& start) {
    std::string_view word = text.substr(0, kQualifierChars);
    parts.month = MonthOfName(word);
    for (int i = 0; i < kQualifierCount && parts.qualifier == 0; ++i)
        if (EqualsIgnoreCase(word, qualifiers[i])) parts.qualifier = i + 1;
    if (parts.month == 0 && parts.qualifier == 0) return false;
    // A month name after a qualifier keeps its blank in front, as a day-less date of format 1 has it.
    start = (text.size() > 4 && IsLetter1252(text[4])) ? 3 : 4;
    if (start > text.size()) start = text.size();
    return true;
}

// Formats 0 and 9: year, month and day at fixed places, each only when the text reaches it.
bool ReadFixedPlaces(std::string_view part, int format, DateParts& parts) {
    struct Place { size_t minLength, position, length; int DateParts::*field; };
    static constexpr std::array<Place, 3> kDashed = {{{4, 0, 4, &DateParts::year},
                                                      {7, 5, 2, &DateParts::month},
                                                      {10, 8, 2, &DateParts::day}}};
    static constexpr std::array<Place, 3> kCompact = {{{4, 0, 4, &DateParts::year},
                                                       {6, 4, 2, &DateParts::month},
                                                       {8, 6, 2, &DateParts::day}}};
    for (const Place& place : format == 0 ? kDashed : kCompact) {
        if (part.size() < place.minLength) break;
        if (!ReadNumber(part.substr(place.position, place.length), parts.*place.field)) return false;
    }
    return true;
}

// The other formats, read from the end: the year, then the number (or in format 1
// the month name) before it, then the day. `end` shrinks over what has been read.
bool ReadFromEnd(std::string_view part, int format, DateParts& parts) {
    const char separator = Separator(format);
    size_t end = part.size();

    // A digit before a piece belongs to the next piece; the separator is skipped.
    const auto passSeparator = [&]() {
        char c = part[end - 1];
        if (IsDigit(c)) return true;
        if (separator == '\0' || c != separator) return false;
        --end;
        return true;
    };
    // The number of the last one or two characters before `end`.
    const auto readTwoDigits = [&](int& value) {
        size_t start = end >= 2 ? end - 2 : 0;
        if (!ReadNumber(part.substr(start, end - start), value)) return false;
        end = start;
        return true;
    };

    size_t yearStart = end >= 4 ? end - 4 : 0;
    if (!ReadNumber(part.substr(yearStart), parts.year)) return false;
    end = yearStart;

    if (end == 0) return true;
    if (!passSeparator()) return false;
    if (end == 0) return true;
    if (format == 1 && IsLetter1252(part[end - 1])) {
        size_t blank = part.rfind(' ', end - 1);
        size_t wordStart = blank == std::string_view::npos ? 0 : blank + 1;
        parts.month = MonthOfName(part.substr(wordStart, end - wordStart));
        if (parts.month == 0) return false;
        end = wordStart;
    } else if (!readTwoDigits(parts.month)) {
        return false;
    }

    if (end == 0) return true;
    if (!passSeparator()) return false;
    if (end == 0) return true;
    parts.dayRead = true;
    return readTwoDigits(parts.day);
}

int DaysInMonth(int month, int year) {
    switch (month) {
        case 4: case 6: case 9: case 11: return 30;
        case 2: return year % 4 == 0 ? 29 : 28;
        default: return 31;
    }
}

// A day without a month is not checked against any month.
bool IsValidDate(const DateParts& parts) {
    if (parts.month > 12) return false;
    return parts.month == 0 || parts.day <= DaysInMonth(parts.month, parts.year);
}

// `qualifiers` are there whenever the date has a qualifier: both come from its leading word.
void WriteDate(const DateParts& parts, int format, const std::optional<QualifierWords>& qualifiers, std::string& out) {
    const char separator = Separator(format);
    const auto appendSeparator = [&] {
        if (separator != '\0') out += separator;
    };
    const auto appendMonth = [&] {
        out += format == 1 ? MonthName(parts.month) : ZeroPadded(parts.month, 2);
    };
    out.clear();
    if (parts.qualifier > 0) {
        out += (*qualifiers)[parts.qualifier - 1];
        out += ' ';
    }
    if (IsMonthFirst(format)) {
        out += ZeroPadded(parts.month, 2);
        appendSeparator();
        out += ZeroPadded(parts.day, 2);
        appendSeparator();
        out += ZeroPadded(parts.year, 4);
    } else if (format == 0 || format == 9) {
        out += ZeroPadded(parts.year, 4);
        if (parts.month > 0) {
            appendSeparator();
            appendMonth();
        }
        if (parts.day > 0) {
            appendSeparator();
            out += ZeroPadded(parts.day, 2);
        }
    } else {
        if (parts.day > 0) {
            out += ZeroPadded(parts.day, 2);
            appendSeparator();
        }
        if (parts.month > 0) {
            appendMonth();
            appendSeparator();
        }
        out += ZeroPadded(parts.year, 4);
    }
}

// Parses `text` reading one format and writing another; returns whether it is a valid date.
bool ParseText(TDateRec& rec, const std::string& text, int inputFormat, int outputFormat) {
    rec.InputFormat = static_cast<int16_t>(inputFormat);
    rec.OutputFormat = static_cast<int16_t>(outputFormat);
    rec.InputText = text;
    return ParseDate(rec);
}

// Reads a date text written in `format`. The qualifier words are fetched only for a text
// that starts with a word, so that the plain dates of a whole database cost no language lookups.
bool ReadDate(std::string_view whole, int format, std::optional<QualifierWords>& qualifiers, DateParts& parts) {
    if (whole.size() < 3) return false;
    const std::string_view text = whole.substr(0, kMaxDateChars);
    size_t start = 0;
    if (IsAsciiLetter(text[0])) {
        qualifiers = CurrentQualifiers();
        if (!ReadLeadingWord(text, *qualifiers, parts, start)) return false;
    }
    const std::string_view part = text.substr(start);
    if (part.size() < 3) return false;

    const bool read = format == 0 || format == 9 ? ReadFixedPlaces(part, format, parts) : ReadFromEnd(part, format, parts);
    if (!read) return false;
    // Month-first formats read the month second from the end; a lone number before
    // the year is the month all the same ("05-1900" is May 1900, not a day 5).
    if (IsMonthFirst(format) && parts.dayRead) std::swap(parts.day, parts.month);
    return IsValidDate(parts);
}

void SetFields(TDateRec& rec, const DateParts& parts) {
    rec.Day = static_cast<uint16_t>(parts.day);
    rec.Month = static_cast<uint16_t>(parts.month);
    rec.Year = parts.year;
    rec.DateValue = parts.year * 10000 + parts.month * 100 + parts.day;
}

}  // namespace

bool ParseDate(TDateRec& rec) {
    rec.Day = 0;
    rec.Month = 0;
    rec.Year = 0;
    rec.DateValue = 0;
    rec.OutputText = rec.InputText;
    if (rec.InputText.empty()) return true;
    std::optional<QualifierWords> qualifiers;
    DateParts parts;
    if (!ReadDate(rec.InputText, rec.InputFormat, qualifiers, parts)) return false;
    WriteDate(parts, rec.OutputFormat, qualifiers, rec.OutputText);
    SetFields(rec, parts);
    return true;
}

TDateRec DateFieldsOf(std::string_view text) {
    TDateRec rec;
    rec.InputFormat = rec.OutputFormat = static_cast<int16_t>(CurrentDateFormat());
    std::optional<QualifierWords> qualifiers;
    DateParts parts;
    if (!text.empty() && ReadDate(text, rec.InputFormat, qualifiers, parts)) SetFields(rec, parts);
    return rec;
}

std::string DateToText(int day, int month, int year) {
    TDateRec rec;
    const std::string text = IntText(day) + ' ' + MonthName(month) + ' ' + IntText(year);
    return ParseText(rec, text, 1, CurrentDateFormat()) ? rec.OutputText : std::string();
}

int YearsBetween(const std::string& text1, const std::string& text2) {
    const TDateRec first = DateFieldsOf(text1);
    const TDateRec second = DateFieldsOf(text2);
    if (first.DateValue <= 0 || second.DateValue <= 0) return -1;
    int years = second.Year - first.Year;
    if (second.Month < first.Month) --years;
    if (second.Month == first.Month && second.Day < first.Day) --years;
    return years < 0 ? 0 : years;
}

void DateToGedcom(std::string& text) {
    TDateRec rec;
    if (!ParseText(rec, text, 1, 1) && ParseText(rec, text, CurrentDateFormat(), 1)) text = rec.OutputText;
    for (int i = 0; i < 12; ++i)
        ReplaceFirstIgnoreCase(text, LangText(kFirstMonthText + i), LangText(kFirstExportMonthText + i));
    for (int i = 0; i < kQualifierCount; ++i)
        ReplaceFirstIgnoreCase(text, LangText(kFirstQualifierText + i), LangText(kFirstExportQualifierText + i));
}

int32_t DateValueOf(const std::string& text) { return DateFieldsOf(text).DateValue; }

int32_t YearOf(const std::string& text) { return DateFieldsOf(text).Year; }

const std::string& MonthName(int month) {
    static const std::string kNoMonth;
    return month >= 0 && month <= 12 ? MonthTable()[month] : kNoMonth;
}

void SetMonthName(int month, const std::string& name) {
    if (month >= 1 && month <= 12) MonthTable()[month] = name.substr(0, kMaxMonthNameChars);
}

void LoadMonthNamesFromLanguage() {
    for (int month = 1; month <= 12; ++month) SetMonthName(month, LangText(kFirstMonthText + month - 1));
}

int CurrentDateFormat() { return Profile().DateFormat(); }

}  // namespace kinreed
