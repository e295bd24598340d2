/*
 * Turns dates into a running count of days and back, so that intervals become plain additions and
 * subtractions. A text passes through ParseDate into year, month and day, DayNumberOf makes a
 * count of these by formula, and DateOfDay walks a count back through the same leap rule and month
 * lengths. Both directions must treat the ten dropped days of 1582 alike, so a change to one needs
 * its counterpart in the other. Failure travels as nullopt, or as an empty string where a text is
 * returned.
 */
#include "check/daynumber.h"

#include <array>
#include <cstdio>

#include "app/dates.h"

namespace kinreed {

namespace {

constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 12> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
// 5 October 1582 (Julian) was made 15 October: dates from then on lose the ten days.
constexpr int32_t kGregorianStartValue = 15821005;
// The count of 4 October 1582: 365 * 1582, plus 396 leap days, plus 273 days before October, plus
// 4. The next day, 15 October, is 578104.
constexpr int64_t kLastJulianDay = 578103;
constexpr int kDroppedDays = 10;
constexpr int32_t kFirstGregorianCenturyRule = 1601;
constexpr int kFirstGregorianYear = 1583;
constexpr int32_t kLastWritableYear = 9999;

}  // namespace

bool IsLeapYear(int32_t year) {
    if (year % 4 != 0) return false;
    if (year % 100 != 0) return true;
    return year % 400 == 0 || year < kFirstGregorianYear;
}

int DaysInMonth(int32_t year, int month) {
    if (month < 1 || month > 12) return 0;
    return kMonthDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int64_t DayNumberOf(int32_t year, int month, int day) {
    int64_t n = int64_t{365} * year;
    if (year > 0) n += (year - 1) / 4 + 1;
    // The 12 puts back the leap days of the twelve century years before 1600 that the Julian rule
    // keeps. For 1701 the sum is 4 - 17 + 12 = -1, the day that 1700 lacks.
    if (year > kFirstGregorianCenturyRule) n += (year - 1) / 400 - (year - 1) / 100 + 12;
    if (month >= 1 && month <= 12) n += kDaysBefore[month - 1];
    if (IsLeapYear(year) && month > 2) n += 1;
    n += day;
    if (int64_t{year} * 10000 + month * 100 + day >= kGregorianStartValue) n -= kDroppedDays;
    return n;
}

std::optional<int64_t> DayNumber(const std::string& text) {
    TDateRec rec;
    rec.InputFormat = rec.OutputFormat = static_cast<int16_t>(CurrentDateFormat());
    rec.InputText = text;
    if (!ParseDate(rec) || rec.DateValue == 0) return std::nullopt;
    const int month = rec.Month == 0 ? 1 : rec.Month;
    const int day = rec.Day == 0 ? 1 : rec.Day;
    return DayNumberOf(rec.Year, month, day);
}

std::optional<CalendarDate> DateOfDay(int64_t dayNumber) {
    if (dayNumber < 1) return std::nullopt;
    int64_t n = dayNumber;
    // Puts the dropped days back first, so that 1582 can be walked as a full year of 365 days:
    // 578104 becomes 578114, which ends on 15 October.
    if (n > kLastJulianDay) n += kDroppedDays;
    CalendarDate date;
    date.year = 0;
    for (;;) {
        const int length = IsLeapYear(date.year) ? 366 : 365;
        // Leaves the day within the year, counted from 1: 367 loses the 366 days of year 0 and
        // becomes day 1 of year 1.
        if (n <= length) break;
        n -= length;
        ++date.year;
    }
    date.month = 1;
    while (n > DaysInMonth(date.year, date.month)) {
        n -= DaysInMonth(date.year, date.month);
        ++date.month;
    }
    date.day = static_cast<int>(n);
    return date;
}

std::string DateTextOfDay(int64_t dayNumber) {
    const std::optional<CalendarDate> date = DateOfDay(dayNumber);
    if (!date || date->year > kLastWritableYear) return {};
    // Written in the year-first form, which reads years below 1000 too, and then rewritten.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date->year), date->month, date->day);
    TDateRec rec;
    rec.InputFormat = 0;
    rec.OutputFormat = static_cast<int16_t>(CurrentDateFormat());
    rec.InputText = text;
    return ParseDate(rec) ? rec.OutputText : std::string();
}

std::optional<int64_t> DaysBetween(const std::string& from, const std::string& to) {
    const std::optional<int64_t> first = DayNumber(from);
    const std::optional<int64_t> second = DayNumber(to);
    if (!first || !second) return std::nullopt;
    return *second - *first;
}

std::optional<std::string> DateAfterDays(const std::string& from, int64_t days) {
    const std::optional<int64_t> start = DayNumber(from);
    if (!start) return std::nullopt;
    std::string text = DateTextOfDay(*start + days);
    // The empty text covers a result below day 1 as well as one beyond year 9999.
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace kinreed
