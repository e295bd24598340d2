/*
 * Checks the charts counted from a small database: which classes appear, what each series holds,
 * and how titles and axes are worded. Each test adds persons and families, picks the persons to
 * count with ChooseStatisticPersons, hands them to CountStatistic and reads the chart through
 * Labels and Series. The profile and the language texts are shared by the whole program, so the
 * fixture sets them before each test and puts them back afterwards.
 */
#include "check/statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "check/statisticpersons.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Dates in DD-MM-YYYY; the texts the titles and axes are made of.
class StatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy must be taken before the date format is changed, or TearDown would restore the
        // changed profile.
        savedProfile_ = Profile();
        // With this format 03-02-1900 is the third of February, which the month tests rely on.
        Profile().SetDateFormat(2);
        SetLanguageTexts({{96, "Number of children per family"},
                          {97, "Age at death"},
                          {100, " - all persons"},
                          {101, " - ancestors of "},
                          {193, "Men"},
                          {194, "Women"},
                          {195, "By decade of birth"},
                          {246, "Percent"},
                          {1270, "Count"}});
    }
    // Both are program-wide, so leaving them set would let one test's format and texts leak into
    // the next.
    void TearDown() override {
        Profile() = savedProfile_;
        SetLanguageTexts({});
    }

    // Chosen anew at each call, so persons added between two counts are included in the second.
    std::vector<int32_t> All() { return ChooseStatisticPersons(db, PersonChoice::All, nullptr, false, Profile()); }
    // The result is empty when nothing could be counted, so tests assert it before looking inside.
    std::optional<StatisticChart> Count(int kind, bool byBirth = false, bool percentages = false) {
        return CountStatistic(db, {kind, PersonChoice::All, byBirth, percentages}, All());
    }
    static std::vector<std::string> Labels(const StatisticChart& chart) {
        std::vector<std::string> labels;
        for (const StatisticClass& c : chart.classes) labels.push_back(c.label);
        return labels;
    }
    // Series 0 holds the men and series 1 the women where a chart is split by sex; otherwise only
    // series 0 is read.
    static std::vector<int64_t> Series(const StatisticChart& chart, int s) {
        std::vector<int64_t> values;
        for (const StatisticClass& c : chart.classes) values.push_back(c.values[static_cast<size_t>(s)]);
        return values;
    }
    // A couple with `children` children.
    void Couple(int children, const std::string& married = {}) {
        // Persons are numbered in the order they are made: husband, wife, then the children.
        // Couple(0) thus uses two numbers and one family, which tests that fetch records by number
        // depend on.
        tperson& husband = NewPerson(db, "H", "X", true);
        tperson& wife = NewPerson(db, "W", "X", false);
        tfamily& family = NewFamily(db, &husband, &wife);
        for (int i = 0; i < children; ++i) {
            tperson& child = NewPerson(db, "C", "X", i % 2 == 0);
            // The children are made after the family, so both sides of the link are written here
            // by hand: the slot in the family and the parent family in the child. The count is set
            // once the slots are filled.
            family.Ints[kFirstChild + i] = child.ID();
            child.SetInt(kPersonParentFamily, family.ID());
        }
        family.Ints[kChildCount] = children;
        family.Events[kMarriage].Date.Set(married);
    }

    Database db;

private:
    tprofile savedProfile_;
};

