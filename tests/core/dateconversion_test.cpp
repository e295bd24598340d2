/*
 * Checks the rewriting of dates from one numbered format to another, first text by text through
 * DateConversion, then over a small database through ConvertAllDates. A DateConversion holds a
 * source format, a target format and a callback that is handed an unreadable text and returns a
 * replacement, or nothing to cancel. The database fixture extends the single-text one, so both
 * record the texts shown to the callback in the same list. The date formats in the profile and in
 * the database header are shared state: a finished conversion moves both to the target, a
 * cancelled one leaves both alone.
 */
#include "data/dateconversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/profile.h"
#include "app/today.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/personfields.h"
#include "data/validation.h"
#include "gedcom_date_words.h"
#include "test_database.h"

namespace kinreed {
namespace {

// English month names and qualifiers over a database in format 2; the settings are put back afterwards.
class DateConversionTest : public test::GedcomDateFixture {
protected:
    // A correction that answers from a list and remembers what it was shown; nothing once the list is used up.
    DateCorrection Answering(std::vector<std::optional<std::string>> answers) {
        // The position in the list lives in the closure, while the shown texts go to the fixture.
        // With the single answer "1901-04", the first question gets that text and a second gets
        // nothing, which the conversion takes as a cancel. The closure holds `this`, so it must
        // not outlive the test.
        return [this, answers = std::move(answers), asked = size_t{0}](const std::string& text) mutable
                   -> std::optional<std::string> {
            shown.push_back(text);
            return asked < answers.size() ? answers[asked++] : std::nullopt;
        };
    }

