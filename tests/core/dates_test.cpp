/*
 * Tests the date parser and the helpers built around it. A caller fills a TDateRec with an input
 * format, an output format and a text; ParseDate then puts the day, month, year, a sortable number
 * and the rewritten text into the same record. The later tests cover helpers that take their
 * format from the profile instead of a parameter. Month names, language texts and the profile's
 * format are global state that steers the results, so the fixture sets English words before each
 * test and resets all three afterwards.
 */
#include "app/dates.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/langtext.h"
#include "app/profile.h"
#include "app/textutil.h"

namespace kinreed {
namespace {

// Counted from 0, while months are numbered from 1, so the name of month m is at m - 1.
const std::array<const char*, 12> kEnglishMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Texts 1 to 12 are the month names and 13 to 15 the qualifiers for before, about and after. The
// parser looks the words up by these numbers, so the order matters.
std::vector<std::pair<int, std::string>> EnglishDateTexts() {
    std::vector<std::pair<int, std::string>> texts;
    for (int i = 0; i < 12; ++i) texts.emplace_back(1 + i, kEnglishMonths[i]);
    texts.emplace_back(13, "Bef");
    texts.emplace_back(14, "Abt");
    texts.emplace_back(15, "Aft");
    return texts;
}

// English month names and qualifiers; the profile's date format and the month
// table are put back afterwards.
class DatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedFormat_ = Profile().DateFormat();
        // The names have to be saved before LoadMonthNamesFromLanguage overwrites the table, and
        // that call in turn needs the English texts to be set already.
        for (int month = 1; month <= 12; ++month) savedMonths_[month - 1] = MonthName(month);
        SetLanguageTexts(EnglishDateTexts());
        LoadMonthNamesFromLanguage();
    }
    void TearDown() override {
        Profile().SetDateFormat(savedFormat_);
        // The names are put back one by one from the saved copy, not reloaded from the language
        // texts, which are left empty here.
        for (int month = 1; month <= 12; ++month) SetMonthName(month, savedMonths_[month - 1]);
        SetLanguageTexts({});
    }

    struct Parsed {
        bool valid;
        TDateRec rec;
    };
    // Runs one text through ParseDate and returns the verdict with the filled record. With
    // different formats it converts: input 2, output 6 turns "03-05-1900" into "05/03/1900". The
    // profile's format plays no part, since both formats are in the record.
    static Parsed Parse(int inputFormat, int outputFormat, const std::string& text) {
        TDateRec rec;
        rec.InputFormat = static_cast<int16_t>(inputFormat);
        rec.OutputFormat = static_cast<int16_t>(outputFormat);
        rec.InputText = text;
        bool valid = ParseDate(rec);
        return {valid, rec};
    }

private:
    int savedFormat_ = 0;
    std::array<std::string, 12> savedMonths_;
};

// One text with what the parser should make of it. For a rejected text the numbers are all 0 and
// the output is the input unchanged, so a caller can show the user what was typed.
struct ParseCase {
    int format;
    const char* input;
    bool valid;
    int day, month, year;
    // Year times 10000 plus month times 100 plus day, so that dates compare as plain numbers: 3
    // May 1900 is 19000503. A missing part counts as 0, which puts "05-1900" at 19000500, ahead of
    // the days of that month.
    int32_t value;
    const char* output;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << "format " << c.format << " \"" << c.input << "\""; }

class ParseDateCases : public DatesTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseDateCases, ReadsAndWritesInTheSameFormat) {
    const ParseCase& c = GetParam();
    auto [valid, rec] = Parse(c.format, c.format, c.input);
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(rec.Day, c.day);
    EXPECT_EQ(rec.Month, c.month);
    EXPECT_EQ(rec.Year, c.year);
    EXPECT_EQ(rec.DateValue, c.value);
    EXPECT_EQ(rec.OutputText, c.output);
}

