#pragma once
// Dates are stored as text in the database's date format (0..9) and read on demand.
#include <cstdint>
#include <string>
#include <string_view>

namespace kinreed {

struct TDateRec {
    int16_t InputFormat = 0;
    int16_t OutputFormat = 0;
    uint16_t Day = 0;
    uint16_t Month = 0;
    int32_t DateValue = 0;  // Year * 10000 + Month * 100 + Day; 0 = none or invalid
    int32_t Year = 0;
    std::string InputText;   // at most 20 characters are read
    std::string OutputText;  // the formatted result
};

// Reads InputText with InputFormat; on success fills the fields and writes OutputText in OutputFormat.
bool ParseDate(TDateRec& rec);

// Day, month, year and DateValue of a text in the current date format, read without writing
// the date out again (the texts stay empty); DateValue 0 when the text is empty or invalid.
TDateRec DateFieldsOf(std::string_view text);

// Date text in the current date format for day/month/year; empty when not a valid date.
std::string DateToText(int day, int month, int year);

// Whole years from date1 to date2 (current format), or -1 when either is missing or invalid.
int YearsBetween(const std::string& text1, const std::string& text2);

// Rewrites a date text into the export form (month and qualifier words of texts 512..526).
void DateToGedcom(std::string& text);

// Date value of a text in the current date format, 0 when empty or invalid.
int32_t DateValueOf(const std::string& text);
// Year of a text in the current date format, 0 when empty or invalid.
int32_t YearOf(const std::string& text);

// Month-name table slots 1..12 (slot 0 is "xxx", out-of-range months read empty); names are
// cut to 15 characters. Filled from language texts 1..12 at start-up.
const std::string& MonthName(int month);
void SetMonthName(int month, const std::string& name);
void LoadMonthNamesFromLanguage();

// The current date format (the profile's setting word 5).
int CurrentDateFormat();

}  // namespace kinreed
