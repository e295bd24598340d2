/*
 * Checks what editing, illustrating and deleting a shared record does to the database as a whole:
 * the stored title and text, the change date, the Modified flag, and the events and notes that
 * cite the record. OldRecord prepares records with an old date and a cleared flag, so that a
 * change shows in both. The functions under test take the database, and their results are read
 * back through db.Shared and through the persons and families. Where users matter, RebuildUsers
 * has to run after the citations are set and before the users are read.
 */
#include "data/sharedediting.h"

#include <gtest/gtest.h>

#include "app/today.h"
#include "data/database.h"
#include "data/sharedusers.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

class SharedEditing : public ::testing::Test {
protected:
    static constexpr const char* kToday = "15 Jun 2024";
    static constexpr const char* kLongAgo = "01 Jan 1990";

    void SetUp() override {
        savedToday_ = TodayText();
        SetTodayText(kToday);
    }
    void TearDown() override { SetTodayText(savedToday_); }

    // A record as an opened database has it: changed long ago, the database unchanged.
    int32_t OldRecord(uint16_t kind, const char* title) {
        const int32_t n = db.Shared.AppendShared(kind, title);
        // Appending stamps today, so the old date can only be set afterwards.
        db.Shared.SetSharedText(n, 3, kLongAgo);
        // Clears the flag for everything done so far, so records have to be prepared before the
        // step whose effect on Modified is checked.
        db.Modified = false;
        return n;
    }

    Database db;

private:
    std::string savedToday_;
};

TEST_F(SharedEditing, UniqueTitleNumbersTitlesTakenInTheKind) {
    OldRecord(kSource, "Church book");
    OldRecord(kSource, "Church book (1)");
    OldRecord(kPlace, "Mill");
    db.Shared.DeleteShared(OldRecord(kSource, "Farm"));
    struct Case {
        uint16_t kind;
        const char* title;
        const char* unique;
    };
    // Numbers are tried from 1 until a title is free in the kind: with "Church book" and "Church
    // book (1)" taken the answer is "Church book (2)". The typed capitals are kept in the result.
    const Case cases[] = {
        {kSource, "Census", "Census"},
        {kSource, "Church book", "Church book (2)"},
        {kSource, "CHURCH BOOK", "CHURCH BOOK (2)"},  // taken ignoring case
        {kPlace, "Church book", "Church book"},       // other kinds do not take a title
        {kSource, "Mill", "Mill"},
        {kPlace, "Mill", "Mill (1)"},
        {kSource, "Farm", "Farm"},  // a deleted record's title is free again
    };
    for (const Case& c : cases) EXPECT_EQ(UniqueSharedTitle(db.Shared, c.kind, c.title), c.unique) << c.title;
}

TEST_F(SharedEditing, SecondAndThirdChurchBookGetNumberedTitles) {
    for (const char* expected : {"Church book", "Church book (1)", "Church book (2)"}) {
        // With kNoSharedRecord a new record is made, so the same title typed three times gives
        // three records instead of finding the first again.
        const int32_t n = StoreSharedEdits(db, kSource, kNoSharedRecord, {.title = "Church book", .titleTyped = true, .longText = {}});
        ASSERT_GT(n, 0);
        EXPECT_EQ(db.Shared.SharedTitle(n), expected);
        EXPECT_EQ(db.Shared.SharedAt(n)->Kind, kSource);
    }
    EXPECT_EQ(db.Shared.Count(), 3);
    EXPECT_TRUE(db.Modified);
}

// Too short a title refuses the whole edit, for a new record and a shown one alike. The long text
// is not stored on its own, and neither the count nor Modified changes.
TEST_F(SharedEditing, TitlesShorterThanTwoCharactersStoreNothing) {
    const int32_t shown = OldRecord(kNote, "Emigration");
    for (const char* title : {"", "X"}) {
        for (int32_t record : {kNoSharedRecord, shown}) {
            const SharedEdits edits{.title = title, .titleTyped = true, .longText = "{\\rtf1 text}"};
            EXPECT_EQ(StoreSharedEdits(db, kNote, record, edits), kNoSharedRecord) << title;
        }
    }
    EXPECT_EQ(db.Shared.Count(), 1);
    EXPECT_EQ(db.Shared.SharedTitle(shown), "Emigration");
    EXPECT_TRUE(db.Shared.SharedAt(shown)->LongText.IsEmpty());
    EXPECT_FALSE(db.Modified);
}