// Reading format 2 from the end takes four digits for the year and two for the month, and what is
// left is the day. That is why "3-05-1900" passes and is written with a zero, while "3-5-1900"
// fails. An empty text is valid and gives zeros, but "12" is too short for a year. A qualifier is
// split off first and the rest must then be a date by itself, so "Bef 19" fails like a bare "19"
// would.
INSTANTIATE_TEST_SUITE_P(
    Dates, ParseDateCases,
    ::testing::Values(
        // empty and too short
        ParseCase{2, "", true, 0, 0, 0, 0, ""},
        ParseCase{2, "12", false, 0, 0, 0, 0, "12"},
        ParseCase{1, "Ja", false, 0, 0, 0, 0, "Ja"},
        // format 2, read from the end
        ParseCase{2, "03-05-1900", true, 3, 5, 1900, 19000503, "03-05-1900"},
        ParseCase{2, "3-05-1900", true, 3, 5, 1900, 19000503, "03-05-1900"},
        ParseCase{2, "3-5-1900", false, 0, 0, 0, 0, "3-5-1900"},
        ParseCase{2, "05-1900", true, 0, 5, 1900, 19000500, "05-1900"},
        ParseCase{2, "1900", true, 0, 0, 1900, 19000000, "1900"},
        ParseCase{2, "03/05/1900", false, 0, 0, 0, 0, "03/05/1900"},
        ParseCase{2, "x3-05-1900", false, 0, 0, 0, 0, "x3-05-1900"},
        ParseCase{2, "03-05-19x0", false, 0, 0, 0, 0, "03-05-19x0"},
        // validation: 29 February whenever the year divides by 4
        ParseCase{2, "29-02-1900", true, 29, 2, 1900, 19000229, "29-02-1900"},
        ParseCase{2, "28-02-1901", true, 28, 2, 1901, 19010228, "28-02-1901"},
        ParseCase{2, "29-02-1901", false, 0, 0, 0, 0, "29-02-1901"},
        ParseCase{2, "30-02-1904", false, 0, 0, 0, 0, "30-02-1904"},
        ParseCase{2, "30-04-1900", true, 30, 4, 1900, 19000430, "30-04-1900"},
        ParseCase{2, "31-04-1900", false, 0, 0, 0, 0, "31-04-1900"},
        ParseCase{2, "31-12-1900", true, 31, 12, 1900, 19001231, "31-12-1900"},
        ParseCase{2, "32-01-1900", false, 0, 0, 0, 0, "32-01-1900"},
        ParseCase{2, "01-13-1900", false, 0, 0, 0, 0, "01-13-1900"},
        // format 1: month names ignoring case, or two digits
        ParseCase{1, "12 Jan 1900", true, 12, 1, 1900, 19000112, "12 Jan 1900"},
        ParseCase{1, "12 jan 1900", true, 12, 1, 1900, 19000112, "12 Jan 1900"},
        ParseCase{1, "3 DEC 1900", true, 3, 12, 1900, 19001203, "03 Dec 1900"},
        ParseCase{1, "Jan 1900", true, 0, 1, 1900, 19000100, "Jan 1900"},
        ParseCase{1, "12 05 1900", true, 12, 5, 1900, 19000512, "12 May 1900"},
        ParseCase{1, "12 Foo 1900", false, 0, 0, 0, 0, "12 Foo 1900"},
        ParseCase{1, "Foo 1900", false, 0, 0, 0, 0, "Foo 1900"},
        ParseCase{1, "12-Jan-1900", false, 0, 0, 0, 0, "12-Jan-1900"},
        ParseCase{1, "12 January 1900", false, 0, 0, 0, 0, "12 January 1900"},
        // month first
        ParseCase{5, "05-03-1900", true, 3, 5, 1900, 19000503, "05-03-1900"},
        ParseCase{5, "05-1900", true, 0, 5, 1900, 19000500, "05-00-1900"},
        ParseCase{6, "Jan 1900", true, 0, 1, 1900, 19000100, "01/00/1900"},
        ParseCase{6, "05/03/1900", true, 3, 5, 1900, 19000503, "05/03/1900"},
        ParseCase{7, "05031900", true, 3, 5, 1900, 19000503, "05031900"},
        ParseCase{5, "02-30-1904", false, 0, 0, 0, 0, "02-30-1904"},
        // the other day-first formats
        ParseCase{3, "03/05/1900", true, 3, 5, 1900, 19000503, "03/05/1900"},
        ParseCase{4, "03051900", true, 3, 5, 1900, 19000503, "03051900"},
        ParseCase{4, "03-05-1900", false, 0, 0, 0, 0, "03-05-1900"},
        ParseCase{8, "03.05.1900", true, 3, 5, 1900, 19000503, "03.05.1900"},
        // fixed places: year first
        ParseCase{0, "1900-05-03", true, 3, 5, 1900, 19000503, "1900-05-03"},
        ParseCase{0, "1900-05", true, 0, 5, 1900, 19000500, "1900-05"},
        ParseCase{0, "1900-00-45", true, 45, 0, 1900, 19000045, "1900-45"},
        ParseCase{0, "1900-02-30", false, 0, 0, 0, 0, "1900-02-30"},
        ParseCase{0, "19x0-05-03", false, 0, 0, 0, 0, "19x0-05-03"},
        ParseCase{9, "19000503", true, 3, 5, 1900, 19000503, "19000503"},
        ParseCase{9, "190005", true, 0, 5, 1900, 19000500, "190005"},
        ParseCase{9, "1900", true, 0, 0, 1900, 19000000, "1900"},
        // qualifiers: the table's word is written, whatever the case typed
        ParseCase{2, "Bef 1900", true, 0, 0, 1900, 19000000, "Bef 1900"},
        ParseCase{2, "abt 03-05-1900", true, 3, 5, 1900, 19000503, "Abt 03-05-1900"},
        ParseCase{1, "Aft Jan 1900", true, 0, 1, 1900, 19000100, "Aft Jan 1900"},
        ParseCase{1, "Bef 12 Jan 1900", true, 12, 1, 1900, 19000112, "Bef 12 Jan 1900"},
        ParseCase{1, "Aft-Jan 1900", false, 0, 0, 0, 0, "Aft-Jan 1900"},  // the "-" is read with "Jan"
        ParseCase{2, "Bef 19", false, 0, 0, 0, 0, "Bef 19"},
        ParseCase{2, "Xyz 1900", false, 0, 0, 0, 0, "Xyz 1900"}));

