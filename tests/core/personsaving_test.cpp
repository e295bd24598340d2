/*
 * Checks how SavePersonEdits carries the edits of one person into the database, and two helpers
 * for names. An EditedPerson first shows either a new record or a listed one; the save then
 * applies the PersonEdits to it and reports an outcome. A new person is listed only if the
 * duplicate callback agrees, and then gets a number and a place in the name index. The tests also
 * follow the state that outlives a single save: the last created person, the save counter and the
 * Modified flag.
 */
#include "entry/personsaving.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/textutil.h"
#include "data/personops.h"
#include "entry/editedperson.h"
#include "entry/lastnames.h"
#include "person_fixture.h"
#include "recording_ui.h"
#include "temp_folder.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewPerson;

class PersonSavingTest : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        // The profile outlives the test, so the old count is kept here and put back in TearDown.
        savedAutoSave_ = Profile().AutoSaveCount();
        // Setting word 6 is the automatic save count. With 0 a stored person raises SaveCounter
        // but the database stays modified.
        Profile().SetSettingWord(6, 0);
        SetLanguageTexts({{48, "Information"}, {39, "Choose the sex"}});
        // Carl becomes number 1 and Berta number 2, which the tests rely on; the next new person
        // is 3.
        NewPerson(db, "Carl", "Olsen", true, "01-02-1900");
        NewPerson(db, "Berta", "Hansen", false);
        db.Index.RebuildIndex(db, 1);
        db.Modified = false;
        // No person here has number 77, so a later 0 or 3 must have been written by the save.
        LastCreatedPerson() = 77;
    }
    void TearDown() override {
        Profile().SetSettingWord(6, static_cast<int16_t>(savedAutoSave_));
        PersonFixture::TearDown();
    }

    // A new person typed in as the editor's mode 0 would hand it over.
    static PersonEdits Typed(const std::string& first, const std::string& last, SexState sex) {
        // A date, place or text left unset means unchanged, while an empty string assigned to it
        // is a change that empties the field.
        PersonEdits edits;
        edits.firstName = first;
        edits.lastName = last;
        edits.sex = sex;
        edits.sexOrLivingChanged = true;
        return edits;
    }

    // The confirm argument is the answer the duplicate check gives. The EditedPerson is gone on
    // return, so tests that look at the record afterwards build their own.
    SaveResult SaveNew(const PersonEdits& edits, bool confirm = true) {
        EditedPerson edited;
        edited.ShowNew();
        return SavePersonEdits(db, edited, edits, [&](const tperson&) {
            ++duplicateChecks;
            return confirm;
        });
    }

    // The callback only counts here: a person already in the list should not be checked for
    // duplicates, and a test can see that by the count staying 0.
    SaveResult SaveListed(int32_t number, const PersonEdits& edits) {
        EditedPerson edited;
        edited.Show(db.Person(number));
        return SavePersonEdits(db, edited, edits, [&](const tperson&) {
            ++duplicateChecks;
            return true;
        });
    }

    test::RecordingUI ui;
    int duplicateChecks = 0;

private:
    int savedAutoSave_ = 0;
};

TEST_F(PersonSavingTest, ANewPersonIsEnteredWithItsDatesPlacesAndTexts) {
    PersonEdits edits = Typed("anna", "jensen", SexState::Female);
    edits.living = true;
    edits.dates[kBirth] = "03-04-1950";
    edits.places[kBirth] = "  Ribe ";
    edits.otherData[1] = "Teacher   ";
    edits.yellowNote = "Ask Carl\r\nabout her";

    const SaveResult result = SaveNew(edits);

    EXPECT_EQ(result.outcome, SaveOutcome::Stored);
    // Asserted, because the lines below dereference person 3.
    ASSERT_EQ(result.entered, 3);
    EXPECT_EQ(LastCreatedPerson(), 3);
    EXPECT_EQ(duplicateChecks, 1);
    const tperson& anna = *db.Person(3);
    EXPECT_EQ(anna.ID(), 3);
    EXPECT_EQ(anna.FirstName(), "Anna");
    EXPECT_EQ(anna.LastName(), "Jensen");
    EXPECT_EQ(anna.Sex(), 0);
    EXPECT_TRUE(anna.Living());
    EXPECT_EQ(anna.EventDate(kBirth).Text(), "03-04-1950");
    EXPECT_EQ(db.Shared.SharedTitle(anna.Events[kBirth].Place), "Ribe");
    // Entry 1 of otherData lands in kOccupation, without the trailing blanks.
    EXPECT_EQ(anna.Text(kOccupation), "Teacher");
    EXPECT_EQ(anna.Text(kYellowNote), "Ask Carl\r\nabout her");
    EXPECT_EQ(anna.Text(kChangeDate), kToday);
    EXPECT_NE(db.Index.IndexOf(3), -1);
    EXPECT_EQ(db.SaveCounter, 1);
    EXPECT_TRUE(db.Modified);
}

