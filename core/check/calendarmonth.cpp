/*
 * Works out the month grid and collects the anniversaries that fall in it. MonthEvents reads each
 * stored date with ReadDateParts, computes the number to show and creates tcalevent objects, then
 * sorts them by day. An event keeps a record number and a reference to the database, and looks the
 * name up when its text is needed, so the database must outlive the events.
 */
#include "check/calendarmonth.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/textutil.h"
#include "check/daynumber.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

constexpr int kYearsText = 237;
constexpr int kCoupleField = 5;
constexpr int kOldestAge = 120;
// The weekday remainder that belongs in column 0. A remainder of 5 gives cell 0, 4 gives cell 6
// and 0 gives cell 2.
constexpr int kFirstWeekdayShift = 5;
constexpr Rgb kCoupleColour = 0x0000FF;
constexpr std::array<int, 3> kAnniversaries = {25, 50, 75};

// The day the anniversary is kept on in this month: 29 February on the 28th when the year has none.
int DayKept(int day, const MonthGrid& grid) { return std::min(day, grid.days); }

}  // namespace

int MonthGrid::DayInCell(int cell) const {
    // With firstCell 2, cell 2 holds day 1, while cell 1 gives 0 and counts as empty.
    const int day = cell - firstCell + 1;
    return day >= 1 && day <= days ? day : 0;
}

MonthGrid GridOfMonth(int32_t year, int month) {
    MonthGrid grid;
    grid.year = year;
    // A month outside 1..12 becomes January, and MonthEvents takes its month from the grid to stay
    // in step with it.
    grid.month = month < 1 || month > 12 ? 1 : month;
    const int64_t weekday = DayNumberOf(year, grid.month, 1) % 7;
    grid.firstCell = static_cast<int>(weekday < kFirstWeekdayShift ? weekday + 7 - kFirstWeekdayShift
                                                                   : weekday - kFirstWeekdayShift);
    grid.days = DaysInMonth(year, grid.month);
    return grid;
}

tcalevent::tcalevent(const Database& db, int kind, int number, int32_t record, int day)
    : db_(db), kind_(kind), number_(number), record_(record), day_(day) {}

std::string tcalevent::Name() const {
    if (kind_ == kBirthday) {
        const tperson* person = db_.Person(record_);
        return person ? FullName(*person) : std::string();
    }
    const tfamily* family = db_.Family(record_);
    // A record that can no longer be found gives an empty name, leaving the day and number in the
    // text.
    return family ? FamilyFieldText(db_, *family, kCoupleField, false) : std::string();
}

std::string tcalevent::Text() const {
    char day[8];
    std::snprintf(day, sizeof day, "%2d.", day_);
    return std::string(day) + " " + IntText(number_) + LangText(kYearsText) + "  " + Name();
}

void tcalevent::Draw(Canvas& canvas, const CanvasRect& rect) const {
    CanvasFontSpec font = canvas.Font();
    font.colour = kind_ == kBirthday ? kBlack : kCoupleColour;
    canvas.SetFont(font);
    canvas.TextOutClipped(rect, rect.left + 2, rect.top, Text());
}

std::vector<std::unique_ptr<tcalevent>> MonthEvents(const Database& db, int32_t year, int month) {
    const MonthGrid grid = GridOfMonth(year, month);
    char firstDay[32];
    // Written year first and read with input format 0, then put out in the current date format, so
    // that YearsBetween gets both dates in the same form.
    std::snprintf(firstDay, sizeof firstDay, "%04d-%02d-01", static_cast<int>(year), grid.month);
    TDateRec first;
    first.InputFormat = 0;
    first.OutputFormat = static_cast<int16_t>(CurrentDateFormat());
    first.InputText = firstDay;
    const std::string firstDayText = ParseDate(first) ? first.OutputText : std::string();

    std::vector<std::unique_ptr<tcalevent>> events;
    for (const auto& slot : db.Persons) {
        if (!slot || !slot->InUse()) continue;
        const tperson& person = *slot;
        const std::string_view birthText = person.EventDate(kBirth).Text();
        const std::optional<DateParts> birth = ReadDateParts(birthText);
        // A missing day or month is 0 and fails here. A birth in the shown year itself still
        // counts.
        if (!birth || birth->month != grid.month || birth->day < 1 || birth->day > 31 || birth->year > year) continue;
        const std::optional<DateParts> death = ReadDateParts(person.EventDate(kDeath).Text());
        // A death in the shown year keeps the birthday, whichever month it was in; a death date
        // without a year does not exclude the person.
        if (death && death->year != 0 && death->year < year) continue;
        int age = YearsBetween(std::string(birthText), firstDayText);
        // The count runs to the 1st of the month, before most birthdays in it. For a birth on the
        // 15th, 49 becomes 50; for one on the 1st, 50 goes to 51 and back to 50.
        if (age > 0) ++age;
        if (birth->day == 1) --age;
        // Born on the 1st of this very month: the day of birth itself, age 0.
        age = std::max(age, 0);
        if (age > kOldestAge) continue;
        events.push_back(std::make_unique<tcalevent>(db, tcalevent::kBirthday, age, person.ID(), DayKept(birth->day, grid)));
    }
    for (const auto& slot : db.Families) {
        if (!slot || !slot->InUse()) continue;
        const std::optional<DateParts> married = ReadDateParts(slot->Events[kMarriage].Date.Text());
        if (!married || married->month != grid.month || married->day < 1 || married->day > 31) continue;
        const int32_t years = year - married->year;
        // A marriage later than the shown year gives a negative number, which is not in the list
        // either.
        if (std::find(kAnniversaries.begin(), kAnniversaries.end(), years) == kAnniversaries.end()) continue;
        events.push_back(std::make_unique<tcalevent>(db, tcalevent::kWeddingAnniversary, years, slot->ID(),
                                                     DayKept(married->day, grid)));
    }
    // A stable sort keeps birthdays before weddings on the same day, each group in record order.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a->Day() < b->Day(); });
    return events;
}

std::optional<DateParts> ReadDateParts(std::string_view text) {
    const TDateRec rec = DateFieldsOf(text);
    // A date value of 0 is taken as no usable date.
    if (rec.DateValue == 0) return std::nullopt;
    return DateParts{rec.Year, rec.Month, rec.Day};
}

std::string MonthHeading(int32_t year, int month) { return MonthName(month) + " " + IntText(year); }

}  // namespace kinreed