TEST_F(DatesTest, WritesAFullDateInEveryFormat) {
    const std::array<const char*, 10> expected = {"1900-05-03", "03 May 1900", "03-05-1900", "03/05/1900",
                                                  "03051900",   "05-03-1900",  "05/03/1900", "05031900",
                                                  "03.05.1900", "19000503"};
    // The index into `expected` is the format number, so the list has to stay in the order 0 to 9.
    // Each text is then read in its own format and must give 19000503, which catches a writer and
    // a reader that disagree.
    for (int format = 0; format <= 9; ++format) {
        SCOPED_TRACE(format);
        EXPECT_EQ(Parse(2, format, "03-05-1900").rec.OutputText, expected[format]);
        // and reads its own output back to the same date
        EXPECT_EQ(Parse(format, format, expected[format]).rec.DateValue, 19000503);
    }
}

// The input has month 5 and day 0. Most formats leave the day out, but 5, 6 and 7 write it as
// "00", as in "05-00-1900".
TEST_F(DatesTest, WritesADayLessDateInEveryFormat) {
    // Month-first formats always write all three numbers.
    const std::array<const char*, 10> expected = {"1900-05", "May 1900",   "05-1900",    "05/1900",  "051900",
                                                  "05-00-1900", "05/00/1900", "05001900", "05.1900", "190005"};
    for (int format = 0; format <= 9; ++format) {
        SCOPED_TRACE(format);
        EXPECT_EQ(Parse(2, format, "05-1900").rec.OutputText, expected[format]);
    }
}

// Ten spaces and the ten characters of the date make up the twenty, so the "x" in place 21 is not
// seen and cannot spoil the date. The spaces are skipped and do not return in the output.
TEST_F(DatesTest, ReadsOnlyTheFirstTwentyCharacters) {
    auto [valid, rec] = Parse(2, 2, "          03-05-1900x");
    EXPECT_TRUE(valid);
    EXPECT_EQ(rec.DateValue, 19000503);
    EXPECT_EQ(rec.OutputText, "03-05-1900");
}

// The qualifiers take effect with the new texts alone, without a load call such as the month names
// get in SetUp. "Circa" is compared and written as "Cir", and "Abt" stops being a qualifier
// because text 14 no longer holds it.
TEST_F(DatesTest, QualifiersFollowTheLanguageTexts) {
    SetLanguageTexts({{13, "Before"}, {14, "Circa"}, {15, "After"}});
    EXPECT_EQ(Parse(2, 2, "cir 1900").rec.OutputText, "Cir 1900");
    EXPECT_EQ(Parse(2, 2, "bef 1900").rec.OutputText, "Bef 1900");  // "Before" cut to its first three letters
    EXPECT_FALSE(Parse(2, 2, "Abt 1900").valid);
}

TEST_F(DatesTest, ConvertsBetweenDayFirstAndMonthFirst) {
    EXPECT_EQ(Parse(5, 2, "05-03-1900").rec.OutputText, "03-05-1900");
    EXPECT_EQ(Parse(2, 6, "03-05-1900").rec.OutputText, "05/03/1900");
}

// One table serves both directions: after the change "Maj" is read in any case and written as
// "Maj", and "May" is an unknown word. The last two lines fix what numbers just outside 1 to 12
// give; neither is an error.
TEST_F(DatesTest, MonthNamesComeFromTheTable) {
    SetMonthName(5, "Maj");
    EXPECT_EQ(Parse(1, 1, "03 maj 1900").rec.Month, 5);
    EXPECT_EQ(Parse(2, 1, "03-05-1900").rec.OutputText, "03 Maj 1900");
    EXPECT_FALSE(Parse(1, 1, "03 May 1900").valid);
    EXPECT_EQ(MonthName(0), "xxx");
    EXPECT_EQ(MonthName(13), "");
}

