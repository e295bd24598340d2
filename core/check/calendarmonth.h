#pragma once
// The anniversary calendar of one month: where its first day falls in a grid of weeks,
// its length, and the birthdays and 25th, 50th and 75th wedding anniversaries of the
// database that fall in it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/listitem.h"

namespace kinreed {

class Database;

inline constexpr int kCalendarColumns = 7;
inline constexpr int kCalendarRows = 6;

struct MonthGrid {
    int32_t year = 0;
    int month = 1;
    int firstCell = 0;  // 0-based cell of the 1st, Monday in column 0
    int days = 0;
    // The day shown in cell 0..41, 0 for an empty cell.
    int DayInCell(int cell) const;
};
MonthGrid GridOfMonth(int32_t year, int month);

// One birthday (kind 1, number = the age reached) or wedding anniversary (kind 2,
// number = years married) on a day of the shown month.
class tcalevent : public tdlistitem {
public:
    static constexpr int kBirthday = 1, kWeddingAnniversary = 2;

    tcalevent(const Database& db, int kind, int number, int32_t record, int day);

    int Kind() const override { return kind_; }
    int Number() const { return number_; }
    int32_t Record() const { return record_; }
    int Day() const { return day_; }
    // The person's full name, or the couple's names.
    std::string Name() const;
    // "%2d." day, the number, the text " years", two blanks and the name.
    std::string Text() const override;
    // The text, the name of a couple in blue.
    void Draw(Canvas& canvas, const CanvasRect& rect) const override;

private:
    const Database& db_;
    int kind_;
    int number_;
    int32_t record_;
    int day_;
};

// The events of the month, ordered by day. A person counts with a valid birth date that
// has a day, born in the month in or before the year and not dead before the year; a
// family with a valid marriage date that has a day, in the month, 25, 50 or 75 years
// back. A birthday or wedding day of 29 February falls on the 28th in other years.
std::vector<std::unique_ptr<tcalevent>> MonthEvents(const Database& db, int32_t year, int month);

// A date text read in the current date format; month and day 0 when not given. Nothing
// for an empty or invalid text.
struct DateParts {
    int32_t year = 0;
    int month = 0;
    int day = 0;
};
std::optional<DateParts> ReadDateParts(std::string_view text);

// "Month-name year" as the calendar's heading.
std::string MonthHeading(int32_t year, int month);

}  // namespace kinreed