TEST_F(StatisticsTest, ChildrenPerFamilyKeepsOnlyTheClassesBetweenTheFirstAndLastCounted) {
    Couple(2);
    Couple(3);
    Couple(3);
    Couple(2);
    Couple(2);
    const auto chart = Count(kChildrenPerFamily);
    ASSERT_TRUE(chart);
    // Three couples have 2 children and two have 3. The classes below 2 and above 3 are empty at
    // the ends and fall away.
    EXPECT_EQ(Labels(*chart), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(Series(*chart, 0), (std::vector<int64_t>{3, 2}));
    EXPECT_EQ(chart->total, 5);
    EXPECT_FALSE(chart->secondSeries);
    EXPECT_FALSE(chart->labelsTurned);
    EXPECT_EQ(chart->title, "Number of children per family");
    EXPECT_EQ(chart->valueAxisTitle, "Count");
}

TEST_F(StatisticsTest, ChildrenAboveTenShareTheLastClassAndEmptyClassesInsideStay) {
    Couple(9);
    Couple(11);
    Couple(14);
    const auto chart = Count(kChildrenPerFamily);
    ASSERT_TRUE(chart);
    // 11 and 14 children both fall in the last class, giving 2. Nobody has 10, but that class lies
    // between two counted ones and stays with 0.
    EXPECT_EQ(Labels(*chart), (std::vector<std::string>{"9", "10", "11>"}));
    EXPECT_EQ(Series(*chart, 0), (std::vector<int64_t>{1, 0, 2}));
}

TEST_F(StatisticsTest, AgesAtDeathByFiveYearsAndSexWithTheOldestTogether) {
    NewPerson(db, "A", "X", true, "01-01-1800", "01-06-1897");   // 97
    NewPerson(db, "B", "X", false, "01-01-1800", "01-06-1902");  // 102
    NewPerson(db, "C", "X", true, "10-05-1900", "09-05-1985");   // 84: a day short of 85
    NewPerson(db, "D", "X", false, "10-05-1900", "10-05-1985");  // 85
    NewPerson(db, "E", "X", true, "1900");                       // no death: not counted
    NewPerson(db, "F", "X", false, "", "1950");                  // no birth: not counted
    const auto chart = Count(kAgeAtDeathStatistic);
    ASSERT_TRUE(chart);
    // The youngest death is at 84, so the classes begin at 80. Ages 97 and 102 share the open last
    // class, and 90-94 stays although it is empty.
    EXPECT_EQ(Labels(*chart), (std::vector<std::string>{"80-84", "85-89", "90-94", "95 >"}));
    // The men died at 84 and 97, the women at 85 and 102, so the one day separating 84 from 85
    // decides between the first two classes.
    EXPECT_EQ(Series(*chart, 0), (std::vector<int64_t>{1, 0, 0, 1}));
    EXPECT_EQ(Series(*chart, 1), (std::vector<int64_t>{0, 1, 0, 1}));
    EXPECT_TRUE(chart->secondSeries);
    EXPECT_TRUE(chart->legend);
    EXPECT_TRUE(chart->labelsTurned);
    EXPECT_EQ(chart->seriesTitles[0], "Men");
    EXPECT_EQ(chart->title, "Age at death - all persons");
}

TEST_F(StatisticsTest, PercentagesAreRoundedSharesOfTheTotal) {
    NewPerson(db, "A", "X", true, "03-01-1900");
    NewPerson(db, "B", "X", true, "03-02-1900");
    NewPerson(db, "C", "X", true, "03-03-1900");
    auto chart = Count(kBirthMonthStatistic, false, true);
    ASSERT_TRUE(chart);
    // One of three is 33.3 percent, shown as 33. The shares then add up to 99, and the total still
    // holds the number of persons, not the percentages.
    EXPECT_EQ(Series(*chart, 0), (std::vector<int64_t>{33, 33, 33}));
    EXPECT_EQ(chart->valueAxisTitle, "Percent");
    EXPECT_EQ(chart->total, 3);

    NewPerson(db, "D", "X", true, "17-03-1901");
    NewPerson(db, "E", "X", true, "1901");  // no month: not counted
    chart = Count(kBirthMonthStatistic, false, true);
    ASSERT_TRUE(chart);
    // March now has two of the four counted births, so 50. Had the birth with only a year been
    // counted, the shares would be 20, 20 and 40.
    EXPECT_EQ(Series(*chart, 0), (std::vector<int64_t>{25, 25, 50}));
}

TEST_F(StatisticsTest, MonthsAreLabelledWithTheMonthNames) {
    NewPerson(db, "A", "X", true, "", "03-02-1900");
    NewPerson(db, "B", "X", true, "", "03-04-1900");
    NewPerson(db, "C", "X", false, "", "31-04-1900");  // not a date
    const auto chart = Count(kDeathMonthStatistic);
    ASSERT_TRUE(chart);
    // No one died in March, yet it stays between February and April. If 31 April were accepted,
    // April would show 2 instead of 1.
    EXPECT_EQ(Labels(*chart), (std::vector<std::string>{MonthName(2), MonthName(3), MonthName(4)}));
    EXPECT_EQ(Series(*chart, 0), (std::vector<int64_t>{1, 0, 1}));
}

TEST_F(StatisticsTest, ByDecadeOfBirthShowsTheAverageAgeOfEachDecade) {
    NewPerson(db, "A", "X", true, "1901", "1950");   // 49
    NewPerson(db, "B", "X", false, "1905", "1975");  // 70
    NewPerson(db, "C", "X", true, "1923", "1990");   // 67
    NewPerson(db, "D", "X", true, "1935");           // widens the decades, counts nothing
    // Percentages are asked for on purpose: averages are not shares of a total, so the chart must
    // come back with them switched off.
    const auto chart = Count(kAgeAtDeathStatistic, true, true);
    ASSERT_TRUE(chart);
    // The 1910s stay with 0 because they lie between decades that have ages. The 1930s hold only a
    // person without a death and drop off the end.
    EXPECT_EQ(Labels(*chart), (std::vector<std::string>{"1900-1909", "1910-1919", "1920-1929"}));
    // The first average is 119 / 2 = 59.5 and comes out as 59.
    EXPECT_EQ(Series(*chart, 0), (std::vector<int64_t>{59, 0, 67}));  // (49 + 70) / 2
    EXPECT_FALSE(chart->percentages);
    EXPECT_FALSE(chart->secondSeries);
    EXPECT_EQ(chart->title, "Age at death - all persons By decade of birth");
}

TEST_F(StatisticsTest, AgesAtMarriageAndAtTheFirstAndLastChild) {
    tperson& father = NewPerson(db, "F", "X", true, "01-01-1900");
    tperson& mother = NewPerson(db, "M", "X", false, "01-01-1905");
    tperson& first = NewPerson(db, "A", "X", true, "01-06-1926");
    tperson& last = NewPerson(db, "B", "X", true, "01-06-1941");
    // The births lie fifteen years apart, so the first and the last child put each parent in
    // different classes and cannot be mistaken for one another.
    tfamily& family = NewFamily(db, &father, &mother, {&first, &last});
    family.Events[kMarriage].Date.Set("01-01-1925");

    auto chart = Count(kAgeAtFirstMarriageStatistic);
    ASSERT_TRUE(chart);
    // Men and women share one row of classes. A class stays when either has a count in it, which
    // leaves a 0 for the other.
    EXPECT_EQ(Labels(*chart), (std::vector<std::string>{"20-24", "25-29"}));
    EXPECT_EQ(Series(*chart, 0), (std::vector<int64_t>{0, 1}));  // he married at 25
    EXPECT_EQ(Series(*chart, 1), (std::vector<int64_t>{1, 0}));  // she at 20

    chart = Count(kAgeAtFirstChildStatistic);
    ASSERT_TRUE(chart);
    EXPECT_EQ(Labels(*chart), (std::vector<std::string>{"20-24", "25-29"}));
    EXPECT_EQ(Series(*chart, 0), (std::vector<int64_t>{0, 1}));  // 26
    EXPECT_EQ(Series(*chart, 1), (std::vector<int64_t>{1, 0}));  // 21

    chart = Count(kAgeAtLastChildStatistic);
    ASSERT_TRUE(chart);
    EXPECT_EQ(Labels(*chart), (std::vector<std::string>{"35-39", "40-44"}));
    EXPECT_EQ(Series(*chart, 0), (std::vector<int64_t>{0, 1}));  // 41
    EXPECT_EQ(Series(*chart, 1), (std::vector<int64_t>{1, 0}));  // 36
}

TEST_F(StatisticsTest, MarriageLengthsInTwoYearClassesUpTo99) {
    Couple(0, "1900");
    db.Family(1)->EndDate.Set("1925");  // 25
    Couple(0, "1950");
    // Persons 3 and 4 are the second couple, as each childless couple before takes two numbers.
    // Without an end date the marriage runs until the first of the two deaths.
    db.Person(3)->Events[kDeath].Date.Set("1960");
    db.Person(4)->Events[kDeath].Date.Set("1955");  // the earlier death: 5
    Couple(0, "1800");
    db.Family(3)->EndDate.Set("1900");  // 100: beyond the classes
    Couple(0, "1990");                  // still married: unknown
    const auto chart = Count(kMarriageLengthStatistic);
    ASSERT_TRUE(chart);
    const std::vector<std::string> labels = Labels(*chart);
    // Lengths 5 and 25 fall in 4-5 and 24-25. Steps of two years from 4 to 24 make (24 - 4) / 2 +
    // 1 = 11 classes, the nine empty ones between them included.
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels.front(), "4-5");
    EXPECT_EQ(labels.back(), "24-25");
    // The marriage of 100 years and the one without an end are left out of the total as well as of
    // the classes.
    EXPECT_EQ(chart->total, 2);
}