// After a day the whole word is compared, so "12 January 1900" matches once the table holds the
// long name. A word at the start is taken as three letters, and "Jan" is not equal to "January".
TEST_F(DatesTest, MonthNameOfLongerThanThreeLettersNeverMatchesALeadingWord) {
    SetMonthName(1, "January");
    EXPECT_EQ(Parse(1, 1, "12 January 1900").rec.DateValue, 19000112);
    EXPECT_FALSE(Parse(1, 1, "January 1900").valid);
}

// Builds the text from numbers in the profile's format. A day of 0 is left out, but a day without
// a month gives an empty text, as does a day the month does not have: 1904 is a leap year, yet
// February still ends at 29.
TEST_F(DatesTest, DateToTextWritesTheCurrentFormat) {
    Profile().SetDateFormat(2);
    EXPECT_EQ(DateToText(3, 5, 1900), "03-05-1900");
    EXPECT_EQ(DateToText(0, 5, 1900), "05-1900");
    EXPECT_EQ(DateToText(3, 0, 1900), "");
    EXPECT_EQ(DateToText(30, 2, 1904), "");
    Profile().SetDateFormat(1);
    EXPECT_EQ(DateToText(3, 5, 1900), "03 May 1900");
    Profile().SetDateFormat(0);
    EXPECT_EQ(DateToText(3, 5, 1900), "1900-05-03");
}

// A year counts once its month and day are reached: from 10 May 1900, 9 May 1950 is still 49 and
// the next day is 50. A missing part counts as 0, so "05-1900" to "1950" is 49, month 0 being
// before month 5. A later first date gives 0, while -1 is kept for an empty or unreadable date on
// either side.
TEST_F(DatesTest, YearsBetweenCountsWholeYears) {
    Profile().SetDateFormat(2);
    const struct {
        const char* from;
        const char* to;
        int years;
    } cases[] = {
        {"10-05-1900", "09-05-1950", 49}, {"10-05-1900", "10-05-1950", 50}, {"10-05-1900", "10-04-1950", 49},
        {"10-05-1900", "10-06-1950", 50}, {"1900", "1950", 50},             {"05-1900", "1950", 49},
        {"10-05-1950", "10-05-1900", 0},  {"10-05-1900", "", -1},           {"", "10-05-1900", -1},
        {"10-05-1900", "31-04-1950", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(YearsBetween(c.from, c.to), c.years) << c.from << " to " << c.to;
}

// In format 5 the month comes first, so "05-03-1900" is 3 May, and "31-04-1900" fails because
// there is no month 31. Both functions answer 0 for a text they cannot read.
TEST_F(DatesTest, DateValueAndYearUseTheCurrentFormat) {
    Profile().SetDateFormat(5);
    EXPECT_EQ(DateValueOf("05-03-1900"), 19000503);
    EXPECT_EQ(YearOf("05-03-1900"), 1900);
    EXPECT_EQ(DateValueOf("31-04-1900"), 0);
    EXPECT_EQ(YearOf("not a date"), 0);
}

TEST_F(DatesTest, DateToGedcomUsesTheExportWords) {
    std::vector<std::pair<int, std::string>> texts = EnglishDateTexts();
    // The export words have numbers of their own, 512 for January up to 523 for December. They are
    // added to the ordinary texts because SetLanguageTexts is given the full list, and reading the
    // date still needs texts 1 to 15.
    for (int i = 0; i < 12; ++i) texts.emplace_back(512 + i, UpperCase1252(kEnglishMonths[i]));
    texts.emplace_back(524, "BEF");
    texts.emplace_back(525, "ABT");
    texts.emplace_back(526, "AFT");
    SetLanguageTexts(texts);
    Profile().SetDateFormat(2);

    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"12 Jan 1900", "12 JAN 1900"},      // already day, month name, year
        {"03-05-1900", "03 MAY 1900"},       // rewritten from the user's format
        {"Bef 05-1900", "BEF MAY 1900"},     // qualifier and month
        {"abt 1900", "ABT 1900"},            // words matched ignoring case
        {"circa 1900", "circa 1900"},        // not a date, no words to replace
        {"Dec 1900 or Jan 1901", "DEC 1900 or JAN 1901"},  // words replaced in any text
        {"", ""},
    };
    // DateToGedcom changes its argument in place, so each literal is first copied into a string.
    // "03-05-1900" is read in format 2, becomes day, month name and year, and then gets the export
    // word: "03 MAY 1900".
    for (const auto& c : cases) {
        std::string text = c.input;
        DateToGedcom(text);
        EXPECT_EQ(text, c.expected) << c.input;
    }

    // A text already valid as day, month name, year keeps its own form.
    Profile().SetDateFormat(1);
    std::string text = "3 jan 1900";
    DateToGedcom(text);
    EXPECT_EQ(text, "3 JAN 1900");
}

}  // namespace
}  // namespace kinreed