TEST_F(SharedEditing, NewRecordTakesTitleAndText) {
    const int32_t n = StoreSharedEdits(db, kNote, kNoSharedRecord,
                                       {.title = "Emigration", .titleTyped = true, .longText = "{\\rtf1 To Ohio}"});
    ASSERT_EQ(n, 1);
    EXPECT_EQ(db.Shared.SharedTitle(n), "Emigration");
    EXPECT_EQ(db.Shared.SharedLongText(n), "{\\rtf1 To Ohio}");
    EXPECT_EQ(db.Shared.SharedAt(n)->Kind, kNote);
    // The new record must be in the title list at once, without a rebuild.
    const auto& list = db.Shared.TitleList(kNote);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].second, n);
}

TEST_F(SharedEditing, ShownRecordStoresWhatChanged) {
    struct Case {
        const char* name;
        SharedEdits edits;
        const char* title;
        const char* longText;
        // Length gives one more than the number of characters for a text that is not empty: "old
        // text" has 8 and gives 9. An emptied text gives 0.
        int32_t longTextLength;
        bool modified;
    };
    // The title counts only if it was typed, whatever the edits hold. For the long text, {} means
    // untouched and keeps "old text", while "" is a change that empties it.
    const Case cases[] = {
        {"nothing changed", {.title = "Parish", .titleTyped = false, .longText = {}}, "Parish", "old text", 9, false},
        {"title box differs but was not typed", {.title = "Other", .titleTyped = false, .longText = {}}, "Parish", "old text", 9, false},
        {"title typed", {.title = "Parish of Lund", .titleTyped = true, .longText = {}}, "Parish of Lund", "old text", 9, true},
        {"text changed", {.title = "Parish", .titleTyped = false, .longText = "new text"}, "Parish", "new text", 9, true},
        {"text emptied", {.title = "Parish", .titleTyped = false, .longText = ""}, "Parish", "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty database, as the count is expected to be 1 and a second
        // "Parish" would be a title already taken.
        db.FreeAll();
        const int32_t shown = OldRecord(kSource, "Parish");
        db.Shared.SetSharedText(shown, 2, "old text");
        // Setting the text stamped today, so the old date is put back last. These calls on the
        // list leave db.Modified alone, as the unchanged cases still expect false.
        db.Shared.SetSharedText(shown, 3, kLongAgo);

        EXPECT_EQ(StoreSharedEdits(db, kSource, shown, c.edits), shown);
        const tcomdat& record = *db.Shared.SharedAt(shown);
        EXPECT_EQ(record.Title().String(), c.title);
        EXPECT_EQ(record.LongText.String(), c.longText);
        EXPECT_EQ(record.LongText.Length(), c.longTextLength);
        EXPECT_EQ(db.Modified, c.modified);
        // Date and flag go together: storing without a change must not make the record look edited
        // today.
        EXPECT_EQ(record.ChangeDate.String(), c.modified ? kToday : kLongAgo);
        EXPECT_EQ(db.Shared.Count(), 1);
    }
}

TEST_F(SharedEditing, TypedTitleReordersTheKindsList) {
    const int32_t alder = OldRecord(kPlace, "Alder");
    const int32_t birch = OldRecord(kPlace, "Birch");
    ASSERT_EQ(db.Shared.TitleList(kPlace).front().second, alder);
    StoreSharedEdits(db, kPlace, alder, {.title = "Cedar", .titleTyped = true, .longText = {}});
    const auto& list = db.Shared.TitleList(kPlace);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].second, birch);
    // Alder stood before Birch; as Cedar it has to move behind it while keeping its record number.
    EXPECT_EQ(list[1], std::make_pair(std::string("Cedar"), alder));
}

TEST_F(SharedEditing, PictureSlotsChangeTheRecordAndTheDatabase) {
    const int32_t n = OldRecord(kPlace, "Mill");
    SetSharedPicture(db, n, 2, 17);
    const tcomdat& record = *db.Shared.SharedAt(n);
    // Slots count from 0, so slot 2 is the third entry.
    EXPECT_EQ(record.Pictures, (std::array<int32_t, 4>{0, 0, 17, 0}));
    EXPECT_EQ(record.ChangeDate.String(), kToday);
    EXPECT_TRUE(db.Modified);
    EXPECT_TRUE(record.HasContent());

    SetSharedPicture(db, n, 2, 0);
    EXPECT_EQ(record.PictureCount(), 0);
}