    std::vector<std::string> shown;
};

struct ConversionCase {
    int source;
    int target;
    const char* text;
    const char* converted;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.source << " -> " << c.target << " \"" << c.text << "\"";
}

class ConvertDateCases : public DateConversionTest, public ::testing::WithParamInterface<ConversionCase> {};

// With no answers to give, an unexpected question fails a case twice: the result is missing and
// `shown` is no longer empty. The comparison is with a filled optional, so an empty date has to
// come back as an empty string and not as nothing.
TEST_P(ConvertDateCases, WritesTheDateInTheTargetFormatWithoutAskingForACorrection) {
    const ConversionCase& c = GetParam();
    DateConversion conversion(c.source, c.target, Answering({}));
    EXPECT_EQ(conversion.ConvertDate(c.text), std::optional<std::string>(c.converted));
    EXPECT_TRUE(shown.empty());
}

// In the first case format 2 reads day 3, month 5, year 1900, and format 0 writes them year first.
// Missing parts stay missing: "05-1900" becomes "1900-05" with no day invented. A text that the
// source format rejects but the target reads, such as "1900/05/03" going from 2 to 0, also passes
// without a question.
INSTANTIATE_TEST_SUITE_P(
    Formats, ConvertDateCases,
    ::testing::Values(ConversionCase{2, 0, "03-05-1900", "1900-05-03"},
                      ConversionCase{2, 0, "1900", "1900"},
                      ConversionCase{2, 0, "05-1900", "1900-05"},
                      ConversionCase{2, 0, "", ""},
                      ConversionCase{2, 1, "03-05-1900", "03 May 1900"},
                      ConversionCase{1, 8, "3 may 1900", "03.05.1900"},
                      ConversionCase{2, 3, "Abt 03-05-1900", "Abt 03/05/1900"},
                      ConversionCase{0, 9, "1900-05-03", "19000503"},
                      ConversionCase{9, 6, "19000503", "05/03/1900"},
                      ConversionCase{6, 4, "05/03/1900", "03051900"},
                      // Already in the target format: written anew, with its own separator and zeros.
                      ConversionCase{2, 0, "1900/05/03", "1900-05-03"},
                      ConversionCase{0, 2, "3-05-1900", "03-05-1900"},
                      // Readable in both: the source format decides, so day and month swap.
                      ConversionCase{2, 5, "03-05-1900", "05-03-1900"},
                      ConversionCase{5, 2, "05-03-1900", "03-05-1900"},
                      ConversionCase{4, 7, "03051900", "05031900"}));

// Format 2 needs two digits for the month, so "3-5-1900" is passed to the correction. The answer
// has month 13 and day 99 and still comes back unchanged, which shows that a typed correction is
// not parsed again.
TEST_F(DateConversionTest, AnUnreadableDateTakesTheCorrectionAsTyped) {
    DateConversion conversion(2, 0, Answering({"1900-13-99"}));
    EXPECT_EQ(conversion.ConvertDate("3-5-1900"), std::optional<std::string>("1900-13-99"));
    EXPECT_EQ(shown, std::vector<std::string>{"3-5-1900"});
    EXPECT_EQ(conversion.Corrections(), 1);
}

// Nothing is a different result from an empty text, which is a valid date; callers have to tell
// the two apart to notice a cancel.
TEST_F(DateConversionTest, ACancelledCorrectionGivesNothing) {
    DateConversion conversion(2, 0, Answering({}));
    EXPECT_EQ(conversion.ConvertDate("in spring"), std::nullopt);
}

// A null callback does not mean cancel: the text is kept and the work goes on. The unreadable date
// still adds one to Corrections(), though nobody was asked.
TEST_F(DateConversionTest, WithoutACorrectionAnUnreadableDateStaysAsItIs) {
    DateConversion conversion(2, 0, nullptr);
    EXPECT_EQ(conversion.ConvertDate("in spring"), std::optional<std::string>("in spring"));
    EXPECT_EQ(conversion.Corrections(), 1);
}

// The same text can pass in one format and fail in another: "03-05-1900" has no four-digit year at
// the front, where format 0 looks for it. The last text has the right shape but fails because
// April has 30 days.
TEST_F(DateConversionTest, ValidityIsJudgedInTheGivenFormat) {
    EXPECT_TRUE(IsValidDateIn("03-05-1900", 2));
    EXPECT_TRUE(IsValidDateIn("", 2));
    EXPECT_FALSE(IsValidDateIn("03-05-1900", 0));
    EXPECT_FALSE(IsValidDateIn("31-04-1900", 2));
}

// A database in format 2 with every kind of stored date.
class DatabaseConversionTest : public DateConversionTest {
protected:
    void SetUp() override {
        DateConversionTest::SetUp();
        db.Header.SetDateFormat(2);
        tperson& husband = test::NewPerson(db, "John", "Smith", true, "03-05-1900", "1970");
        // The day is the setter number less 30, so each field gets its own date and a mix-up
        // between fields would show: setter 32 stores "02-06-1901" and setter 36 stores
        // "06-06-1901". The tests read these back under other numbers: setters 32, 34, 35 and 36
        // are fields 4, 8, 30 and 32.
        for (int setter = 32; setter <= 36; ++setter) {
            if (setter == 33) continue;  // the death stays a year alone
            const std::string date = "0" + std::to_string(setter - 30) + "-06-1901";
            SetPersonField(db, husband, setter, std::string_view(date));
        }
        SetPersonField(db, husband, 133, "01-01-2000");
        // This is the one stored text that no format reads, so a full conversion asks exactly one
        // question.
        tperson& wife = test::NewPerson(db, "Mary", "Brown", false, "in spring");
        tfamily& family = test::NewFamily(db, &husband, &wife);
        SetFamilyField(db, family, 30, "10-10-1925");
        SetFamilyField(db, family, 35, "11-11-1950");
        SetFamilyField(db, family, 40, "Abt 09-1925");
        place = db.Shared.AppendShared(kPlace, "London");
        db.Shared.SetSharedText(place, 3, "02-02-2002");
        // An empty slot between the records.
        test::NewPerson(db, "", "", false).SetInt(kPersonID, 0);
        // Cleared after the records are built, so that a set flag at the end of a test comes from
        // the conversion.
        db.Modified = false;
    }

    std::string PersonDate(int32_t n, int field) { return PersonFieldText(db, *db.Person(n), field, false); }
    std::string FamilyDate(int field) { return FamilyFieldText(db, *db.Family(1), field, false); }

