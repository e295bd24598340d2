/*
 * Checks that the list of shared records (sources, notes and places) keeps its records, the serial
 * counters in the header and its look-ups by title and by long text in step. Each test starts with
 * a new header and an empty list on a fixed day, changes records through the list, then asks the
 * look-ups for them. Record numbers start at 1, run across all kinds and stay taken after a
 * deletion, which is why literal numbers can be expected. Serials are counted for each kind apart
 * and live in the header, not in the list.
 */
#include "data/shared.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/textutil.h"
#include "app/today.h"
#include "data/header.h"

namespace kinreed {
namespace {

// The day is global state, so the fixture pins it for the change dates and puts the earlier one
// back afterwards.
class SharedRecords : public ::testing::Test {
protected:
    static constexpr const char* kToday = "15-06-2024";

    void SetUp() override {
        // Must be read before the next line, or TearDown would leave the pinned day in force for
        // whatever test runs next.
        savedToday_ = TodayText();
        SetTodayText(kToday);
    }
    void TearDown() override { SetTodayText(savedToday_); }

    // Sets the change date to something other than today, to see whether an operation touches it.
    void Age(int32_t n) { list.SetSharedText(n, 3, "01-01-1990"); }

    DatabaseHeader header;
    // The list moves the serial counters of the header it is given, so the header has to be
    // declared first: members are built in order and destroyed in reverse.
    tcomdatlist list{header};

private:
    std::string savedToday_;
};

// 200 characters; the first 59 are "Parish register of St. Mary, volume 12, entries for the yea".
std::string LongSourceText(char last) {
    std::string text = "Parish register of St. Mary, volume 12, entries for the years 1780-1820, ";
    while (text.size() < 199) text += 'x';
    return text + last;
}

TEST_F(SharedRecords, NewRecordTakesTheNextSerialOfItsKindAndToday) {
    header.SetSerial(kSource, 40);
    int32_t n = list.AppendShared(kSource, "Church book");
    const tcomdat& record = *list.SharedAt(n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(record.Kind, kSource);
    EXPECT_EQ(record.Serial, 41);
    // The serial is the counter plus one, and the counter moves with it: 40 gives 41 in the record
    // and in the header.
    EXPECT_EQ(header.Serial(kSource), 41);
    EXPECT_EQ(record.InUse, 1);
    EXPECT_EQ(record.ChangeDate.String(), kToday);
    EXPECT_EQ(record.PictureCount(), 0);
    EXPECT_EQ(record.SharedIdentifier(), "B41");
}

TEST_F(SharedRecords, TwelfthPlaceIsA12WithOtherKindsBetween) {
    int32_t twelfth = 0;
    for (int i = 1; i <= 12; ++i) {
        list.AppendShared(kSource, "Source " + std::to_string(i));
        list.AppendShared(kNote, "Note " + std::to_string(i));
        twelfth = list.AppendShared(kPlace, "Place " + std::to_string(i));
    }
    // Each round adds a source, a note and a place, so the twelfth place is record 3 * 12 = 36 and
    // the note before it is record 35. Their serials are both 12, because each kind counts for
    // itself.
    EXPECT_EQ(twelfth, 36);
    EXPECT_EQ(list.SharedAt(twelfth)->SharedIdentifier(), "A12");
    EXPECT_EQ(list.SharedAt(twelfth - 1)->SharedIdentifier(), "C12");
    EXPECT_EQ(header.Serial(kPlace), 12);
    EXPECT_EQ(list.CountOfKind(kPlace), 12);
}

TEST_F(SharedRecords, FindOrAddSharedFindsAPlaceWrittenWithBlanksAndOtherCase) {
    // C5 and E5 are the capital and small form of one letter in Windows-1252, so ignoring case has
    // to reach beyond plain ASCII. The escapes end in time because r is not a hex digit.
    int32_t place = list.FindOrAddShared("\xC5rhus", kPlace);  // Aring
    list.AppendShared(kPlace, "Odense");
    EXPECT_EQ(list.FindOrAddShared("  \xE5RHUS   ", kPlace), place);  // aring, upper case
    EXPECT_EQ(list.Count(), 2);
    // Finding a record uses up no serial; only the two places really added have moved the counter.
    EXPECT_EQ(header.Serial(kPlace), 2);
    EXPECT_TRUE(list.SharedExists(" \xE5rhus ", kPlace));
    EXPECT_FALSE(list.SharedExists("\xE5rhus", kSource));

    // The title is stored trimmed.
    int32_t added = list.FindOrAddShared("  Ribe ", kPlace);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(list.SharedTitle(added), "Ribe");
}

TEST_F(SharedRecords, FindSharedTakesTheFirstInUseRecordOfTheKind) {
    int32_t note = list.AppendShared(kNote, "Berg");
    int32_t deletedPlace = list.AppendShared(kPlace, "Berg");
    int32_t place = list.AppendShared(kPlace, "BERG");
    int32_t laterPlace = list.AppendShared(kPlace, "berg");
    list.DeleteShared(deletedPlace);

    // Records 2, 3 and 4 are places with this title, and 2 is deleted, so 3 answers. With any kind
    // allowed, the note in record 1 comes first.
    EXPECT_EQ(list.FindShared(kPlace, "Berg"), place);
    EXPECT_EQ(list.FindShared(kAnyKind, "bERG"), note);
    EXPECT_EQ(list.FindShared(kSource, "Berg"), -1);
    // The whole title has to match; a beginning is not enough.
    EXPECT_EQ(list.FindShared(kPlace, "Ber"), -1);
    EXPECT_EQ(list.FindShared(kPlace, " Berg"), -1);  // only FindOrAddShared trims

    // The look-up must still know the later record of the same title once the first one goes.
    list.DeleteShared(place);
    EXPECT_EQ(list.FindShared(kPlace, "Berg"), laterPlace);
}

TEST_F(SharedRecords, LookUpFollowsTitleChanges) {
    int32_t n = list.AppendShared(kPlace, "Oldtown");
    list.SetSharedText(n, 1, "Newtown");
    EXPECT_EQ(list.FindShared(kPlace, "oldtown"), -1);
    EXPECT_EQ(list.FindShared(kPlace, "NEWTOWN"), n);

    // Code 2 normally sets the long text, but a record without a title takes the text as its
    // title. The record then has to leave the look-up for the empty title and be found under the
    // new one.
    int32_t untitled = list.AppendShared(kPlace, "");
    list.SetSharedText(untitled, 2, "Lakeside");
    EXPECT_EQ(list.FindShared(kPlace, "lakeside"), untitled);
    EXPECT_EQ(list.FindShared(kPlace, ""), -1);

    int32_t noTitleSource = list.AppendShared(kSource, "");
    int32_t noTitlePlace = list.AppendShared(kPlace, "");
    EXPECT_EQ(list.FindShared(kPlace, ""), noTitlePlace);
    // Two untitled records are left, and the lower number answers when any kind will do. Once that
    // one is titled "Census", the empty title must lead to the place instead.
    EXPECT_EQ(list.FindShared(kAnyKind, ""), noTitleSource);
    list.SetSharedText(noTitleSource, 1, "Census");
    EXPECT_EQ(list.FindShared(kAnyKind, ""), noTitlePlace);
    EXPECT_EQ(list.FindShared(kSource, "census"), noTitleSource);
}

TEST_F(SharedRecords, DeletedPlaceKeepsItsNumber) {
    int32_t first = list.FindOrAddShared("Ribe", kPlace);
    int32_t second = list.FindOrAddShared("Vejle", kPlace);
    list.SetSharedText(second, 2, "Vejle");
    list.SetSharedText(second, 2, "A town by the fjord");
    list.DeleteShared(first);

    // Deleting empties the record but leaves it in its position, so numbers stored elsewhere do
    // not shift. It also keeps its kind, so CountOfKind still counts it.
    EXPECT_EQ(list.Count(), 2);
    ASSERT_NE(list.SharedAt(first), nullptr);
    EXPECT_EQ(list.SharedAt(first)->InUse, 0);
    EXPECT_EQ(list.SharedTitle(first), "");
    EXPECT_EQ(list.SharedLongText(first), "");
    EXPECT_EQ(list.SharedAt(first)->ChangeDate.Length(), 0);
    // ValidShared gives back the number itself for a record in use and 0 otherwise, so its result
    // can be stored directly as a citation.
    EXPECT_EQ(list.ValidShared(first), 0);
    EXPECT_EQ(list.ValidShared(second), second);
    EXPECT_EQ(list.CountOfKind(kPlace), 2);
    EXPECT_EQ(list.FindShared(kPlace, "Ribe"), -1);

    // A place of the same name is a new record with a new serial.
    int32_t again = list.FindOrAddShared("Ribe", kPlace);
    EXPECT_EQ(again, 3);
    EXPECT_EQ(list.SharedAt(again)->SharedIdentifier(), "A3");
}

TEST_F(SharedRecords, MissingRecordsGiveEmptyAnswers) {
    list.AppendShared(kPlace, "Ribe");
    // With one record in the list these are a negative number, the number that means no record,
    // and the first one past the end.
    for (int32_t n : {-1, 0, 2}) {
        EXPECT_EQ(list.SharedAt(n), nullptr) << n;
        EXPECT_EQ(list.SharedTitle(n), "") << n;
        EXPECT_EQ(list.SharedLongText(n), "") << n;
        EXPECT_EQ(list.SharedTitleWithId(n), "") << n;
        EXPECT_EQ(list.ValidShared(n), 0) << n;
    }
}

// Code 1 sets the title and code 2 the long text, or the title if that is empty. Codes 4 and 5 add
// to the long text, 4 on a new line and 5 directly behind it. Code 4 puts its line break only
// between texts: "One" and "Two" give "One\r\nTwo", but an empty text and "Line" give just "Line".
TEST_F(SharedRecords, SetSharedTextCodes) {
    const struct {
        const char* title;     // before
        const char* longText;  // before
        int code;
        const char* text;
        const char* titleAfter;
        const char* longTextAfter;
    } cases[] = {
        {"Ribe", "", 1, "Vejle", "Vejle", ""},
        {"", "", 2, "Body", "Body", ""},
        {"Ribe", "", 2, "Body", "Ribe", "Body"},
        {"Ribe", "Old", 2, "New", "Ribe", "New"},
        {"Ribe", "", 4, "Line", "Ribe", "Line"},
        {"Ribe", "One", 4, "Two", "Ribe", "One\r\nTwo"},
        {"Ribe", "One", 5, "Two", "Ribe", "OneTwo"},
        {"Ribe", "", 5, "Two", "Ribe", "Two"},
    };
    for (const auto& c : cases) {
        int32_t n = list.AppendShared(kNote, c.title);
        if (*c.longText) list.SetSharedText(n, 2, c.longText);
        // Appending has already stamped today, so without the old date the last check would pass
        // even if the code under test left the date alone.
        Age(n);
        list.SetSharedText(n, c.code, c.text);
        EXPECT_EQ(list.SharedTitle(n), c.titleAfter) << c.code << " " << c.text;
        EXPECT_EQ(list.SharedLongText(n), c.longTextAfter) << c.code << " " << c.text;
        EXPECT_EQ(list.SharedAt(n)->ChangeDate.String(), kToday) << c.code << " " << c.text;
    }
}

TEST_F(SharedRecords, ChangeDateCodeAndUnknownCodesLeaveTheRestAlone) {
    int32_t n = list.AppendShared(kNote, "Ribe");
    list.SetSharedText(n, 3, "02-02-2002");
    // An unknown code must not count as a change either: the date stays as code 3 set it instead
    // of becoming today.
    list.SetSharedText(n, 6, "Ignored");
    EXPECT_EQ(list.SharedAt(n)->ChangeDate.String(), "02-02-2002");
    EXPECT_EQ(list.SharedTitle(n), "Ribe");
    EXPECT_EQ(list.SharedLongText(n), "");
}

TEST_F(SharedRecords, AppendLineAndTextOnlyTouchExistingRecords) {
    int32_t n = list.AppendShared(kSource, "Census");
    list.AppendSharedLine(n, "Sheet 4");
    list.AppendSharedLine(n, "Line 12");
    list.AppendSharedText(n, ", household 3");
    // No record has this number. The call is ignored and does not create one, so the count below
    // stays 1.
    list.AppendSharedLine(n + 1, "nowhere");
    EXPECT_EQ(list.SharedLongText(n), "Sheet 4\r\nLine 12, household 3");
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(SharedRecords, PicturesAndContent) {
    int32_t n = list.AppendShared(kSource, "Census");
    // A title alone is not content; a picture or a long text is. SharedTitleWithId adds the
    // identifier only when there is content, so "Census" turns into "Census (B1)" once a picture
    // is set.
    EXPECT_FALSE(list.SharedAt(n)->HasContent());
    EXPECT_EQ(list.SharedTitleWithId(n), "Census");

    Age(n);
    list.SetPicture(n, 3, 77);
    list.SetPicture(n, 4, 88);  // no such slot
    // Refers to the record inside the list, so the changes made further down show through it.
    const tcomdat& record = *list.SharedAt(n);
    EXPECT_EQ(record.Pictures[3], 77);
    EXPECT_EQ(record.PictureCount(), 1);
    EXPECT_TRUE(record.HasContent());
    EXPECT_EQ(record.ChangeDate.String(), kToday);
    EXPECT_EQ(list.SharedTitleWithId(n), "Census (B1)");

    // Storing 0 frees the slot, and with no long text the record is without content again.
    list.SetPicture(n, 3, 0);
    EXPECT_FALSE(record.HasContent());
    list.SetSharedText(n, 2, "Sheet 4");
    EXPECT_TRUE(record.HasContent());
}

TEST_F(SharedRecords, LongSourceTextIsTitledByItsFirst59Characters) {
    const std::string text = LongSourceText('a');
    int32_t n = list.SourceFromText(text);
    // The title is the first 59 characters and three dots, 62 in all; the full text goes into the
    // long text.
    const std::string title = text.substr(0, 59) + "...";
    EXPECT_EQ(list.SharedTitle(n), title);
    EXPECT_EQ(list.SharedLongText(n), text);
    EXPECT_EQ(list.SharedAt(n)->Kind, kSource);

    EXPECT_EQ(list.SourceFromText(text), n);
    // Texts are compared whole but without regard to case, so the capitals find the same record.
    EXPECT_EQ(list.SourceFromText(UpperCase1252(text)), n);
    EXPECT_EQ(list.Count(), 1);

    int32_t second = list.SourceFromText(LongSourceText('b'));
    // Only the 200th character differs, so this is a new source, yet its shortened title is
    // already taken and gets a number.
    EXPECT_NE(second, n);
    EXPECT_EQ(list.SharedTitle(second), title + " (1)");
    int32_t third = list.SourceFromText(LongSourceText('c'));
    EXPECT_EQ(list.SharedTitle(third), title + " (2)");

    // A freed number is given again.
    list.DeleteShared(second);
    EXPECT_EQ(list.SharedTitle(list.SourceFromText(LongSourceText('d'))), title + " (1)");
    // At this point the plain title, (1) and (2) are all taken, so the first free number is 3.
    EXPECT_EQ(list.SharedTitle(list.SourceFromText(LongSourceText('e'))), title + " (3)");
}

TEST_F(SharedRecords, LongSourceTextIsFlattenedForTheTitleOnly) {
    const std::string text = "  First line of a long citation\r\nsecond line of the same citation, and more";
    int32_t n = list.SourceFromText(text);
    // Outer blanks are dropped and CR and LF each become a blank, which leaves two blanks between
    // the lines. That makes 29 + 2 + 28 = 59 characters before the dots.
    EXPECT_EQ(list.SharedTitle(n), "First line of a long citation  second line of the same cita...");
    EXPECT_EQ(list.SharedLongText(n), text);
    // The same words with other line breaks are another text.
    EXPECT_NE(list.SourceFromText("First line of a long citation  second line of the same citation, and more"), n);
}

// A note with the shortened title is enough to force a number here. UniqueSharedTitle differs: it
// looks only at titles of the same kind.
TEST_F(SharedRecords, LongSourceTitleAvoidsTitlesOfEveryKind) {
    const std::string text = LongSourceText('a');
    list.AppendShared(kNote, text.substr(0, 59) + "...");
    int32_t n = list.SourceFromText(text);
    EXPECT_EQ(list.SharedTitle(n), text.substr(0, 59) + "... (1)");
}

TEST_F(SharedRecords, LongTextLookUpFollowsChangesOfTheLongText) {
    const std::string text = LongSourceText('a');
    int32_t built = list.AppendShared(kNote, "Built line by line");
    // The first 100 characters are not the whole text, so the search that follows misses the note
    // and adds record 2.
    list.AppendSharedText(built, text.substr(0, 100));
    EXPECT_EQ(list.SourceFromText(text), 2);  // not yet equal: a new source
    list.AppendSharedText(built, text.substr(100));
    // With the source gone only the note can answer. It is found although it is no source, and
    // only if appending text has updated the look-up.
    list.DeleteShared(2);
    EXPECT_EQ(list.SourceFromText(text), built);

    // Replacing the long text must also take the old text out of the look-up, or the note would
    // still be given for it.
    list.SetSharedText(built, 2, "Something else entirely");
    int32_t fresh = list.SourceFromText(text);
    EXPECT_EQ(fresh, 3);
    EXPECT_EQ(list.SharedTitle(fresh), text.substr(0, 59) + "...");  // the deleted source's title is free
}

TEST_F(SharedRecords, ShortSourceTextIsASourceTitle) {
    int32_t place = list.AppendShared(kPlace, "Church book  Ribe");
    // This text is short enough to be the title itself, trimmed and with CR and LF turned into two
    // blanks. It then equals the title of the place, but only sources are searched, so a new
    // record is made.
    int32_t n = list.SourceFromText(" Church book\r\nRibe ");
    EXPECT_NE(n, place);
    EXPECT_EQ(list.SharedTitle(n), "Church book  Ribe");
    EXPECT_EQ(list.SharedLongText(n), "");
    EXPECT_EQ(list.SourceFromText("church book  ribe"), n);
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(SharedRecords, TitleListsHoldTheRecordsInUseSortedByTitle) {
    int32_t ribe = list.AppendShared(kPlace, "ribe");
    list.AppendShared(kSource, "Census");
    int32_t aarhus = list.AppendShared(kPlace, "Aarhus");
    int32_t odense = list.AppendShared(kPlace, "Odense");
    using Entries = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(list.TitleList(kPlace), (Entries{{"Aarhus", aarhus}, {"Odense", odense}, {"ribe", ribe}}));
    EXPECT_EQ(list.TitleList(kSource), (Entries{{"Census", 2}}));
    EXPECT_TRUE(list.TitleList(kNote).empty());
    // Lists exist for single kinds only; asking for any kind gives an empty one, not all records
    // together.
    EXPECT_TRUE(list.TitleList(kAnyKind).empty());

    list.SetSharedText(aarhus, 1, "Vejle");
    int32_t borup = list.FindOrAddShared("Borup", kPlace);
    list.DeleteShared(odense);
    // Sorting ignores case: by plain character codes "Vejle" would come before "ribe". The
    // renamed, added and deleted records each have to be reflected here.
    EXPECT_EQ(list.TitleList(kPlace), (Entries{{"Borup", borup}, {"ribe", ribe}, {"Vejle", aarhus}}));
}

TEST_F(SharedRecords, RebuildTitleListsSeesKindsChangedInPlace) {
    int32_t n = list.AppendShared(kPlace, "Ribe");
    EXPECT_EQ(list.TitleList(kPlace).size(), 1u);
    // Writes the field directly, past the methods of the list, so the title lists cannot know of
    // it until they are rebuilt.
    list.SharedAt(n)->Kind = kNote;
    list.RebuildTitleLists();
    EXPECT_TRUE(list.TitleList(kPlace).empty());
    EXPECT_EQ(list.TitleList(kNote).size(), 1u);
}

TEST_F(SharedRecords, UsersAreRegisteredOnce) {
    int32_t n = list.AppendShared(kPlace, "Ribe");
    list.RegisterUser(n, 7, true);
    list.RegisterUser(n, 3, false);
    list.RegisterUser(n, 7, true);
    list.RegisterUser(n, 3, false);
    list.RegisterUser(n, 7, false);
    list.RegisterUser(n + 1, 1, false);
    // With true the number is stored plus 100000, so 7 gives 100007 and does not clash with a
    // plain 7. Repeats are dropped, the order of first registration is kept, and the call for n +
    // 1 has no effect.
    EXPECT_EQ(list.SharedAt(n)->Users, (std::vector<int32_t>{100007, 3, 7}));
    list.ClearUsers();
    EXPECT_TRUE(list.SharedAt(n)->Users.empty());
}

TEST_F(SharedRecords, AssignReplacesTheRecordsAndTheirLookUps) {
    int32_t old = list.AppendShared(kPlace, "Ribe");
    list.AppendShared(kNote, "Gone");

    std::vector<std::unique_ptr<tcomdat>> records;
    records.push_back(std::make_unique<tcomdat>());
    records.back()->Kind = kNote;
    // Set on the record before the list has it, so Assign itself has to enter the text in the
    // look-up.
    records.back()->LongText.Set(LongSourceText('a'));
    records.push_back(std::make_unique<tcomdat>());
    records.back()->Kind = kPlace;
    records.back()->Serial = 9;
    list.Assign(std::move(records));
    list.SetSharedText(2, 1, "Vejle");

    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FindShared(kPlace, "Ribe"), -1);
    EXPECT_EQ(list.FindShared(kNote, "Gone"), -1);
    EXPECT_EQ(list.FindShared(kPlace, "vejle"), 2);
    EXPECT_EQ(list.SourceFromText(LongSourceText('a')), 1);
    EXPECT_EQ(list.TitleList(kPlace).size(), 1u);
    // The place was the first record of all, so its number and its serial are both 1. The counter
    // stays there although a place with serial 9 has been loaded.
    EXPECT_EQ(header.Serial(kPlace), old);  // loading moves no counter

    list.FreeAllShared();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.FindShared(kPlace, "Vejle"), -1);
    EXPECT_TRUE(list.TitleList(kPlace).empty());
    // Freeing everything also restarts the record numbers at 1.
    EXPECT_EQ(list.FindOrAddShared("Vejle", kPlace), 1);
}

}  // namespace
}  // namespace kinreed
