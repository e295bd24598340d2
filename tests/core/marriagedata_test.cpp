// The marriage and notes pages of the family editor written into and read from a family.
#include "entry/marriagedata.h"

#include <gtest/gtest.h>

#include "data/database.h"
#include "entry/familynotes.h"
#include "person_fixture.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Gives each test one couple with a family whose dates, places and notes are still unset.
class MarriageDataTest : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        family = &NewFamily(db, &NewPerson(db, "Hans", "Berg", true), &NewPerson(db, "Maria", "Dal", false));
        // Making the records may have marked the database as changed. Cleared here, the flag shows
        // what the test itself does.
        db.Modified = false;
    }
    tfamily* family = nullptr;
};

TEST_F(MarriageDataTest, StoredDataReadsBackAndPlacesAreFoundOrMade) {
    const int32_t ribe = db.Shared.AppendShared(kPlace, "Ribe");
    // In order: start date, end date, event date, start place, event place, start reason and end
    // reason.
    MarriageData data{"12-05-1905", "01-01-1950 and more", "1904", " Ribe ", "Vejle", 5, 7};

    // The last argument says whether the data was changed, and here it sets db.Modified.
    StoreMarriageData(db, *family, data, true);

    // " Ribe " is trimmed and then found among the shared places, so the family gets the existing
    // number. Vejle is not there yet and is appended, hence a number above that of Ribe.
    EXPECT_EQ(family->Events[kMarriage].Place, ribe);
    EXPECT_GT(family->Events[kPreMarriage].Place, ribe);
    EXPECT_EQ(family->EndDate.String(), "01-01-1950 and ");  // cut to 15 characters
    const MarriageData read = MarriageDataOf(db, *family);
    EXPECT_EQ(read.startDate, "12-05-1905");
    EXPECT_EQ(read.eventDate, "1904");
    EXPECT_EQ(read.startPlace, "Ribe");
    EXPECT_EQ(read.eventPlace, "Vejle");
    EXPECT_EQ(read.startReason, 5);
    EXPECT_EQ(read.endReason, 7);
    EXPECT_TRUE(db.Modified);
}

TEST_F(MarriageDataTest, EmptyPlaceClearsAndUnchangedDataLeavesTheDatabaseUnchanged) {
    family->Events[kMarriage].Place = db.Shared.AppendShared(kPlace, "Ribe");
    db.Modified = false;
    MarriageData data = MarriageDataOf(db, *family);
    // Blanks alone count as an empty place, which takes the reference out of the family and makes
    // no new shared place.
    data.startPlace = "  ";

    StoreMarriageData(db, *family, data, false);

    EXPECT_EQ(family->Events[kMarriage].Place, 0);
    // The flag follows the last argument and not a comparison: the place went from Ribe to 0, yet
    // with false the database is not marked as changed.
    EXPECT_FALSE(db.Modified);
}

TEST_F(MarriageDataTest, OldStartKindsReadAsTheReasonList) {
    // Stored kinds are mapped for the reason list when they are read. 999 becomes 1, whereas 17
    // and an end status of 8 are not in their lists and become 0.
    family->Ints[kStartStatus] = 999;
    EXPECT_EQ(MarriageDataOf(db, *family).startReason, 1);
    family->Ints[kStartStatus] = 17;
    EXPECT_EQ(MarriageDataOf(db, *family).startReason, 0);
    family->Ints[kEndStatus] = 8;
    EXPECT_EQ(MarriageDataOf(db, *family).endReason, 0);
}

TEST_F(MarriageDataTest, PageHasContentWithAnyDatePlaceOrSource) {
    EXPECT_FALSE(MarriagePageHasContent(*family, {0, 0}));
    // The pair counts by itself: one number other than 0 gives the page content while the family
    // is still untouched.
    EXPECT_TRUE(MarriagePageHasContent(*family, {0, 4}));
    family->Events[kPreMarriage].Source = 3;
    EXPECT_TRUE(MarriagePageHasContent(*family, {0, 0}));
    // Set back to 0 so that the end date alone has to give the page its content.
    family->Events[kPreMarriage].Source = 0;
    family->EndDate.Set("1950");
    EXPECT_TRUE(MarriagePageHasContent(*family, {0, 0}));
}

TEST_F(MarriageDataTest, NotesHaveContentWithATextOrASharedNote) {
    // The choices are fetched anew at each call, so a change made to the family in between is
    // seen. The value of the enumerator is the position in the result.
    const auto note = [&](FamilyNote which) { return FamilyNoteChoices(*family)[static_cast<int>(which)]; };
    EXPECT_FALSE(AnyNoteHasContent(db, FamilyNoteChoices(*family)));
    family->Texts[kFamilyPrivateNote].Set("secret");
    EXPECT_TRUE(NoteChoiceHasContent(db, note(FamilyNote::PrivateNote)));
    EXPECT_EQ(NoteChoiceText(db, note(FamilyNote::PrivateNote)), "secret");
    EXPECT_TRUE(AnyNoteHasContent(db, FamilyNoteChoices(*family)));
    // Emptied so that the last AnyNoteHasContent can be true through the shared note alone.
    family->Texts[kFamilyPrivateNote].Set("");
    const int32_t shared = db.Shared.AppendShared(kNote, "Church book");
    // A shared note has two parts: the text given to AppendShared is its title, and text 2 is the
    // note itself.
    db.Shared.SetSharedText(shared, 2, "long text");
    // The slots count from 0 and the names from 1, so slot 2 is SharedNote3.
    family->SharedNotes[2] = shared;
    EXPECT_EQ(NoteChoiceTitle(db, note(FamilyNote::SharedNote3)), "Church book");
    EXPECT_EQ(NoteChoiceText(db, note(FamilyNote::SharedNote3)), "long text");
    EXPECT_EQ(NoteChoiceTitle(db, note(FamilyNote::PublicNote)), "");
    EXPECT_TRUE(AnyNoteHasContent(db, FamilyNoteChoices(*family)));
    // Editing goes through the same slots the page shows.
    *FamilyNoteToEdit(*family, FamilyNote::SharedNote1).shared = shared;
    EXPECT_EQ(family->SharedNotes[0], shared);
    EXPECT_EQ(FamilyNoteToEdit(*family, FamilyNote::PublicNote).own, &family->Texts[kFamilyNote]);
}

}  // namespace
}  // namespace kinreed