    int32_t place = 0;
};

TEST_F(DatabaseConversionTest, RewritesEveryStoredDateAndMakesTheTargetCurrent) {
    DateConversion conversion(2, 0, Answering({"1901-04"}));
    const DateConversionCounts counts = ConvertAllDates(db, conversion);

    EXPECT_FALSE(counts.cancelled);
    EXPECT_EQ(PersonDate(1, 2), "1900-05-03");
    EXPECT_EQ(PersonDate(1, 4), "1901-06-02");
    EXPECT_EQ(PersonDate(1, 6), "1970");
    EXPECT_EQ(PersonDate(1, 8), "1901-06-04");
    EXPECT_EQ(PersonDate(1, 30), "1901-06-05");
    EXPECT_EQ(PersonDate(1, 32), "1901-06-06");
    EXPECT_EQ(PersonDate(1, 38), "2000-01-01");
    EXPECT_EQ(PersonDate(2, 2), "1901-04");
    EXPECT_EQ(FamilyDate(1), "1925-10-10");
    EXPECT_EQ(FamilyDate(3), "1950-11-11");
    EXPECT_EQ(FamilyDate(8), "Abt 1925-09");
    EXPECT_EQ(db.Shared.SharedAt(place)->ChangeDate.String(), "2002-02-02");
    EXPECT_EQ(PersonDate(3, 2), "");
    EXPECT_EQ(shown, std::vector<std::string>{"in spring"});

    // Three person slots of seven dates, one family of three, one shared record.
    EXPECT_EQ(counts.dates, 3 * 7 + 3 + 1);
    // Six dates of the first person, the corrected one of the second, three of the family and one
    // of the shared record. The year "1970" reads the same in both formats and is not counted, nor
    // are the empty dates.
    EXPECT_EQ(counts.changed, 11);
    EXPECT_EQ(counts.corrected, 1);
    EXPECT_EQ(Profile().DateFormat(), 0);
    EXPECT_EQ(db.Header.DateFormat(), 0);
    // A dash at index 4 means that today's date is now written with the year first, so the new
    // format already applies outside the database.
    EXPECT_EQ(TodayText().find('-'), 4u);
    EXPECT_TRUE(db.Modified);
}

TEST_F(DatabaseConversionTest, TheBackgroundValidationStaysStoppedWhileTheUserCorrectsADate) {
    class RecordingControl : public ValidationControl {
    public:
        explicit RecordingControl(std::vector<std::string>& events) : events_(events) {}
        void Stop() override { events_.push_back("stop"); }
        void StartTimer() override { events_.push_back("start"); }

    private:
        std::vector<std::string>& events_;
    };
    std::vector<std::string> events;
    RecordingControl control(events);
    InstallValidationControl(&control);
    DateConversion conversion(2, 0, [&](const std::string&) -> std::optional<std::string> {
        events.push_back("correct");
        return "1901-04";
    });
    ConvertAllDates(db, conversion);
    // Taken out before the ASSERT, which leaves the function when it fails, and before `control`
    // goes out of scope; otherwise a pointer to a dead object would stay installed.
    InstallValidationControl(nullptr);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "stop");
    EXPECT_EQ(events.back(), "start");
    int stopped = 0;  // stops not yet followed by a start
    for (const std::string& event : events) {
        if (event == "stop") stopped = 1;
        if (event == "start") stopped = 0;
        if (event == "correct") {
            EXPECT_EQ(stopped, 1) << "the validation may run during the correction";
        }
    }
}

// Persons are converted before families, so the cancel at the second person finds the first one
// done and the family untouched. The database then holds dates in both formats, and it counts as
// modified because some were already rewritten.
TEST_F(DatabaseConversionTest, ACancelKeepsTheDatesConvertedSoFarAndTheOldFormat) {
    DateConversion conversion(2, 0, Answering({}));
    const DateConversionCounts counts = ConvertAllDates(db, conversion);

    EXPECT_TRUE(counts.cancelled);
    EXPECT_EQ(PersonDate(1, 2), "1900-05-03");
    EXPECT_EQ(PersonDate(2, 2), "in spring");
    EXPECT_EQ(FamilyDate(1), "10-10-1925");
    EXPECT_EQ(Profile().DateFormat(), 2);
    EXPECT_EQ(db.Header.DateFormat(), 2);
    EXPECT_TRUE(db.Modified);
}

TEST_F(DatabaseConversionTest, ConvertingThereAndBackGivesTheOriginalDates) {
    DateConversion there(2, 1, Answering({"in spring"}));
    ConvertAllDates(db, there);
    EXPECT_EQ(PersonDate(1, 2), "03 May 1900");
    // The first list is used up, so the way back needs its own answer. Giving the same words both
    // times leaves that text unchanged, which is why 10 dates change here and not 11.
    DateConversion back(1, 2, Answering({"in spring"}));
    const DateConversionCounts counts = ConvertAllDates(db, back);

    EXPECT_EQ(PersonDate(1, 2), "03-05-1900");
    EXPECT_EQ(PersonDate(1, 6), "1970");
    EXPECT_EQ(FamilyDate(8), "Abt 09-1925");
    EXPECT_EQ(db.Shared.SharedAt(place)->ChangeDate.String(), "02-02-2002");
    EXPECT_EQ(counts.changed, 10);
    EXPECT_EQ(Profile().DateFormat(), 2);
}

}  // namespace
}  // namespace kinreed
