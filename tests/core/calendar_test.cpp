/*
 * Tests date arithmetic across the change from the Julian to the Gregorian calendar, and what a
 * month's page shows: the grid of days, the birthdays and the wedding anniversaries. The date
 * format and the language texts are shared by the whole program, so the fixture sets them before
 * each test and resets them afterwards. A test may therefore switch the date format without
 * disturbing the next one.
 */
#include "check/calendarmonth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "check/daynumber.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

class CalendarTest : public ::testing::Test {
protected:
    // The whole profile is copied, so TearDown undoes whatever a test changes in it. Format 2 is
    // day-month-year with hyphens, the form of the date strings in most tests here.
    void SetUp() override {
        savedProfile_ = Profile();
        Profile().SetDateFormat(2);
        Profile().SetOptionFlag(7, false);  // names without record numbers
        // Text 237 follows the number in an event's line; its leading space separates the two, as
        // in "50 years".
        SetLanguageTexts({{237, " years"}});
    }
    void TearDown() override {
        Profile() = savedProfile_;
        SetLanguageTexts({});
    }

    // Keeps the order MonthEvents returns, so a comparison with a list checks the sorting as well
    // as the wording.
    std::vector<std::string> EventTexts(int32_t year, int month) {
        std::vector<std::string> texts;
        for (const auto& event : MonthEvents(db, year, month)) texts.push_back(event->Text());
        return texts;
    }

    Database db;

private:
    tprofile savedProfile_;
};

// The 4th of October 1582 is followed directly by the 15th, so they are one day apart. The count
// runs from the first date to the second and is negative when the second is earlier.
TEST_F(CalendarTest, TheTenDaysDroppedIn1582AreNotCounted) {
    EXPECT_EQ(DaysBetween("04-10-1582", "15-10-1582"), 1);
    EXPECT_EQ(DaysBetween("15-10-1582", "04-10-1582"), -1);
    // 2000 is divisible by 400 and has a leap day; 1900 is a century year without one.
    EXPECT_EQ(DaysBetween("01-01-2000", "01-01-2001"), 366);
    EXPECT_EQ(DaysBetween("01-01-1900", "01-01-1901"), 365);
    // The span starts after February 1500, so that year's leap day falls outside it.
    EXPECT_EQ(DaysBetween("01-03-1500", "01-03-1501"), 365);
    EXPECT_EQ(DaysBetween("01-02-1500", "01-03-1500"), 29);  // a Julian leap year
    EXPECT_EQ(DateAfterDays("04-10-1582", 1), "15-10-1582");
    EXPECT_EQ(DateAfterDays("15-10-1582", -1), "04-10-1582");
}

TEST_F(CalendarTest, AMissingMonthOrDayCountsAsTheFirst) {
    EXPECT_EQ(DaysBetween("1900", "01-01-1900"), 0);
    EXPECT_EQ(DaysBetween("05-1900", "01-05-1900"), 0);
    // An empty date, a day the month does not have, unreadable text and a result before the year 1
    // all give no value.
    EXPECT_FALSE(DaysBetween("", "01-01-1900"));
    EXPECT_FALSE(DaysBetween("31-04-1900", "01-01-1900"));
    EXPECT_FALSE(DateAfterDays("nonsense", 3));
    EXPECT_FALSE(DateAfterDays("01-01-0001", -1000));
}

// Converts each date to its number and back, and checks that the number grows by exactly one from
// day to day within a month. The step from a month's last day to the next month is not compared.
TEST_F(CalendarTest, EveryDayNumberGivesBackItsDate) {
    for (int32_t year : {1, 4, 100, 1500, 1582, 1583, 1600, 1700, 1900, 2000, 2026}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                // The 5th to the 14th do not exist in this month, so there is no date to convert.
                if (year == 1582 && month == 10 && day > 4 && day < 15) continue;
                const int64_t n = DayNumberOf(year, month, day);
                EXPECT_EQ(DateOfDay(n), (CalendarDate{year, month, day})) << year << "-" << month << "-" << day;
                const int nextDay = year == 1582 && month == 10 && day == 4 ? 15 : day + 1;
                if (nextDay <= DaysInMonth(year, month)) {
                    EXPECT_EQ(DayNumberOf(year, month, nextDay), n + 1);
                }
            }
        }
    }
}

// Each case is checked both ways: adding the days to the start gives the result, and counting from
// start to result gives the days.
TEST_F(CalendarTest, DateArithmeticWorksInEveryDateFormat) {
    struct Case {
        int format;
        std::string start;
        int64_t days;
        std::string result;
    };
    // The last case spans a century: 100 years of 365 days make 36500, and the leap years 1804 to
    // 1896 add 24, which gives 36524. Format 1 spells the month out, so its strings are built with
    // MonthName.
    const std::vector<Case> cases = {
        {0, "2000-02-28", 1, "2000-02-29"}, {1, "28 " + MonthName(2) + " 1900", 1, "01 " + MonthName(3) + " 1900"},
        {2, "31-12-1999", 1, "01-01-2000"}, {3, "01/03/2004", -1, "29/02/2004"},
        {4, "01011900", 365, "01011901"},   {5, "12-31-1999", 1, "01-01-2000"},
        {6, "03/01/2001", -1, "02/28/2001"}, {7, "10011900", 5, "10061900"},
        {8, "15.10.1582", -1, "04.10.1582"}, {9, "18000101", 36524, "19000101"},
    };
    for (const Case& c : cases) {
        Profile().SetDateFormat(c.format);
        EXPECT_EQ(DateAfterDays(c.start, c.days), c.result) << "format " << c.format;
        EXPECT_EQ(DaysBetween(c.start, c.result), c.days) << "format " << c.format;
    }
}