// The place is cited as a place, as a source and as a shared note, by a person and by a family.
// Every one of these must become 0, or the number would go on pointing at an emptied record.
TEST_F(SharedEditing, DeletingARecordClearsEveryCitationOfIt) {
    const int32_t place = OldRecord(kPlace, "Lund");
    const int32_t other = OldRecord(kPlace, "Malmo");
    const int32_t note = OldRecord(kNote, "Emigration");
    tperson& anna = NewPerson(db, "Anna", "Berg", false);
    tperson& carl = NewPerson(db, "Carl", "Berg", true);
    tfamily& family = NewFamily(db, &carl, &anna);
    anna.Events[kBirth].Place = place;
    anna.Events[kDeath].Place = other;
    anna.Events[kBurial].Source = place;  // a wrong kind cited all the same
    anna.SharedNotes = {note, place, 0};
    carl.Events[kBirth].Place = other;
    family.Events[kMarriage].Place = place;
    family.Events[kPreMarriage].Source = other;
    family.SharedNotes = {0, 0, place};
    // Users are collected from the citations as they stand, so this has to follow the assignments
    // above.
    RebuildUsers(db);
    // Cleared after all preparation, so that the flag checked at the end can only come from the
    // deletion.
    db.Modified = false;

    DeleteSharedRecord(db, place);

    EXPECT_EQ(db.Shared.ValidShared(place), 0);
    EXPECT_TRUE(db.Shared.SharedAt(place)->Users.empty());
    EXPECT_EQ(anna.Events[kBirth].Place, 0);
    EXPECT_EQ(anna.Events[kDeath].Place, other);
    EXPECT_EQ(anna.Events[kBurial].Source, 0);
    // Only the slot holding the place becomes 0; the note beside it stays.
    EXPECT_EQ(anna.SharedNotes, (std::array<int32_t, 3>{note, 0, 0}));
    EXPECT_EQ(carl.Events[kBirth].Place, other);
    EXPECT_EQ(family.Events[kMarriage].Place, 0);
    EXPECT_EQ(family.Events[kPreMarriage].Source, other);
    EXPECT_EQ(family.SharedNotes, (std::array<int32_t, 3>{0, 0, 0}));
    // Anna's death, Carl's birth and the family's pre-marriage event cite it, which makes three
    // users.
    EXPECT_EQ(db.Shared.SharedAt(other)->Users.size(), 3u) << "the other place keeps its users";
    for (const auto& entry : db.Shared.TitleList(kPlace)) EXPECT_NE(entry.second, place);
    EXPECT_TRUE(db.Modified);
}

TEST_F(SharedEditing, UsersAreNamedAsPersonsAndCouples) {
    const int32_t place = OldRecord(kPlace, "Lund");
    tperson& anna = NewPerson(db, "Anna", "Berg", false, "12 Mar 1901");
    tperson& carl = NewPerson(db, "Carl", "Berg", true);
    tfamily& couple = NewFamily(db, &carl, &anna);
    tfamily& widow = NewFamily(db, nullptr, &anna);
    // The kind of the index decides how a person is written, so it is set here and passed to
    // PersonSortText below.
    db.Index.RebuildIndex(db, 1);
    couple.Events[kMarriage].Place = place;
    widow.Events[kMarriage].Place = place;
    anna.Events[kBirth].Place = place;
    RebuildUsers(db);

    const std::vector<std::string> names = SharedUserNames(db, place);
    ASSERT_EQ(names.size(), 3u);
    // The order is not that of the assignments: Anna's birth was given the place last, yet she
    // comes before both couples.
    EXPECT_EQ(names[0], PersonSortText(db, anna, db.Index.Kind()));
    EXPECT_NE(names[0].find("Anna Berg"), std::string::npos);
    EXPECT_EQ(names[1], "Carl Berg / Anna Berg");
    // A missing husband leaves his side empty but keeps the separator, so the wife still stands on
    // the right.
    EXPECT_EQ(names[2], " / Anna Berg");
    // A number without a record gives an empty list.
    EXPECT_TRUE(SharedUserNames(db, 99).empty());
}

}  // namespace
}  // namespace kinreed
