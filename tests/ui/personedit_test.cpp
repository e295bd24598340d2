// The person editor driven as a user drives it: typing persons in, the lists and editors
// of places, sources and notes, the questions of the save, deleting, the modes and closing.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <string>

#include "../core/test_database.h"
#include "app/richtext.h"
#include "app/windowopeners.h"
#include "entry/cdated.h"
#include "entry/datebox.h"
#include "entry/doubleperson.h"
#include "entry/editor2.h"
#include "entry/persednoname.h"
#include "entry/persgrid.h"
#include "entry/personeditevents.h"
#include "entry/personeditnotes.h"
#include "entry/personedittexts.h"
#include "entry/personedityellow.h"
#include "entry/richtextpanel.h"
#include "entry/shareddropdown.h"
#include "modal.h"
#include "personedit_fixture.h"

namespace kinreed::test {
namespace {

// Focus is moved first, so the box that had it is left and does its work on leaving, such as the
// date boxes' normalising. Keys go in at the cursor and nothing is cleared, so a test that wants
// to replace a text calls selectAll before this.
void Type(QWidget* box, const char* text) {
    box->setFocus();
    QTest::keyClicks(box, text);
}

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Works on one open editor at a time, which a test gets from Open with a mode and, for the compact
// editor, the person to show. The helpers reach into the editor's own widgets, so the tests go
// through the same signals as a user's keys and clicks.
class PersonEditorTest : public PersonEditTest {
protected:
    // Types a new person's names in the full editor and sets the sex with the button.
    static void TypeNewPerson(Tpersonedit& editor, const char* first, const char* last, bool female) {
        // New has to come first: without a person shown the name boxes and the pages are disabled
        // and would take no typing.
        Click(editor.newbut);
        Type(editor.fname, first);
        Type(editor.lname->lineEdit(), last);
        Click(editor.sexbut);  // not chosen -> female
        // A second click takes the button from female on to male, so a man costs two clicks and a
        // woman one.
        if (!female) Click(editor.sexbut);
    }
    // Both lookups index the events page by event, so kBirth gives the date box and the place box
    // of the same row.
    static TDateBox* DateBox(Tpersonedit& editor, PersonEvent row) { return editor.eventspage->Edit[row]; }
    static QLineEdit* PlaceBox(Tpersonedit& editor, PersonEvent row) { return editor.eventspage->placed[row]; }
};

// Follows one person from typing to storage. Dates and places wait in their boxes for OK, while
// the source and the note are entered in modal windows of their own. The checks after OK then read
// the database and not the editor, which has been cleared by then.
TEST_F(PersonEditorTest, ANewPersonWithDatesPlacesASourceAndANoteIsStored) {
    auto editor = Open(kFullEditor);
    TypeNewPerson(*editor, "anna", "jensen", true);
    Type(DateBox(*editor, kBirth), "3-04-1950");
    // Typing the place also takes the focus away from the date box. The check of the date below
    // depends on that, since 3-04-1950 gets its leading zero only when the box is left.
    Type(PlaceBox(*editor, kBirth), "Ribe");
    EXPECT_EQ(DateBox(*editor, kBirth)->text(), "03-04-1950");  // normalised on leaving
    Type(DateBox(*editor, kDeath), "1-01-2000");
    // Small first letter and trailing blank are deliberate: the text must still find the place
    // Ribe typed for the birth. One place in the database and the same number in both events prove
    // it further down.
    Type(PlaceBox(*editor, kDeath), "ribe ");
    // The answer is arranged before the click, because the click that opens a modal window does
    // not return until that window has closed.
    WhenModalOpens([](QWidget* modal) {
        auto* sources = dynamic_cast<Tcdated_f*>(modal);
        ASSERT_NE(sources, nullptr);
        QTest::keyClicks(sources->shorted, "Church book");
        Click(sources->exitbut);
    });
    Click(editor->eventspage->kilde[kBirth]);
    // The page is brought to the front first, so that its note button is visible when the mouse
    // click is sent to it.
    editor->pages->setCurrentWidget(editor->notespage);
    WhenModalOpens([](QWidget* modal) {
        auto* notes = dynamic_cast<Teditor2_f*>(modal);
        ASSERT_NE(notes, nullptr);
        QTest::keyClicks(notes->panel->riched, "Born on the farm");
        Click(notes->exitbut);
    });
    Click(editor->notespage->notedit);
    EXPECT_EQ(editor->notespage->notmemo->toPlainText(), "Born on the farm");

    Click(editor->okbut);

    ASSERT_EQ(DB().Persons.Count(), 1);
    const tperson& anna = *DB().Person(1);
    EXPECT_EQ(anna.ID(), 1);
    // Typed as "anna" and "jensen": the capitals come from the editor.
    EXPECT_EQ(anna.FirstName(), "Anna");
    EXPECT_EQ(anna.LastName(), "Jensen");
    // Female is stored as 0 and male as 1; the single click on the sex button in TypeNewPerson
    // gave female.
    EXPECT_EQ(anna.Sex(), 0);
    EXPECT_EQ(anna.EventDate(kBirth).Text(), "03-04-1950");
    EXPECT_EQ(anna.EventDate(kDeath).Text(), "01-01-2000");
    // Nothing in the test touches the living box; the death date alone has to settle this.
    EXPECT_FALSE(anna.Living());
    EXPECT_EQ(DB().Shared.CountOfKind(kPlace), 1);
    // Compares the numbers of the shared records, not their titles, so two places with equal names
    // would fail here.
    EXPECT_EQ(anna.Events[kBirth].Place, anna.Events[kDeath].Place);
    EXPECT_EQ(DB().Shared.SharedTitle(anna.Events[kBirth].Place), "Ribe");
    EXPECT_EQ(DB().Shared.SharedTitle(anna.Events[kBirth].Source), "Church book");
    EXPECT_EQ(RichToPlain(anna.Text(kPublicNote)), "Born on the farm");
    EXPECT_EQ(anna.Text(kChangeDate), kToday);
    EXPECT_EQ(DB().Index.PersonAtIndex(0), 1);
    EXPECT_EQ(LastCreatedPerson(), 1);
    EXPECT_TRUE(DB().Modified);
    // Saved and cleared for the next person.
    EXPECT_EQ(editor->Person(), nullptr);
    EXPECT_EQ(editor->windowTitle(), "Person editor");
    EXPECT_EQ(editor->grid->RowCount(), 1);
    EXPECT_FALSE(editor->fname->isEnabled());
}

TEST_F(PersonEditorTest, ADateBoxIsRedWhileItHoldsNoDateAndKeepsWhatWasTyped) {
    auto editor = Open(kFullEditor);
    Click(editor->newbut);
    TDateBox* birth = DateBox(*editor, kBirth);
    // Read while the box is still empty, so the later comparison holds under whatever colours the
    // platform's style uses.
    const QColor normal = birth->palette().color(QPalette::Base);

    // February has no 31st, so the text has the form of a date without being one. The box must
    // turn red during the typing, before it is left.
    Type(birth, "31-02-19");
    EXPECT_FALSE(birth->Valid());
    EXPECT_EQ(birth->palette().color(QPalette::Base), QColor(Qt::red));
    // Leaving the box is what brings the beep. The rejected text stays as typed, so the user can
    // correct it instead of starting again.
    Type(PlaceBox(*editor, kBirth), "x");
    EXPECT_EQ(birth->text(), "31-02-19");
    EXPECT_EQ(ui.beeps, 1);

    // Without the selection the new date would be added to the rejected text instead of replacing
    // it.
    birth->selectAll();
    Type(birth, "2-03-1901");
    EXPECT_TRUE(birth->Valid());
    EXPECT_EQ(birth->palette().color(QPalette::Base), normal);
    Type(PlaceBox(*editor, kBirth), "y");
    EXPECT_EQ(birth->text(), "02-03-1901");
    // QLineEdit::setText clears the modified flag, so a date rewritten from 2-03-1901 to
    // 02-03-1901 must still count as changed by the user.
    EXPECT_TRUE(birth->isModified());
    // The count is still the one from the rejected date; leaving the box with a valid date must be
    // silent.
    EXPECT_EQ(ui.beeps, 1);
}

// Carl Olsenius is new, but the name starts with the whole of Carl Olsen, and that is enough for
// the check to list the stored person. The first button enters the new person all the same, the
// second drops it.
TEST_F(PersonEditorTest, APersonWhoseNameBeginsLikeAnotherMeetsTheDuplicateCheck) {
    NewPerson(DB(), "Carl", "Olsen", true);
    DB().Index.RebuildIndex(DB(), 1);
    struct Choice {
        bool enter;
        int32_t persons;
    };
    // The refusal has to run first. It leaves the database at one person, so the second round
    // meets the same single match and ends at two; the other way round, the stored Olsenius would
    // be there for the second check as well.
    for (const Choice choice : {Choice{false, 1}, Choice{true, 2}}) {
        auto editor = Open(kFullEditor);
        TypeNewPerson(*editor, "Carl", "Olsenius", false);
        // The expectations inside the callback are not run if no window opens, so this flag is
        // what fails the test when the check stays away.
        bool asked = false;
        WhenModalOpens([&](QWidget* modal) {
            auto* check = dynamic_cast<Tdoubleperson*>(modal);
            ASSERT_NE(check, nullptr);
            asked = true;
            EXPECT_EQ(check->list->count(), 1);
            Click(choice.enter ? check->jbitbtn1 : check->jbitbtn2);
        });

        Click(editor->okbut);

        EXPECT_TRUE(asked);
        EXPECT_EQ(DB().Persons.Count(), choice.persons);
        EXPECT_EQ(DB().Index.Count(), choice.persons);
        // The entered person gets number 2 after Carl's 1; a refused one leaves 0, meaning that
        // none was created.
        EXPECT_EQ(LastCreatedPerson(), choice.enter ? 2 : 0);
        EXPECT_EQ(editor->Person(), nullptr);  // the save went on either way
    }
}

// Carl is 1 and Berta is 2. Deleting Carl marks record 1 as not in use without moving Berta, and
// Dora then takes number 1, so the count ends at 2 and not 3.
TEST_F(PersonEditorTest, ADeletedPersonsNumberGoesToTheNextNewPerson) {
    NewPerson(DB(), "Carl", "Olsen", true);
    NewPerson(DB(), "Berta", "Hansen", false);
    DB().Index.RebuildIndex(DB(), 1);
    auto editor = Open(kFullEditor);
    // Berta sorts before Carl by first and by last name, so the top row is not the person wanted
    // here; the row is found by the person's number.
    editor->grid->PositionOnPerson(1);
    Click(editor->showbut);
    ASSERT_EQ(editor->Person(), DB().Person(1));
    EXPECT_EQ(editor->windowTitle(), "Carl Olsen");

    Click(editor->deletebut);

    // Exactly one question is put to the user, and the deletion goes through on the answer the
    // test's user interface gives.
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(editor->Person(), nullptr);
    // The record can still be fetched after the deletion; InUse tells whether it holds a person.
    EXPECT_FALSE(DB().Person(1)->InUse());
    EXPECT_EQ(editor->grid->RowCount(), 1);

    TypeNewPerson(*editor, "Dora", "Lund", true);
    Click(editor->okbut);

    EXPECT_EQ(DB().Persons.Count(), 2);
    EXPECT_EQ(DB().Person(1)->FirstName(), "Dora");
    EXPECT_EQ(DB().Person(1)->ID(), 1);
    EXPECT_EQ(editor->grid->RowCount(), 2);
}

// OK is pressed twice on the same nameless person. Back returns to the editor with the person
// kept, and delete throws the typed data away; neither of them adds a person to the database.
TEST_F(PersonEditorTest, APersonWithoutANameIsNeverEnteredAndTheQuestionDecides) {
    auto editor = Open(kFullEditor);
    Click(editor->newbut);
    // The sex is chosen so that the name is the one thing missing; a missing sex would stop the
    // save by itself.
    Click(editor->sexbut);
    Type(DateBox(*editor, kBirth), "1900");

    WhenModalOpens([](QWidget* modal) { Click(dynamic_cast<Tpersednoname*>(modal)->backbut); });
    Click(editor->okbut);
    ASSERT_NE(editor->Person(), nullptr);  // back: the editor stays on the person
    EXPECT_EQ(DB().Persons.Count(), 0);

    WhenModalOpens([](QWidget* modal) { Click(dynamic_cast<Tpersednoname*>(modal)->deletebut); });
    Click(editor->okbut);
    EXPECT_EQ(editor->Person(), nullptr);
    EXPECT_EQ(DB().Persons.Count(), 0);
    // Choosing delete in the name window is answer enough, so the usual question before a deletion
    // must not follow.
    EXPECT_TRUE(ui.questions.empty());
}

// For a person already stored, the delete choice reaches further than for a new one: the record
// goes out of use and the name index loses its entry.
TEST_F(PersonEditorTest, EmptyingTheNamesOfAPersonAndChoosingDeleteDeletesIt) {
    NewPerson(DB(), "Carl", "Olsen", true);
    DB().Index.RebuildIndex(DB(), 1);
    auto editor = Open(kFullEditor);
    // No row is chosen first, since Carl is the one person in the grid and its current row.
    Click(editor->showbut);
    editor->fname->selectAll();
    // The text is removed with a key and not with clear, so the box sees the same change as from a
    // user.
    QTest::keyClick(editor->fname, Qt::Key_Delete);
    editor->lname->lineEdit()->selectAll();
    QTest::keyClick(editor->lname->lineEdit(), Qt::Key_Delete);

    WhenModalOpens([](QWidget* modal) { Click(dynamic_cast<Tpersednoname*>(modal)->deletebut); });
    Click(editor->okbut);

    EXPECT_FALSE(DB().Person(1)->InUse());
    EXPECT_EQ(DB().Index.Count(), 0);
    EXPECT_EQ(editor->Person(), nullptr);
}

// A missing sex is reported by a message and a beep, not by a window with choices. The refused
// save must lose nothing, which the second OK proves by storing the birth year typed before the
// first.
TEST_F(PersonEditorTest, WithoutASexTheUserIsToldAndTheEditorStays) {
    auto editor = Open(kFullEditor);
    Click(editor->newbut);
    Type(editor->fname, "Kim");
    Type(editor->lname->lineEdit(), "Berg");
    Type(DateBox(*editor, kBirth), "1980");

    Click(editor->okbut);

    // The whole list is compared, so a second message would fail the test too.
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: Please choose the person's sex before saving."});
    EXPECT_EQ(ui.beeps, 1);
    ASSERT_NE(editor->Person(), nullptr);
    EXPECT_EQ(DB().Persons.Count(), 0);
    EXPECT_EQ(editor->Sex(), SexState::NotChosen);

    // The button still stands at not chosen, so one click gives female, stored as 0.
    Click(editor->sexbut);
    Click(editor->okbut);
    ASSERT_EQ(DB().Persons.Count(), 1);
    EXPECT_EQ(DB().Person(1)->Sex(), 0);
    EXPECT_EQ(DB().Person(1)->EventDate(kBirth).Text(), "1980");
}

// Once a sex is set the button has two states: two clicks lead from male over female back to male,
// without passing NotChosen.
TEST_F(PersonEditorTest, TheSexButtonGoesRoundMaleAndFemale) {
    tperson& carl = NewPerson(DB(), "Carl", "Olsen", true);
    auto editor = Open(kCompactEditor, &carl);
    EXPECT_EQ(editor->Sex(), SexState::Male);
    Click(editor->sexbut);
    EXPECT_EQ(editor->Sex(), SexState::Female);
    Click(editor->sexbut);
    EXPECT_EQ(editor->Sex(), SexState::Male);
}

TEST_F(PersonEditorTest, PlacesComeFromTheListAndTheButtonClosesIt) {
    // Ribe is entered before Aarhus, yet the list shows Aarhus in row 0. Rows follow the titles
    // and not the record numbers, so RecordAt is needed to get from a row to its record.
    const int32_t ribe = DB().Shared.AppendShared(kPlace, "Ribe");
    const int32_t aarhus = DB().Shared.AppendShared(kPlace, "Aarhus");
    tperson& carl = NewPerson(DB(), "Carl", "Olsen", true);
    carl.Events[kBirth].Place = ribe;
    DB().Index.RebuildIndex(DB(), 1);
    auto editor = Open(kCompactEditor, &carl);

    // The burial row has no place, so this part tests just the button: the first click opens the
    // list and the second closes it, with nothing picked.
    Click(editor->eventspage->placdown[kBurial]);
    ASSERT_TRUE(editor->comgrid->isVisible());
    EXPECT_EQ(editor->comgrid->count(), 2);
    Click(editor->eventspage->placdown[kBurial]);
    EXPECT_FALSE(editor->comgrid->isVisible());

    // The Down key opens the list on the row's place; Enter picks.
    PlaceBox(*editor, kBirth)->setFocus();
    QTest::keyClick(PlaceBox(*editor, kBirth), Qt::Key_Down);
    ASSERT_TRUE(editor->comgrid->isVisible());
    EXPECT_EQ(editor->comgrid->RecordAt(editor->comgrid->currentRow()), ribe);
    editor->comgrid->setCurrentRow(0);  // Aarhus
    QTest::keyClick(editor->comgrid, Qt::Key_Return);

    EXPECT_FALSE(editor->comgrid->isVisible());
    EXPECT_EQ(PlaceBox(*editor, kBirth)->text(), "Aarhus");
    // Setting a text from code clears QLineEdit's modified flag, so a pick must mark the box just
    // as typing does.
    EXPECT_TRUE(PlaceBox(*editor, kBirth)->isModified());
    EXPECT_EQ(carl.Events[kBirth].Place, ribe);  // only the save stores it

    // In the compact editor this button saves and closes with Accepted, whereas the window's close
    // box gives Rejected.
    Click(editor->exitbut);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(carl.Events[kBirth].Place, aarhus);
}

// Unlike a place, which waits in its box for the save, a source has no box of its own in the row.
// The pick goes straight into the person, with the change date and the database's modified mark,
// so the checks come without any save.
TEST_F(PersonEditorTest, ASourceFromTheListIsWrittenAtOnce) {
    DB().Shared.AppendShared(kSource, "Census 1801");
    const int32_t church = DB().Shared.AppendShared(kSource, "Church book");
    tperson& carl = NewPerson(DB(), "Carl", "Olsen", true);
    // Cleared after the setup, so that the mark found later can come only from the pick.
    DB().Modified = false;
    auto editor = Open(kCompactEditor, &carl);
    EXPECT_TRUE(editor->eventspage->kilde[kDeath]->toolTip().isEmpty());

    Click(editor->eventspage->kildown[kDeath]);
    // Census 1801 is row 0 and Church book is row 1.
    editor->comgrid->setCurrentRow(1);
    QTest::keyClick(editor->comgrid, Qt::Key_Return);

    EXPECT_EQ(carl.Events[kDeath].Source, church);
    EXPECT_EQ(carl.Text(kChangeDate), kToday);
    EXPECT_TRUE(DB().Modified);
    EXPECT_EQ(editor->eventspage->kilde[kDeath]->toolTip(), "Church book");
}

TEST_F(PersonEditorTest, ASharedNoteChosenFromItsListIsShownOnTheNotesPage) {
    const int32_t note = DB().Shared.AppendShared(kNote, "Emigration");
    // The title goes to the short line of the notes page and this text to the memo; the two checks
    // at the end tell them apart.
    DB().Shared.SetSharedText(note, 2, "Left for America");
    tperson& carl = NewPerson(DB(), "Carl", "Olsen", true);
    auto editor = Open(kCompactEditor, &carl);
    editor->pages->setCurrentWidget(editor->notespage);
    Click(editor->notespage->selectors[static_cast<int>(PersonNote::SharedNote2)]);

    // The buttons and the person's shared notes count from 0, so the second shared note has index
    // 1 in both. Its selector is clicked first to bring that note into view.
    Click(editor->notespage->listcomnote[1]);
    // Enter picks at once because the list opens with a current row, here the one note there is.
    QTest::keyClick(editor->comgrid, Qt::Key_Return);

    EXPECT_EQ(carl.SharedNotes[1], note);
    EXPECT_EQ(editor->notespage->noteshort->text(), "Emigration");
    EXPECT_EQ(editor->notespage->notmemo->toPlainText(), "Left for America");
}

// The place exists only as typed text when its button is clicked. Opening the place editor makes a
// record from it, the rename changes that same record, and the box takes over the new title. Were
// the box left at Ribe, the save would bring in a second place, which the count of 1 rules out.
TEST_F(PersonEditorTest, ThePlaceEditorOpensOnThePlaceTypedAndFollowsARename) {
    tperson& carl = NewPerson(DB(), "Carl", "Olsen", true);
    auto editor = Open(kCompactEditor, &carl);
    Type(PlaceBox(*editor, kBirth), "Ribe");
    WhenModalOpens([](QWidget* modal) {
        auto* places = dynamic_cast<Tcdated_f*>(modal);
        ASSERT_NE(places, nullptr);
        EXPECT_EQ(places->shorted->text(), "Ribe");  // made from the box's text
        // Typing without the selection would add to the title already there.
        places->shorted->selectAll();
        QTest::keyClicks(places->shorted, "Ribe Cathedral");
        Click(places->exitbut);
    });

    Click(editor->eventspage->placedbut[kBirth]);

    EXPECT_EQ(PlaceBox(*editor, kBirth)->text(), "Ribe Cathedral");
    Click(editor->exitbut);
    EXPECT_EQ(DB().Shared.CountOfKind(kPlace), 1);
    EXPECT_EQ(DB().Shared.SharedTitle(carl.Events[kBirth].Place), "Ribe Cathedral");
}

TEST_F(PersonEditorTest, ShowingAPersonFillsThePagesAndADeathDateEndsLiving) {
    tperson& carl = NewPerson(DB(), "Carl", "Olsen", true, "01-02-1900", "05-06-1970");
    // The record contradicts itself on purpose, living but with a death date. Opening the editor
    // settles it in the person too, before any save, as the check of Living shows.
    carl.SetInt(kPersonLiving, 1);
    carl.Texts[kOccupation].Set("Smith");
    carl.Texts[kYellowNote].Set("Check the census");
    carl.Texts[kChangeDate].Set(kLongAgo);
    auto editor = Open(kCompactEditor, &carl);

    EXPECT_EQ(editor->windowTitle(), "Carl Olsen");
    EXPECT_EQ(editor->fname->text(), "Carl");
    EXPECT_EQ(editor->lname->currentText(), "Olsen");
    EXPECT_FALSE(carl.Living());
    EXPECT_FALSE(editor->livecheck->isChecked());
    EXPECT_EQ(DateBox(*editor, kDeath)->text(), "05-06-1970");
    // The row numbers of the texts page are its own: row 1 holds the occupation.
    EXPECT_EQ(editor->textspage->Edit[1]->text(), "Smith");
    EXPECT_EQ(editor->yellowpage->yelmemo->toPlainText(), "Check the census");
    EXPECT_EQ(editor->chdate->text(), QString("Last changed: ") + kLongAgo);
    EXPECT_EQ(editor->pages->currentIndex(), 0);
    EXPECT_TRUE(DateBox(*editor, kBirth)->hasFocus());  // mode 1 starts on the dates
    EXPECT_EQ(editor->notespage->Shown(), PersonNote::PublicNote);
    // The compact editor has no grid and none of the full editor's buttons.
    EXPECT_EQ(editor->grid, nullptr);
    EXPECT_FALSE(editor->okbut->isVisible());
    EXPECT_TRUE(editor->exitbut->isVisible());
    EXPECT_EQ(editor->height(), 345);
    // Open, the editor keeps the background check away; restarting it is the opener's task.
    EXPECT_EQ(validation.calls, std::vector<std::string>{"stop"});
}

TEST_F(PersonEditorTest, ClearingTheYellowNoteStoresItEmpty) {
    tperson& carl = NewPerson(DB(), "Carl", "Olsen", true);
    carl.Texts[kYellowNote].Set("Check the census");
    auto editor = Open(kCompactEditor, &carl);

    Click(editor->yellowpage->clearyellow);
    Click(editor->exitbut);

    // The stored empty note is expected to have length 1, not 0.
    EXPECT_EQ(carl.Texts[kYellowNote].Length(), 1);
}

// The close box drops what waits in the boxes, here the "us" typed into the first name. What a
// list pick has already written to the person, such as a source, is not part of this promise.
TEST_F(PersonEditorTest, TheCloseBoxStoresNothingTheSaveWouldStore) {
    tperson& carl = NewPerson(DB(), "Carl", "Olsen", true);
    DB().Modified = false;
    auto editor = Open(kCompactEditor, &carl);
    Type(editor->fname, "us");

    editor->close();

    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_EQ(carl.FirstName(), "Carl");
    EXPECT_FALSE(DB().Modified);
}

// Escape closes an ordinary QDialog. The full editor stays open instead and drops the shown person
// with its typed changes, ready for the next one.
TEST_F(PersonEditorTest, EscapeClearsTheFullEditorWithoutSaving) {
    tperson& carl = NewPerson(DB(), "Carl", "Olsen", true);
    DB().Index.RebuildIndex(DB(), 1);
    auto editor = Open(kFullEditor);
    Click(editor->showbut);
    Type(editor->fname, "us");

    QTest::keyClick(editor->fname, Qt::Key_Escape);

    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Person(), nullptr);
    EXPECT_EQ(carl.FirstName(), "Carl");
}

TEST_F(PersonEditorTest, TheCreatingModesEnterTheirPersonOnlyWhenItHasAName) {
    struct ModeCase {
        int mode;
        const char* first;
        int verdict;
        int32_t persons;
        int sex;
    };
    // The cases share one database, so the numbers of persons are running totals: 1, then 2, and
    // still 2 after the nameless one. The sex is compared only for the accepted cases.
    const ModeCase cases[] = {{kNewMale, "Hans", QDialog::Accepted, 1, 1},
                              {kNewFemale, "Grete", QDialog::Accepted, 2, 0},
                              {kNewMale, "", QDialog::Rejected, 2, 0}};
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        auto editor = Open(c.mode);
        // The person is there from the start, already dated today, but it belongs to the editor's
        // work and not yet to the database's persons in use.
        EXPECT_FALSE(editor->Person()->InUse());
        EXPECT_EQ(editor->Person()->Text(kChangeDate), kToday);
        Type(editor->fname, c.first);
        // Typed in the nameless case too, which shows that a date without a name is not enough to
        // enter a person. A first name alone is, as no case types a last name.
        Type(DateBox(*editor, kBirth), "1950");

        Click(editor->exitbut);

        EXPECT_EQ(editor->result(), c.verdict);
        EXPECT_EQ(DB().Persons.Count(), c.persons);
        // The rejected case expects 0 although two persons were created just before it, so the
        // number must not carry over from an earlier editor.
        EXPECT_EQ(LastCreatedPerson(), c.verdict == QDialog::Accepted ? c.persons : 0);
        if (c.verdict == QDialog::Accepted) {
            EXPECT_EQ(DB().Person(c.persons)->Sex(), c.sex);
        }
    }
}