TEST_F(PersonSavingTest, APlaceTypedTwiceIsOnePlaceRecord) {
    PersonEdits first = Typed("Anna", "Jensen", SexState::Female);
    first.places[kBirth] = "Ribe";
    first.places[kDeath] = "Odense";
    PersonEdits second = Typed("Peter", "Jensen", SexState::Male);
    // Blanks and case are ignored in the lookup, so "RIBE " finds the record of "Ribe" and three
    // typed places give two records.
    second.places[kChristening] = "RIBE ";

    SaveNew(first);
    SaveNew(second);

    EXPECT_EQ(db.Shared.CountOfKind(kPlace), 2);
    EXPECT_EQ(db.Person(3)->Events[kBirth].Place, db.Person(4)->Events[kChristening].Place);
    EXPECT_NE(db.Person(3)->Events[kDeath].Place, db.Person(3)->Events[kBirth].Place);
    const std::vector<int32_t> users = db.Shared.SharedAt(db.Person(3)->Events[kBirth].Place)->Users;
    // A person is noted as a user by the number plus 100000, so persons 3 and 4 appear as 100003
    // and 100004.
    EXPECT_EQ(users, (std::vector<int32_t>{100003, 100004}));
}

TEST_F(PersonSavingTest, AnEmptiedPlaceBoxRemovesThePlace) {
    db.Person(1)->Events[kBirth].Place = db.Shared.AppendShared(kPlace, "Ribe");
    PersonEdits edits;
    edits.sex = SexState::Male;
    // Blanks alone trim to nothing, and since the box was assigned, the link is set to 0 rather
    // than kept.
    edits.places[kBirth] = "  ";

    SaveListed(1, edits);

    EXPECT_EQ(db.Person(1)->Events[kBirth].Place, 0);
}

TEST_F(PersonSavingTest, ANewPersonTakesTheNumberOfADeletedOne) {
    ASSERT_TRUE(DeletePerson(db, *db.Person(1), false));

    const SaveResult result = SaveNew(Typed("Dora", "Lund", SexState::Female));

    EXPECT_EQ(result.entered, 1);
    EXPECT_EQ(db.Persons.Count(), 2);
    EXPECT_EQ(db.Person(1)->FirstName(), "Dora");
    // Looks the number up and back again, which shows that the reused number 1 is in the index.
    EXPECT_EQ(db.Index.PersonAtIndex(db.Index.IndexOf(1)), 1);
}

TEST_F(PersonSavingTest, ADuplicateCheckSayingNoKeepsTheRecordOutOfTheList) {
    EditedPerson edited;
    edited.ShowNew();
    const SaveResult result =
        SavePersonEdits(db, edited, Typed("Carl", "Olsen", SexState::Male), [](const tperson&) { return false; });

    // Stored refers to the edited record, which did take the data. It stays new with ID 0 and
    // never reaches the list or the index.
    EXPECT_EQ(result.outcome, SaveOutcome::Stored);
    EXPECT_EQ(result.entered, 0);
    EXPECT_EQ(LastCreatedPerson(), 0);
    EXPECT_EQ(db.Persons.Count(), 2);
    EXPECT_EQ(db.Index.Count(), 2);
    EXPECT_TRUE(edited.IsNew());
    EXPECT_EQ(edited.Get()->ID(), 0);
}