// 1700 falls under the Gregorian rule and is no leap year; 1500 falls under the Julian rule, where
// every fourth year is one.
TEST_F(CalendarTest, MonthGridsFollowTheLeapYearsOfBothCalendars) {
    EXPECT_EQ(GridOfMonth(1700, 2).days, 28);
    EXPECT_EQ(GridOfMonth(1500, 2).days, 29);
    EXPECT_EQ(GridOfMonth(2000, 2).days, 29);
    EXPECT_EQ(GridOfMonth(1900, 2).days, 28);
    // 1 December 2026 is a Tuesday, 1 February 2026 a Sunday: the weeks start on Monday.
    EXPECT_EQ(GridOfMonth(2026, 12).firstCell, 1);
    EXPECT_EQ(GridOfMonth(2026, 2).firstCell, 6);
    // With the first day in cell 1, cell n holds day n. Cells before the 1st and after the 31st
    // answer 0.
    const MonthGrid grid = GridOfMonth(2026, 12);
    EXPECT_EQ(grid.DayInCell(0), 0);
    EXPECT_EQ(grid.DayInCell(1), 1);
    EXPECT_EQ(grid.DayInCell(31), 31);
    EXPECT_EQ(grid.DayInCell(32), 0);
}

TEST_F(CalendarTest, BirthdaysAndWeddingAnniversariesOfTheMonth) {
    NewPerson(db, "Ann", "Berg", false, "10-05-1900");
    NewPerson(db, "Bo", "Berg", true, "01-05-1900");
    NewPerson(db, "Cy", "Berg", true, "20-05-1950", "1999");   // dead before 2000
    NewPerson(db, "Di", "Berg", true, "20-05-1950", "2000");   // dies in the year: still shown
    NewPerson(db, "Ed", "Berg", true, "05-2000");              // no day
    NewPerson(db, "Fy", "Berg", true, "1900");                 // no month
    NewPerson(db, "Gu", "Berg", true, "12-05-2001");           // born after the year
    NewPerson(db, "Hi", "Berg", true, "12-05-1870");           // 130: too old
    NewPerson(db, "Ix", "Berg", true, "01-05-2000");           // born on the 1st of the month
    tperson& husband = NewPerson(db, "Jo", "Dahl", true);
    tperson& wife = NewPerson(db, "Kim", "Dahl", false);
    NewFamily(db, &husband, &wife).Events[kMarriage].Date.Set("17-05-1950");
    tperson& other = NewPerson(db, "Lu", "Eng", true);
    // Married a year after the Dahls: 49 years in 2000 is not listed, 50 in 2001 is. With no wife
    // recorded, the line ends after the slash.
    NewFamily(db, &other, nullptr).Events[kMarriage].Date.Set("17-05-1951");

    EXPECT_EQ(EventTexts(2000, 5), (std::vector<std::string>{
                                       " 1. 100 years  Bo Berg",
                                       " 1. 0 years  Ix Berg",
                                       "10. 100 years  Ann Berg",
                                       "17. 50 years  Jo Dahl / Kim Dahl",
                                       "20. 50 years  Di Berg",
                                   }));
    const auto events = MonthEvents(db, 2000, 5);
    // The indexes follow the list above: 3 is the Dahls' wedding on the 17th, 0 is Bo's birthday.
    EXPECT_EQ(events[3]->Kind(), tcalevent::kWeddingAnniversary);
    EXPECT_EQ(events[3]->Number(), 50);
    EXPECT_EQ(events[0]->Kind(), tcalevent::kBirthday);
    // June has nothing; a year on, the wedding is 51 years back and the other couple's 50.
    EXPECT_TRUE(EventTexts(2000, 6).empty());
    const auto nextYear = EventTexts(2001, 5);
    EXPECT_EQ(std::count_if(nextYear.begin(), nextYear.end(),
                            [](const std::string& t) { return t.find("Dahl") != std::string::npos; }),
              0);
    EXPECT_NE(std::find(nextYear.begin(), nextYear.end(), "17. 50 years  Lu Eng / "), nextYear.end());
}

// Born on 29 February 1904, the person is shown on the 29th with 100 years in 2004. In 2005 the
// day moves to the 28th with 101 years, and March stays empty.
TEST_F(CalendarTest, TheTwentyNinthOfFebruaryIsKeptOnTheTwentyEighthInOtherYears) {
    NewPerson(db, "Leap", "Day", true, "29-02-1904");
    const auto leap = MonthEvents(db, 2004, 2);
    // Stops the test here if the list is empty, since the next lines read its first element.
    ASSERT_EQ(leap.size(), 1u);
    EXPECT_EQ(leap[0]->Day(), 29);
    EXPECT_EQ(leap[0]->Number(), 100);
    const auto common = MonthEvents(db, 2005, 2);
    ASSERT_EQ(common.size(), 1u);
    EXPECT_EQ(common[0]->Day(), 28);
    EXPECT_EQ(common[0]->Number(), 101);
    EXPECT_TRUE(MonthEvents(db, 2005, 3).empty());
}

}  // namespace
}  // namespace kinreed