TEST_F(PersonEditorTest, ARenamedPersonMovesInTheGridAndTheLastNameIsOffered) {
    NewPerson(DB(), "Carl", "Olsen", true);
    NewPerson(DB(), "Berta", "Hansen", false);
    DB().Index.RebuildIndex(DB(), 1);
    auto editor = Open(kFullEditor);
    // One entry for each different last name, Hansen and Olsen.
    EXPECT_EQ(editor->lname->count(), 2);
    editor->grid->PositionOnPerson(1);
    Click(editor->showbut);
    editor->lname->lineEdit()->selectAll();
    // Aage Aakjaer sorts before Berta Hansen by first and by last name, so the person must move
    // from the second place in the index to the first.
    Type(editor->lname->lineEdit(), "Aakjaer");
    editor->fname->selectAll();
    Type(editor->fname, "Aage");

    Click(editor->okbut);

    EXPECT_EQ(DB().Index.PersonAtIndex(0), 1);
    EXPECT_EQ(editor->lname->itemText(0), "Aakjaer");
    // Olsen is still offered although nobody bears the name now: the new name is added and the old
    // one is not taken out.
    EXPECT_EQ(editor->lname->count(), 3);
}

TEST_F(PersonEditorTest, ButtonsFollowWhatIsShown) {
    NewPerson(DB(), "Carl", "Olsen", true);
    DB().Index.RebuildIndex(DB(), 1);
    auto editor = Open(kFullEditor);
    // The element type is written out because the controls have different classes, from which the
    // compiler could not deduce a common one.
    for (QWidget* control : std::initializer_list<QWidget*>{editor->okbut, editor->deletebut, editor->familybut,
                                                            editor->printbut, editor->navigatebut, editor->pages})
        EXPECT_FALSE(control->isEnabled());

    Click(editor->newbut);
    EXPECT_TRUE(editor->okbut->isEnabled());
    EXPECT_TRUE(editor->pages->isEnabled());
    EXPECT_FALSE(editor->navigatebut->isEnabled());  // the new person has no number yet
    EXPECT_EQ(editor->windowTitle(), "Unnamed person (No. 0)");

    // Carl takes the place of the untouched new person. He has a number, so the buttons that need
    // one come on.
    Click(editor->showbut);
    EXPECT_TRUE(editor->navigatebut->isEnabled());
    EXPECT_TRUE(editor->treescrbut->isEnabled());
}