TEST_F(PersonSavingTest, WithoutAChosenSexOnlyTheNamesAreStored) {
    PersonEdits edits = Typed("Anna", "Jensen", SexState::NotChosen);
    edits.dates[kBirth] = "1950";
    EditedPerson edited;
    edited.ShowNew();

    const SaveResult result = SavePersonEdits(db, edited, edits, [](const tperson&) { return true; });

    EXPECT_EQ(result.outcome, SaveOutcome::SexNotChosen);
    EXPECT_FALSE(result.stored());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: Choose the sex"});
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(edited.Get()->FirstName(), "Anna");
    // The names are applied before the sex is checked and the dates after it, so the early stop
    // leaves the birth date empty.
    EXPECT_TRUE(edited.Get()->EventDate(kBirth).IsEmpty());
    EXPECT_EQ(db.Persons.Count(), 2);
    EXPECT_EQ(db.SaveCounter, 0);
}

TEST_F(PersonSavingTest, APersonWithoutANameIsNotStored) {
    struct NameCase {
        const char* first;
        const char* last;
    };
    // A last name of the single letter B does not count as a name either, and blanks count as
    // nothing.
    for (const NameCase c : {NameCase{"", ""}, NameCase{"", "B"}, NameCase{"  ", ""}, NameCase{" ", "  "}}) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.last);
        PersonEdits edits = Typed(c.first, c.last, SexState::Male);
        edits.dates[kBirth] = "1950";

        const SaveResult result = SaveNew(edits);

        EXPECT_EQ(result.outcome, SaveOutcome::NoName);
        EXPECT_FALSE(result.stored());
        EXPECT_EQ(db.Persons.Count(), 2);
    }
    // The name is tested before the duplicate check, so the callback is never reached.
    EXPECT_EQ(duplicateChecks, 0);
    EXPECT_EQ(db.SaveCounter, 0);
}

TEST_F(PersonSavingTest, NothingChangedStoresNothing) {
    EditedPerson edited;
    edited.Show(db.Person(1));
    PersonEdits edits;
    edits.sex = SexState::NotChosen;  // not even the sex question is asked

    const SaveResult result = SavePersonEdits(db, edited, edits, [](const tperson&) { return true; });

    EXPECT_EQ(result.outcome, SaveOutcome::Unchanged);
    // Having nothing to store counts as success, so a caller can go on as after a real save.
    EXPECT_TRUE(result.stored());
    EXPECT_FALSE(db.Modified);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(db.Person(1)->Text(kChangeDate), "");
    // Reset from 77 even though nothing was stored.
    EXPECT_EQ(LastCreatedPerson(), 0);
}

TEST_F(PersonSavingTest, ARenamedPersonMovesInTheNameIndex) {
    ASSERT_EQ(db.Index.PersonAtIndex(0), 2);  // Berta before Carl
    PersonEdits edits;
    edits.sex = SexState::Male;
    edits.firstName = "Aage";

    const SaveResult result = SaveListed(1, edits);

    EXPECT_TRUE(result.indexChanged);
    EXPECT_EQ(result.entered, 0);
    EXPECT_EQ(duplicateChecks, 0);
    EXPECT_EQ(db.Index.PersonAtIndex(0), 1);
    // Still two entries: the old one for Carl was replaced, not joined by a second.
    EXPECT_EQ(db.Index.Count(), 2);
}

TEST_F(PersonSavingTest, ADeathDateMakesThePersonNotLiving) {
    struct LivingCase {
        const char* death;
        bool boxChecked;
        bool living;
    };
    // The cases run on the same Carl. The first leaves him living, so the false in the second
    // comes from the unchecked box; in the third the death date overrules a checked one.
    for (const LivingCase c :
         {LivingCase{"", true, true}, LivingCase{"", false, false}, LivingCase{"05-06-1970", true, false}}) {
        SCOPED_TRACE(c.death);
        PersonEdits edits;
        edits.sex = SexState::Male;
        edits.living = c.boxChecked;
        edits.sexOrLivingChanged = true;
        edits.dates[kDeath] = c.death;

        SaveListed(1, edits);

        EXPECT_EQ(db.Person(1)->Living(), c.living);
    }
}