TEST_F(StatisticsTest, NothingCountedGivesNoChart) {
    NewPerson(db, "A", "X", true, "1900");
    // The one person has a birth but neither a death nor a family, so none of the three kinds
    // finds anything and no chart is returned, rather than one without classes.
    EXPECT_FALSE(Count(kAgeAtDeathStatistic));
    EXPECT_FALSE(Count(kChildrenPerFamily));
    EXPECT_FALSE(Count(kLifeLinesStatistic));
}

TEST_F(StatisticsTest, AncestorsAreCountedWithTheFilterAndTitledWithTheStartPerson) {
    tperson& grandfather = NewPerson(db, "G", "X", true, "1800", "1870");
    tperson& grandmother = NewPerson(db, "H", "X", false, "1805", "1890");
    tperson& father = NewPerson(db, "F", "X", true, "1830", "1899");
    tperson& child = NewPerson(db, "C", "X", true, "1860", "1861");
    NewPerson(db, "Other", "Y", true, "1700", "1790");
    NewFamily(db, &grandfather, &grandmother, {&father});
    // The father has no wife on record, so the child's line has three ancestors, not four.
    NewFamily(db, &father, nullptr, {&child});
    const std::vector<int32_t> ancestors = ChooseStatisticPersons(db, PersonChoice::Ancestors, &child, false, Profile());
    EXPECT_EQ(ancestors.size(), 4u);  // the child itself and its three ancestors
    // The start person is handed over again because the title names it; the numbers come from the
    // list alone.
    const auto chart = CountStatistic(db, {kAgeAtDeathStatistic, PersonChoice::Ancestors}, ancestors, &child);
    ASSERT_TRUE(chart);
    // All four have birth and death years, giving ages 70, 85, 69 and 1. The unrelated person who
    // reached 90 would raise the total to 5.
    EXPECT_EQ(chart->total, 4);
    EXPECT_EQ(chart->title, "Age at death - ancestors of C X");
    // Descendants without a start person give an empty list.
    EXPECT_TRUE(ChooseStatisticPersons(db, PersonChoice::Descendants, nullptr, false, Profile()).empty());
}

}  // namespace
}  // namespace kinreed
