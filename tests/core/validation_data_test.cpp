// The data validation: each check finds what it looks for and nothing else, records are
// repaired before they are checked, the problems come in the order found, the report
// lines that name them, and the settings the window keeps in the profile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/langtext.h"
#include "app/profile.h"
#include "check/datachecks.h"
#include "check/datachecksettings.h"
#include "check/problemreport.h"
#include "data/familyops.h"
#include "person_fixture.h"
#include "test_database.h"

namespace kinreed {

// Found by the printer of the test's expectations through the type's own namespace.
inline void PrintTo(const ValidationProblem& p, std::ostream* os) {
    *os << (p.IsPerson ? "person " : "family ") << p.Record << " code " << p.Code << " number " << p.Number;
}

namespace test {
namespace {

// The lookup in Validate knows every picture number but this one, so the 7 used in the cases
// counts as known.
constexpr int32_t kUnknownPicture = 8;

ValidationProblem PersonProblem(int32_t record, int code, int number = 0) { return {record, true, code, number}; }
ValidationProblem FamilyProblem(int32_t record, int code) { return {record, false, code, 0}; }

// 100 bounds the age and 50 the age at the last child; the two 15s are the lower limits for the
// first marriage and the first child.
DataCheckSettings Limits(DataCheckSettings settings) {
    settings.Limits = {100, 15, 15, 50};
    return settings;
}

DataCheckSettings Only(DataCheck check) {
    DataCheckSettings settings;
    settings.Checks[check] = true;
    return Limits(settings);
}

DataCheckSettings AllChecks() {
    DataCheckSettings settings;
    settings.Checks.fill(true);
    return Limits(settings);
}

std::vector<ValidationProblem> Validate(Database& db, const DataCheckSettings& settings) {
    return ValidateData(db, settings, [](int32_t ref) { return ref != kUnknownPicture; });
}

tfamily& Married(Database& db, tperson& husband, tperson& wife, const char* date) {
    tfamily& family = NewFamily(db, &husband, &wife);
    family.Events[kMarriage].Date.Set(date);
    return family;
}

// A woman born 1900, person 1 of the database, with children born in the given years, in that order.
tfamily& Mother(Database& db, std::initializer_list<const char*> births) {
    tfamily& family = NewFamily(db, nullptr, &NewPerson(db, "Mette", "Holt", false, "1900"));
    for (const char* born : births) {
        tperson& child = NewPerson(db, "Child", "Holt", true, born);
        // ChildCount() is the index of the first free slot, so the child goes in before the count
        // is raised.
        family.Ints[kFirstChild + family.ChildCount()] = child.ID();
        family.Ints[kChildCount] = family.ChildCount() + 1;
        // The link is kept on both sides: the family lists the child and the child names the
        // family. ValidateData repairs records first, so a one-sided link could be changed before
        // the check under test sees it.
        child.SetInt(kPersonParentFamily, family.ID());
    }
    return family;
}

class DataValidationTest : public PersonFixture {};

// Every case builds its own database, so record numbers start at 1 again, and runs with a single
// check switched on. The whole list is compared in order, so the records that should pass are
// tested too: one extra problem fails the case.
TEST_F(DataValidationTest, EachCheckFindsWhatItLooksForAndNothingElse) {
    const struct {
        const char* what;
        DataCheck check;
        std::function<void(Database&)> build;
        std::vector<ValidationProblem> expected;
    } cases[] = {
        {"invalid dates; a ? is no error", kCheckDates,
         [](Database& db) {
             // The codes tell the events apart: birth 1, christening 2 and burial 4, while the
             // death date "?" adds nothing. The christening on 31-02 shows that the day is tested
             // against its month.
             tperson& p = NewPerson(db, "Ib", "Lund", true, "32-13-1900", "?");
             p.Events[kChristening].Date.Set("31-02-1900");
             p.Events[kBurial].Date.Set("xx");
             NewPerson(db, "Bo", "Lund", true, "03-05-1900", "1950");
         },
         {PersonProblem(1, 1), PersonProblem(1, 2), PersonProblem(1, 4)}},
        {"events out of order; equal dates and gaps are in order", kCheckEventOrder,
         [](Database& db) {
             NewPerson(db, "Ib", "Lund", true, "1900", "1890");
             tperson& p = NewPerson(db, "Bo", "Lund", true, "1900", "1950");
             p.Events[kChristening].Date.Set("1900");
             p.Events[kBurial].Date.Set("1950");
             tperson& q = NewPerson(db, "Al", "Lund", true, "1900");
             // Christening and death are empty, so the birth in 1900 is compared straight with the
             // burial in 1899.
             q.Events[kBurial].Date.Set("1899");
         },
         {PersonProblem(1, 5), PersonProblem(3, 5)}},
        {"age above the limit", kCheckAge,
         [](Database& db) {
             NewPerson(db, "Ib", "Lund", true, "1900", "2010");
             NewPerson(db, "Bo", "Lund", true, "1900", "1990");
             // For a living person the age runs to a present year instead of a death date; the
             // expected 224 places that year at 1800 + 224 = 2024.
             NewPerson(db, "Al", "Lund", true, "1800").SetInt(kPersonLiving, 1);
             NewPerson(db, "Uf", "Lund", true, "1800");  // not living and no death date: no age
         },
         {PersonProblem(1, 6, 110), PersonProblem(3, 6, 224)}},
        {"marriages out of order, an equal date too", kCheckMarriageOrder,
         [](Database& db) {
             tperson& ib = NewPerson(db, "Ib", "Lund", true);
             Married(db, ib, NewPerson(db, "Eva", "Dal", false), "1930");
             Married(db, ib, NewPerson(db, "Ane", "Dal", false), "1925");
             tperson& bo = NewPerson(db, "Bo", "Lund", true);
             Married(db, bo, NewPerson(db, "Liv", "Dal", false), "1925");
             // The undated marriage between 1925 and 1930 is passed over and does not break the
             // order.
             Married(db, bo, NewPerson(db, "Mia", "Dal", false), "");
             Married(db, bo, NewPerson(db, "Sif", "Dal", false), "1930");
             // Persons are numbered as they are made: Ib is 1 with wives 2 and 3, Bo is 4 with
             // wives 5 to 7, so Al is 8. His two equal years count as out of order, unlike equal
             // years among a person's own events.
             tperson& al = NewPerson(db, "Al", "Lund", true);
             Married(db, al, NewPerson(db, "Tea", "Dal", false), "1930");
             Married(db, al, NewPerson(db, "Una", "Dal", false), "1930");
         },
         {PersonProblem(1, 7), PersonProblem(8, 7)}},
        {"a picture the library does not know, once a person", kCheckPersonPictures,
         [](Database& db) {
             NewPerson(db, "Ib", "Lund", true).Refs = {7, kUnknownPicture, kUnknownPicture};
             NewPerson(db, "Bo", "Lund", true).Refs = {7};
         },
         {PersonProblem(1, 12)}},
        {"no relatives at all", kCheckIsolated,
         [](Database& db) {
             NewPerson(db, "Ib", "Lund", true);
             // Naming person 1 as adoptive mother is enough of a relative for Bo, but the link
             // does not count for person 1, who is still reported.
             NewPerson(db, "Bo", "Lund", true).SetInt(kPersonAdoptiveMother, 1);
             NewFamily(db, &NewPerson(db, "Al", "Lund", true), &NewPerson(db, "Eva", "Lund", false));
         },
         {PersonProblem(1, 8)}},
        {"young at the first marriage", kCheckFirstMarriage,
         [](Database& db) {
             // Ib marries at 1912 - 1900 = 12, under the limit of 15; Eva is 22 and is not
             // reported.
             tperson& ib = NewPerson(db, "Ib", "Lund", true, "1900");
             Married(db, ib, NewPerson(db, "Eva", "Dal", false, "1890"), "1912");
         },
         {PersonProblem(1, 9, 12)}},
        {"young at the first child", kCheckFirstChild, [](Database& db) { Mother(db, {"1913", "1920"}); },
         {PersonProblem(1, 10, 13)}},
        {"old at the last child", kCheckLastChild, [](Database& db) { Mother(db, {"1925", "1955"}); },
         {PersonProblem(1, 11, 55)}},
        {"a family picture the library does not know", kCheckFamilyPictures,
         [](Database& db) {
             // C++ does not fix which of the two NewPerson calls runs first, so the persons'
             // numbers are uncertain here; the expected problem names the family, whose number is
             // certain.
             Married(db, NewPerson(db, "Ib", "Lund", true), NewPerson(db, "Eva", "Dal", false), "").Refs = {
                 kUnknownPicture};
             Married(db, NewPerson(db, "Bo", "Lund", true), NewPerson(db, "Liv", "Dal", false), "").Refs = {7};
         },
         {FamilyProblem(1, 2)}},
        {"invalid marriage dates, an end before the beginning; an open end is none", kCheckFamilyDates,
         [](Database& db) {
             // Family dates have codes of their own: 3 for the marriage, 4 for the end, and 5 for
             // an end before the marriage, as with 1930 and 1920 in the second family.
             Married(db, NewPerson(db, "Ib", "Lund", true), NewPerson(db, "Eva", "Dal", false), "45-01-1900")
                 .EndDate.Set("xx");
             Married(db, NewPerson(db, "Bo", "Lund", true), NewPerson(db, "Liv", "Dal", false), "1930")
                 .EndDate.Set("1920");
             Married(db, NewPerson(db, "Al", "Lund", true), NewPerson(db, "Mia", "Dal", false), "1930");
             Married(db, NewPerson(db, "Uf", "Lund", true), NewPerson(db, "Sif", "Dal", false), "1930?")
                 .EndDate.Set("?");
         },
         {FamilyProblem(1, 3), FamilyProblem(1, 4), FamilyProblem(2, 5)}},
        {"children out of birth order; undated ones are skipped", kCheckChildrenOrder,
         [](Database& db) {
             // The empty date does not hide the step back: 1902 is compared with 1905, the last
             // date before it. In the second family the two equal years are in order, as twins
             // would be.
             Mother(db, {"1905", "", "1902"});
             Mother(db, {"1902", "", "1905", "1905"});
         },
         {FamilyProblem(1, 6)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Database local;
        c.build(local);
        EXPECT_EQ(Validate(local, Only(c.check)), c.expected);
    }
}

TEST_F(DataValidationTest, AWomanBornIn1900WithHerLastChildIn1955IsOldAtTheLastChild) {
    Mother(db, {"1925", "1955"});
    // All checks run on the data of the last-child case. She is 25 at the first child and the
    // children are in order, so what is left to report is 1955 - 1900 = 55 against the limit of
    // 50.
    const auto problems = Validate(db, AllChecks());
    EXPECT_EQ(problems, (std::vector<ValidationProblem>{PersonProblem(1, 11, 55)}));
}

// Person 1 has two problems in the order of the checks: the christening in 1899 before the birth,
// then 2010 - 1900 = 110 years. Person 2's birth date and the isolated person 3 follow. The family
// comes last, although it was made before person 3.
TEST_F(DataValidationTest, ProblemsComeInTheOrderOfPersonsChecksAndThenFamilies) {
    tperson& ib = NewPerson(db, "Ib", "Lund", true, "1900", "2010");
    ib.Events[kChristening].Date.Set("1899");
    Married(db, ib, NewPerson(db, "Eva", "Dal", false, "32-01-1901"), "1930").EndDate.Set("1920");
    NewPerson(db, "Bo", "Lund", true);
    EXPECT_EQ(Validate(db, AllChecks()),
              (std::vector<ValidationProblem>{PersonProblem(1, 5), PersonProblem(1, 6, 110), PersonProblem(2, 1),
                                              PersonProblem(3, 8), FamilyProblem(1, 5)}));
}

TEST_F(DataValidationTest, RecordsAreRepairedBeforeTheyAreChecked) {
    tperson& kari = NewPerson(db, "Kari", "Dal", false);
    tperson& ole = NewPerson(db, "Ole", "Dal", true);
    Married(db, kari, ole, "xx");  // exchanged
    tfamily& lone = Married(db, NewPerson(db, "Ida", "Moe", false), NewPerson(db, "Liv", "Moe", false), "yy");
    lone.Ints[kHusband] = 0;  // Ida is no spouse of it any more: an empty family
    // Cleared once the data is built, so that the true expected at the end has to come from the
    // repairs made during the validation.
    db.Modified = false;

    EXPECT_EQ(Validate(db, Only(kCheckFamilyDates)), std::vector<ValidationProblem>{FamilyProblem(1, 3)})
        << "the empty family was dissolved before its dates were looked at";
    EXPECT_EQ(db.Family(1)->Husband(), ole.ID());
    EXPECT_FALSE(db.Family(2)->InUse());
    EXPECT_TRUE(db.Modified);
}

TEST_F(DataValidationTest, ADatabaseWithoutDoubtsGivesNoProblem) {
    tperson& ib = NewPerson(db, "Ib", "Lund", true, "1900", "1970");
    Married(db, ib, NewPerson(db, "Eva", "Dal", false, "1902", "1980"), "1925");
    EXPECT_TRUE(Validate(db, AllChecks()).empty());
}

TEST_F(DataValidationTest, TheReportNamesEachRecordOnceBeforeItsProblems) {
    // Person codes 1, 5, 6 and 12 take texts 231, 235, 236 and 240; family codes 4 and 6 take 242
    // and 244. Text 237 follows the number of an age problem.
    SetLanguageTexts({{231, "Invalid birth date"}, {235, "Dates are not in order:"}, {236, "Age above the limit: "},
                      {237, " years"}, {240, "Picture not found"}, {242, "Invalid end date"}, {244, "Children out of order"}});
    tperson& ib = NewPerson(db, "Ib", "Lund", true, "1-1900", "1890");
    ib.Events[kBurial].Date.Set("1891");
    tfamily& family = Married(db, ib, NewPerson(db, "Eva", "Dal", false), "1920");
    family.EndDate.Set("zz");
    // The list is written by hand, not found by a validation: the report prints the number 103 as
    // given, although the dates hold no such age, and reads the dates it shows from the database.
    const std::vector<ValidationProblem> problems = {PersonProblem(1, 1), PersonProblem(1, 5), PersonProblem(1, 6, 103),
                                                     PersonProblem(2, 12), FamilyProblem(1, 4), FamilyProblem(1, 6)};
    std::vector<std::string> texts;
    std::vector<bool> headings;
    for (const ProblemReportLine& line : ProblemReportLines(db, problems)) {
        texts.push_back(line.Text());
        headings.push_back(line.Heading);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Ib Lund (1)", "Invalid birth date 1-1900", "Dates are not in order:",
                                               "1-1900  1890 1891", "Age above the limit: 103 years", "Eva Dal (2)",
                                               "Picture not found", "Ib Lund (1) / Eva Dal (2)",
                                               "Invalid end date zz", "Children out of order"}));
    EXPECT_EQ(headings, (std::vector<bool>{true, false, false, false, false, true, false, true, false, false}));
    // The four cells stand for birth, christening, death and burial. A missing date keeps its
    // empty cell, so the others stay in their columns, and this is what makes the two spaces in
    // the joined text above.
    EXPECT_EQ(ProblemReportLines(db, problems)[3].Cells, (std::vector<std::string>{"1-1900", "", "1890", "1891"}));
}

TEST_F(DataValidationTest, TheSettingsLiveInFlags11To22AndWords12To15) {
    tprofile profile;
    DataCheckSettings settings;
    // The two ticked checks sit at the ends of the flag range, 11 and 22; flag 12 shows that an
    // unticked one is stored as off.
    settings.Checks[kCheckDates] = true;
    settings.Checks[kCheckLastChild] = true;
    // The third limit differs from the second, so a swap of words 13 and 14 would show.
    settings.Limits = {100, 15, 16, 50};
    StoreDataCheckSettings(profile, settings);
    EXPECT_TRUE(profile.OptionFlag(11));
    EXPECT_FALSE(profile.OptionFlag(12));
    EXPECT_TRUE(profile.OptionFlag(22));
    EXPECT_EQ(profile.SettingWord(12), 100);
    EXPECT_EQ(profile.SettingWord(14), 16);
    EXPECT_EQ(profile.SettingWord(15), 50);
    const DataCheckSettings loaded = LoadDataCheckSettings(profile);
    EXPECT_EQ(loaded.Checks, settings.Checks);
    EXPECT_EQ(loaded.Limits, settings.Limits);
}

}  // namespace
}  // namespace test
}  // namespace kinreed
