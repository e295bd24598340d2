#pragma once
// Day counting for the calendar and its date arithmetic: a running count of days from
// year 0, Julian up to 4 October 1582 and Gregorian from 15 October 1582, so that the
// difference of two date texts is a plain subtraction.
#include <cstdint>
#include <optional>
#include <string>

namespace kinreed {

// Divisible by 4; a century year only when divisible by 400, or before 1583.
bool IsLeapYear(int32_t year);
// Days of month 1..12 in that year; 0 for any other month.
int DaysInMonth(int32_t year, int month);

// The day number of a date text read in the current date format; a missing month or day
// counts as 1. Nothing for an empty or invalid text.
std::optional<int64_t> DayNumber(const std::string& text);
// The day number of a year, month (1..12) and day.
int64_t DayNumberOf(int32_t year, int month, int day);

struct CalendarDate {
    int32_t year = 0;
    int month = 1;
    int day = 1;
    bool operator==(const CalendarDate&) const = default;
};
// The date of a day number (1 or more); nothing below 1.
std::optional<CalendarDate> DateOfDay(int64_t dayNumber);
// The same as a date text in the current date format; empty when the date cannot be
// written there (a year beyond 9999).
std::string DateTextOfDay(int64_t dayNumber);

// Days from the first date text to the second; nothing when either is not a date.
std::optional<int64_t> DaysBetween(const std::string& from, const std::string& to);
// The date text `days` days after (before, when negative) a date text; nothing when the
// start is not a date or the result falls before year 0.
std::optional<std::string> DateAfterDays(const std::string& from, int64_t days);

}  // namespace kinreed