TEST_F(PersonEditorTest, TheRegisteredOpenerShowsTheCurrentPersonInTheCompactMode) {
    NewPerson(DB(), "Carl", "Olsen", true);
    tperson& berta = NewPerson(DB(), "Berta", "Hansen", false);
    // Berta is number 2. The compact mode must show her, while the full mode ignores the current
    // person and starts empty.
    DB().CurrentPerson = 2;
    RegisterPersonEditorWindow();
    struct Opening {
        int mode;
        const tperson* shown;
    };
    for (const Opening opening : {Opening{kCompactEditor, &berta}, Opening{kFullEditor, nullptr}}) {
        bool opened = false;
        WhenModalOpens([&](QWidget* modal) {
            auto* editor = dynamic_cast<Tpersonedit*>(modal);
            ASSERT_NE(editor, nullptr);
            opened = true;
            EXPECT_EQ(editor->Mode(), opening.mode);
            EXPECT_EQ(editor->Person(), opening.shown);
            // The modal window has to be closed from inside the callback, or OpenWindow below
            // would not return.
            editor->close();
        });
        OpenWindow(QStringLiteral("Tpersonedit"), nullptr, opening.mode);
        EXPECT_TRUE(opened);
    }
    // An empty opener replaces the registered one, so that the editor does not stay registered
    // after this test.
    RegisterWindow(QStringLiteral("Tpersonedit"), {});
}

}  // namespace
}  // namespace kinreed::test