TEST_F(PersonSavingTest, TextsLoseTrailingBlanksAndStopAtTheLimitAndEmptyOnesKeepTheirTerminator) {
    PersonEdits edits;
    edits.sex = SexState::Male;
    // Longer than kEditorTextLimit, so the stored text must be cut.
    edits.otherData[0] = std::string(120, 'x');
    edits.otherData[2] = "";
    edits.otherData[3] = "Farm  ";
    edits.yellowNote = "";

    SaveListed(1, edits);

    const tperson& carl = *db.Person(1);
    EXPECT_EQ(carl.Text(kReligiousName), std::string(kEditorTextLimit, 'x'));
    // The length includes the terminator: an emptied text has length 1, one that was never set has
    // 0.
    EXPECT_EQ(carl.Texts[kRefNumber].Length(), 1);
    EXPECT_EQ(carl.Text(kUserText1), "Farm");
    EXPECT_EQ(carl.Texts[kYellowNote].Length(), 1);
    EXPECT_EQ(carl.Texts[kOccupation].Length(), 0);  // untouched
}

TEST_F(PersonSavingTest, OnlyChangedDatesAreStored) {
    PersonEdits edits;
    edits.sex = SexState::Male;
    edits.dates[kBurial] = "a date longer than fifteen";

    SaveListed(1, edits);

    EXPECT_EQ(db.Person(1)->EventDate(kBirth).Text(), "01-02-1900");
    // Cut after 15 characters, the last being the t of "than".
    EXPECT_EQ(db.Person(1)->EventDate(kBurial).Text(), "a date longer t");
}

TEST_F(PersonSavingTest, TheAutomaticSaveCountsStoredPersons) {
    test::TempFolder folder;
    // Gives the database a file, which the automatic save later writes to.
    ASSERT_TRUE(SaveDatabaseAs(db, folder.File("Auto.ge6")));
    // With a count of 2 the first stored person only raises the counter; the second reaches the
    // limit, which writes the file, clears Modified and sets the counter back to 0.
    Profile().SetSettingWord(6, 2);

    SaveNew(Typed("Anna", "Jensen", SexState::Female));
    EXPECT_TRUE(db.Modified);
    SaveNew(Typed("Peter", "Jensen", SexState::Male));

    EXPECT_FALSE(db.Modified);
    EXPECT_EQ(db.SaveCounter, 0);
    Database reread;
    ASSERT_EQ(LoadDatabaseBytes(reread, folder.Read("Auto.ge6")), LoadResult::Loaded);
    // Carl, Berta, Anna and Peter, read back from the file and not from memory.
    EXPECT_EQ(reread.Persons.Count(), 4);
}

TEST(CapitaliseNamesTest, OnlyAToZBecomeCapitals) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // A byte outside a to z, such as E5, is left alone. The hex escape ends there because s is not
    // a hex digit.
    for (const Case c :
         {Case{"anna", "Anna"}, Case{"Anna", "Anna"}, Case{"\xE5se", "\xE5se"}, Case{"1st", "1st"}, Case{"", ""}}) {
        tperson person;
        person.Texts[kFirstName].Set(c.typed);
        person.Texts[kLastName].Set(c.typed);
        CapitaliseNames(person);
        EXPECT_EQ(person.FirstName(), c.stored);
        EXPECT_EQ(person.LastName(), c.stored);
    }
}

TEST(KnownLastNamesTest, EachNameOnceInOrderIgnoringCase) {
    Database db;
    NewPerson(db, "A", "olsen", true);
    NewPerson(db, "B", "Hansen", true);
    NewPerson(db, "C", "Olsen", true);
    NewPerson(db, "D", "", true);
    tperson& gone = NewPerson(db, "E", "Zorn", true);
    // A person with ID 0 is not in the list, so Zorn must not turn up among the names.
    gone.SetInt(kPersonID, 0);

    const std::vector<std::string> names = KnownLastNames(db);

    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Hansen");
    // Persons A and C differ only in the case of their last name; the test leaves open which
    // spelling is kept.
    EXPECT_TRUE(EqualsIgnoreCase(names[1], "Olsen"));
}

}  // namespace
}  // namespace kinreed
