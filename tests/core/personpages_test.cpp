/*
 * Checks when the pages of a person's data, the notes offered for the person and a place count as
 * having content. Each test starts on a fresh database holding one person whose pages are still
 * empty, then fills a field and asks again. Notes go through PersonNoteChoices, whose result is
 * indexed by PersonNote and handed to the NoteChoice functions together with the database.
 */
#include "entry/personpages.h"

#include <gtest/gtest.h>

#include "data/database.h"
#include "entry/personnotes.h"
#include "test_database.h"

namespace kinreed {
namespace {

class PersonPagesTest : public ::testing::Test {
protected:
    // Must stay above person: members are initialised in the order of declaration, and person
    // refers to a record made in this database.
    Database db;
    tperson& person = test::NewPerson(db, "Anna", "Jensen", false);
    PendingPlaces noPlaces{};
};

TEST_F(PersonPagesTest, AnEmptyPersonHasNoPageWithContent) {
    EXPECT_FALSE(EventsPageHasContent(person, noPlaces));
    EXPECT_FALSE(OtherDataPageHasContent(person));
    EXPECT_FALSE(NotesPageHasContent(db, person));
}

TEST_F(PersonPagesTest, EventsHaveContentByADateOrAPendingPlace) {
    PendingPlaces places{};
    places[kBurial] = 4;
    // The number 4 counts by itself, as the function gets no database to look it up in.
    EXPECT_TRUE(EventsPageHasContent(person, places));
    person.Events[kUserEvent2].Date.Set("1900");
    EXPECT_TRUE(EventsPageHasContent(person, noPlaces));
}

TEST_F(PersonPagesTest, AnOtherDataTextCountsFromOneCharacter) {
    person.Texts[kUserText3].SetKeepingEmpty("");  // stored length 1: empty
    EXPECT_FALSE(OtherDataPageHasContent(person));
    person.Texts[kUserText3].Set("x");
    EXPECT_TRUE(OtherDataPageHasContent(person));
    // Cleared first, so that the public note is the text left to judge.
    person.Texts[kUserText3].Clear();
    person.Texts[kPublicNote].Set("not on this page");
    EXPECT_FALSE(OtherDataPageHasContent(person));
}

TEST_F(PersonPagesTest, EachNoteTellsItsOwnContent) {
    const int32_t note = db.Shared.AppendShared(kNote, "Emigration");
    db.Shared.SetSharedText(note, 2, "Left for America in 1880");
    // Slots count from 0, so slot 1 is SharedNote2.
    person.SharedNotes[1] = note;
    person.Texts[kPrivateNote].Set("secret");

    struct NoteCase {
        PersonNote note;
        bool content;
        const char* text;
    };
    for (const NoteCase c :
         {NoteCase{PersonNote::Address, false, ""}, NoteCase{PersonNote::PrivateNote, true, "secret"},
          NoteCase{PersonNote::SharedNote1, false, ""},
          NoteCase{PersonNote::SharedNote2, true, "Left for America in 1880"}}) {
        const NoteChoice choice = PersonNoteChoices(person)[static_cast<int>(c.note)];
        EXPECT_EQ(NoteChoiceHasContent(db, choice), c.content);
        EXPECT_EQ(NoteChoiceText(db, choice), c.text);
    }
    const auto choices = PersonNoteChoices(person);
    EXPECT_EQ(NoteChoiceTitle(db, choices[static_cast<int>(PersonNote::SharedNote2)]), "Emigration");
    // The private note is the person's own text, with no shared record behind it to give a title.
    EXPECT_EQ(NoteChoiceTitle(db, choices[static_cast<int>(PersonNote::PrivateNote)]), "");
    EXPECT_TRUE(NotesPageHasContent(db, person));
}

TEST_F(PersonPagesTest, ADeletedSharedNoteIsNoContent) {
    const int32_t note = db.Shared.AppendShared(kNote, "Gone");
    person.SharedNotes[0] = note;
    // Deleting comes after linking, which is the case of a note that vanishes while in use.
    db.Shared.DeleteShared(note);
    EXPECT_FALSE(NoteChoiceHasContent(db, PersonNoteChoices(person)[static_cast<int>(PersonNote::SharedNote1)]));
}

TEST_F(PersonPagesTest, APlaceHasContentWithALongTextOrAPicture) {
    const int32_t bare = db.Shared.AppendShared(kPlace, "Ribe");
    const int32_t described = db.Shared.AppendShared(kPlace, "Odense");
    db.Shared.SetSharedText(described, 2, "On Funen");
    const int32_t pictured = db.Shared.AppendShared(kPlace, "Aarhus");
    db.Shared.SetPicture(pictured, 0, 12);
    // A title alone is no content; it takes the long text or a picture.
    EXPECT_FALSE(PlaceHasContent(db, bare));
    EXPECT_TRUE(PlaceHasContent(db, described));
    EXPECT_TRUE(PlaceHasContent(db, pictured));
    EXPECT_FALSE(PlaceHasContent(db, 0));
}

}  // namespace
}  // namespace kinreed
