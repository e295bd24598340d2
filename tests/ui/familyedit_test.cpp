// The family editor driven as a user drives it: persons dropped onto its slots and onto
// the grid, the questions and messages on the way, dragging with the mouse, the marriage
// page, the popups, and a family of three generations built from an empty database.
#include "entry/familyedit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "../core/test_database.h"
#include "app/canvasfont.h"
#include "app/windowopeners.h"
#include "data/familyops.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "entry/datebox.h"
#include "entry/familymarriagepage.h"
#include "entry/familypicture.h"
#include "entry/persgrid.h"
#include "entry/personedit.h"
#include "entry/selectspouse.h"
#include "entry/selmarriage.h"
#include "modal.h"
#include "personedit_fixture.h"

namespace kinreed::test {
namespace {

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Children count from 1 to ChildCount, not from 0. A family that is not found gives an empty list,
// because f is tested before the count is read.
std::vector<int32_t> ChildrenOf(int32_t family) {
    std::vector<int32_t> children;
    const tfamily* f = DB().Family(family);
    for (int k = 1; f && k <= f->ChildCount(); ++k) children.push_back(f->ChildAt(k));
    return children;
}

std::vector<QString> ListTexts(const QListWidget* list) {
    std::vector<QString> texts;
    for (int row = 0; row < list->count(); ++row) texts.push_back(list->item(row)->text());
    return texts;
}

// Hans and Maria with Lise (1905) and Jonas (1910); Ole, Kari, Per (1908) and Eva on their own.
class FamilyEditTest : public PersonEditTest {
protected:
    void SetUp() override {
        PersonEditTest::SetUp();
        // Supplies the texts the tests compare against, so a changed wording here has to be
        // changed in the expectations too.
        SetLanguageTexts({{18, "has parents"},        {19, "wrong sex"},      {23, "nothing selected"},
                          {31, "already related"},    {48, "Information"},    {105, "(no partner)"},
                          {119, "<New family>"},      {120, "Adoptive father"}, {121, "Adoptive mother"},
                          {122, "Father (adoptive too)"}, {123, "Father"},    {124, "Mother (adoptive too)"},
                          {125, "Mother"},            {1013, "Use this family?"}, {1014, "Family editor"},
                          {1690, "not available"},    {kTextFamilyFull, "family full"}});
        Profile().SetOptionFlag(7, false);  // names without record numbers
        Database& db = DB();
        hans = NewPerson(db, "Hans", "Berg", true, "1880").ID();
        maria = NewPerson(db, "Maria", "Dal", false, "1882").ID();
        lise = NewPerson(db, "Lise", "Berg", false, "01-01-1905").ID();
        jonas = NewPerson(db, "Jonas", "Berg", true, "01-01-1910").ID();
        ole = NewPerson(db, "Ole", "Lund", true).ID();
        kari = NewPerson(db, "Kari", "Holm", false).ID();
        per = NewPerson(db, "Per", "Vik", true, "01-01-1908").ID();
        eva = NewPerson(db, "Eva", "Vik", false).ID();
        // The children are listed in order of birth, 1905 before 1910; the drop test with Per,
        // born 1908, relies on the gap between them.
        parents = NewFamily(db, P(hans), P(maria), {P(lise), P(jonas)}).ID();
        db.Index.RebuildIndex(db, 1);
        // Cleared last, after the records are built, so a test that looks at the flag sees what
        // the editor did and not the setup.
        db.Modified = false;
    }

    static tperson* P(int32_t n) { return DB().Person(n); }

    // Waits for the window to be active, since the tests send it mouse and key events. Person 0
    // opens the editor without a current person, as the test that starts from an empty database
    // does.
    std::unique_ptr<Tfamilyedit> OpenOn(int32_t person) {
        auto editor = std::make_unique<Tfamilyedit>(nullptr, DB(), person);
        editor->show();
        editor->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return editor;
    }

    int32_t hans = 0, maria = 0, lise = 0, jonas = 0, ole = 0, kari = 0, per = 0, eva = 0;
    int32_t parents = 0;
};

TEST_F(FamilyEditTest, OpeningStopsTheValidationAndShowsThePersonsFamily) {
    auto editor = OpenOn(hans);
    // Exactly one call: the validation is stopped on opening and not started again while the
    // window is open.
    EXPECT_EQ(validation.calls, std::vector<std::string>{"stop"});
    EXPECT_EQ(editor->picture->editperson->text(), "Hans Berg");
    EXPECT_EQ(ListTexts(editor->picture->listw), std::vector<QString>{"Maria Dal"});
    EXPECT_EQ(ListTexts(editor->picture->listc), (std::vector<QString>{"Lise Berg", "Jonas Berg"}));
    // Children take the colour of the marriage they belong to: colour 1 for the first, colour 2
    // for the second, as the test with two marriages shows.
    EXPECT_EQ(editor->picture->listc->item(0)->foreground().color(), PaletteColour(1));
    EXPECT_EQ(editor->SelectedMarriage(), parents);
    EXPECT_EQ(editor->windowTitle(), "Hans Berg / Maria Dal");
    // Slots count from 1 and the button arrays from 0, hence the - 1. An empty slot offers the new
    // button, a filled one the edit button.
    EXPECT_TRUE(editor->picture->newbuttons[kFatherSlot - 1]->isEnabled());   // Hans has no father yet
    EXPECT_FALSE(editor->picture->editbuttons[kFatherSlot - 1]->isEnabled());
    EXPECT_TRUE(editor->picture->editbuttons[kSpouseSlot - 1]->isEnabled());
}

// PersonDropped takes the slot the person comes from, the person and the slot it lands on, so
// these drops need no mouse. Three succeed and the fourth is refused.
TEST_F(FamilyEditTest, ParentsSpouseAndChildDroppedFromTheGridAreLinkedAndShown) {
    auto editor = OpenOn(per);
    editor->PersonDropped(kGridSlot, ole, kFatherSlot);
    // Ole's drop has already given Per a parent family, so Kari has to join that one as the wife
    // instead of starting another.
    editor->PersonDropped(kGridSlot, kari, kMotherSlot);
    editor->PersonDropped(kGridSlot, eva, kSpouseSlot);
    editor->PersonDropped(kGridSlot, jonas, kChildSlot);  // Jonas has parents: refused

    const tfamily* parentsOfPer = DB().Family(P(per)->ParentFamily());
    ASSERT_NE(parentsOfPer, nullptr);
    EXPECT_EQ(parentsOfPer->Husband(), ole);
    EXPECT_EQ(parentsOfPer->Wife(), kari);
    // Links are kept on both sides: the family names Ole as husband, and Ole's own list of
    // families names the family.
    EXPECT_EQ(P(ole)->FamilyAt(1), parentsOfPer->ID());
    ASSERT_EQ(P(per)->FamilyCount(), 1);
    EXPECT_EQ(DB().Family(P(per)->FamilyAt(1))->Wife(), eva);
    EXPECT_EQ(P(jonas)->ParentFamily(), parents);
    // Four drops leave one message and one beep, both from Jonas, whose link to his own parents is
    // unchanged.
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: has parents"});
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(DB().Modified);

    EXPECT_EQ(editor->picture->editfather->text(), "Ole Lund");
    EXPECT_EQ(editor->picture->editmother->text(), "Kari Holm");
    EXPECT_EQ(ListTexts(editor->picture->listw), std::vector<QString>{"Eva Vik"});
    EXPECT_TRUE(editor->picture->listc->count() == 0);
    EXPECT_EQ(editor->windowTitle(), "Per Vik / Eva Vik");
}

// Hans already has a family with Maria, so making him Per's father leaves open whether Per joins
// that family or a new one. The user decides in a window.
TEST_F(FamilyEditTest, AParentWithFamiliesIsAskedWhichAndTheChildGoesInByBirth) {
    auto editor = OpenOn(per);
    WhenModalOpens([](QWidget* modal) {
        auto* choice = dynamic_cast<Tselect_spouse*>(modal);
        ASSERT_NE(choice, nullptr);
        ASSERT_EQ(choice->list->count(), 2);
        EXPECT_EQ(choice->list->item(0)->text(), "<New family>");
        EXPECT_EQ(choice->list->item(1)->text(), "Maria Dal");
        // Row 0 would start a new family; row 1 is the existing one with Maria.
        choice->list->setCurrentRow(1);
        Click(choice->okbut);
    });
    editor->PersonDropped(kGridSlot, hans, kFatherSlot);
    // Per, born 1908, goes between Lise of 1905 and Jonas of 1910 instead of to the end. Maria
    // becomes his mother with the same drop, because she belongs to the chosen family.
    EXPECT_EQ(ChildrenOf(parents), (std::vector<int32_t>{lise, per, jonas}));
    EXPECT_EQ(editor->picture->editmother->text(), "Maria Dal");
}

TEST_F(FamilyEditTest, AChildOfAPersonWithTwoMarriagesGoesIntoTheOneTheUserAccepts) {
    // A second marriage makes the editor put numbers before the names, "1-" and "2-"; with a
    // single marriage the names stand alone.
    const int32_t second = NewFamily(DB(), P(hans), P(kari)).ID();
    auto editor = OpenOn(hans);
    EXPECT_EQ(ListTexts(editor->picture->listw), (std::vector<QString>{"1-Maria Dal", "2-Kari Holm"}));
    std::vector<QString> shownWives;
    WhenModalOpens([&](QWidget* modal) {
        auto* first = dynamic_cast<Tsel_marriage*>(modal);
        ASSERT_NE(first, nullptr);
        shownWives.push_back(first->wife->text());
        // Cancelling the first question brings up the next marriage at once, so the handler for
        // that window must be armed before the cancel button is clicked.
        WhenModalOpens([&](QWidget* next) {
            auto* other = dynamic_cast<Tsel_marriage*>(next);
            ASSERT_NE(other, nullptr);
            shownWives.push_back(other->wife->text());
            Click(other->okbut);
        });
        Click(first->cancelbut);
    });
    editor->PersonDropped(kGridSlot, per, kChildSlot);
    EXPECT_EQ(shownWives, (std::vector<QString>{"Maria Dal", "Kari Holm"}));
    EXPECT_EQ(ChildrenOf(second), std::vector<int32_t>{per});
    // The list shows the children of both marriages, each with its marriage's number, so Per
    // follows as "2-Per Vik" in the second colour.
    EXPECT_EQ(ListTexts(editor->picture->listc), (std::vector<QString>{"1-Lise Berg", "1-Jonas Berg", "2-Per Vik"}));
    EXPECT_EQ(editor->picture->listc->item(2)->foreground().color(), PaletteColour(2));
}

// Lise and Jonas share their parents. A No must leave the persons and the changed flag alone; the
// same drop answered with Yes links them.
TEST_F(FamilyEditTest, RelatedPersonsAreLinkedOnlyAfterYes) {
    auto editor = OpenOn(lise);
    ui.answer = Answer::No;
    editor->PersonDropped(kGridSlot, jonas, kSpouseSlot);
    // The question is recorded as caption, colon and text; the caption is empty here, so the entry
    // starts with the colon.
    EXPECT_EQ(ui.questions, std::vector<std::string>{": already related"});
    EXPECT_EQ(P(lise)->FamilyCount(), 0);
    EXPECT_FALSE(DB().Modified);
    ui.answer = Answer::Yes;
    editor->PersonDropped(kGridSlot, jonas, kSpouseSlot);
    EXPECT_EQ(P(lise)->FamilyCount(), 1);
}

TEST_F(FamilyEditTest, The36thChildIsRefusedAndTheFamilyStaysAsItWas) {
    while (!FamilyIsFull(*DB().Family(parents))) AddChild(DB(), *DB().Family(parents), NewPerson(DB(), "C", "Berg", true));
    const std::vector<int32_t> before = ChildrenOf(parents);
    // Cleared again after the family has been filled, so that the last check tells whether the
    // refused drop changed something.
    DB().Modified = false;
    auto editor = OpenOn(hans);
    editor->PersonDropped(kGridSlot, per, kChildSlot);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: family full"});
    EXPECT_EQ(ChildrenOf(parents), before);
    // The refusal must leave no half link: the family does not list Per, and Per does not name the
    // family.
    EXPECT_EQ(P(per)->ParentFamily(), 0);
    EXPECT_EQ(editor->picture->listc->count(), tfamily::kMaxChildren);
    EXPECT_FALSE(DB().Modified);
}

// A drop from a slot onto the grid removes the link that slot stands for. The three drops take the
// family apart step by step: a child first, then the other child, then the wife.
TEST_F(FamilyEditTest, DroppingOnTheGridUnlinksAndALastMemberDissolvesTheFamily) {
    auto editor = OpenOn(hans);
    editor->PersonDropped(kChildSlot, lise, kGridSlot);
    EXPECT_EQ(ChildrenOf(parents), std::vector<int32_t>{jonas});
    EXPECT_EQ(ListTexts(editor->picture->listc), std::vector<QString>{"Jonas Berg"});

    editor->MakeCurrent(jonas);
    // Dropping the father takes Jonas, the current person, out of his parents' family; it does not
    // take Hans out of that family.
    editor->PersonDropped(kFatherSlot, hans, kGridSlot);
    EXPECT_EQ(P(jonas)->ParentFamily(), 0);
    EXPECT_TRUE(editor->picture->editfather->text().isEmpty());
    // Hans and Maria stay a couple without children.
    EXPECT_TRUE(DB().Family(parents)->InUse());

    editor->MakeCurrent(hans);
    editor->PersonDropped(kSpouseSlot, maria, kGridSlot);
    // With both children gone, taking Maria out would leave Hans alone, so the family is given up
    // and disappears from his list. The marriage page then has nothing to show and its tab is
    // disabled.
    EXPECT_FALSE(DB().Family(parents)->InUse());
    EXPECT_EQ(P(hans)->FamilyCount(), 0);
    EXPECT_EQ(editor->picture->listw->count(), 0);
    EXPECT_FALSE(editor->pages->isTabEnabled(1));
}

TEST_F(FamilyEditTest, TheAdoptiveViewShowsAndLinksTheAdoptiveParents) {
    // Brings the stored counts of adopted children into line with the records first, because the
    // test expects Ole's count to be exactly 1 after the drop.
    RecountAdoptedChildren(DB());
    auto editor = OpenOn(per);
    // A click on the father label switches between the birth parents and the adoptive parents; a
    // second click switches back.
    Click(editor->picture->labelfather);
    EXPECT_TRUE(editor->AdoptiveView());
    EXPECT_EQ(editor->picture->labelfather->text(), "Adoptive father");
    // The same drop as in the ordinary view now sets the adoptive father and leaves the link to a
    // parent family at 0.
    editor->PersonDropped(kGridSlot, ole, kFatherSlot);
    EXPECT_EQ(P(per)->AdoptiveFather(), ole);
    EXPECT_EQ(P(ole)->AdoptedChildren, 1);
    EXPECT_EQ(P(per)->ParentFamily(), 0);
    EXPECT_EQ(editor->picture->editfather->text(), "Ole Lund");

    Click(editor->picture->labelfather);
    // Back in the ordinary view the father field is empty, since Ole is not the birth father, but
    // the label's wording tells that adoptive parents exist.
    EXPECT_EQ(editor->picture->labelfather->text(), "Father (adoptive too)");
    EXPECT_TRUE(editor->picture->editfather->text().isEmpty());
    editor->MakeCurrent(ole);
    // Seen from Ole, an adopted child stands among his children in brackets.
    EXPECT_EQ(ListTexts(editor->picture->listc), std::vector<QString>{"(Per Vik)"});
}

TEST_F(FamilyEditTest, DraggingWithTheMouseRedrawsTheLinesAndDrops) {
    auto editor = OpenOn(per);
    tpersgrid* grid = editor->grid;
    // Makes Ole's row the current one and brings it into view, so the press below lands on him.
    grid->PositionOnPerson(ole);
    QWidget* rows = grid->grid->viewport();
    QLineEdit* father = editor->picture->editfather;
    // While a button is held, Qt sends mouse events to the widget that was pressed. Move and
    // release therefore go to the grid's viewport, with the father field's centre converted to
    // viewport coordinates through the screen.
    const QPoint overFather = rows->mapFromGlobal(father->mapToGlobal(father->rect().center()));
    QTest::mousePress(rows, Qt::LeftButton, {}, grid->grid->visualRect(grid->grid->currentIndex()).center());
    QTest::mouseMove(rows, overFather);
    // During the drag the slot under the pointer is highlighted and a panel carries the person's
    // name; the release has to clear both.
    EXPECT_EQ(editor->picture->Highlight(), kFatherSlot);
    EXPECT_TRUE(editor->dragpanel->isVisible());
    EXPECT_EQ(editor->dragpanel->text(), "Ole Lund");

    QTest::mouseRelease(rows, Qt::LeftButton, {}, overFather);
    EXPECT_EQ(editor->picture->Highlight(), 0);
    EXPECT_FALSE(editor->dragpanel->isVisible());
    EXPECT_EQ(DB().Family(P(per)->ParentFamily())->Husband(), ole);
    EXPECT_EQ(father->text(), "Ole Lund");
}

TEST_F(FamilyEditTest, MarriageDataAreStoredWhenTheWindowCloses) {
    auto editor = OpenOn(hans);
    editor->pages->setCurrentIndex(1);
    QTest::keyClicks(editor->marriagepage->stadate, "12-05-1904");
    QTest::keyClicks(editor->marriagepage->staplace, "Ribe");
    editor->marriagepage->stareason->setCurrentIndex(2);
    // Typing alone is not checked to store anything; the fields are compared with the family after
    // the window has closed.
    Click(editor->exitbut);
    const tfamily& family = *DB().Family(parents);
    EXPECT_EQ(family.Events[kMarriage].Date.String(), "12-05-1904");
    // The event holds the number of a shared record, not the place name, so the title is looked up
    // through it.
    EXPECT_EQ(DB().Shared.SharedTitle(family.Events[kMarriage].Place), "Ribe");
    EXPECT_EQ(family.Ints[kStartStatus], 2);
    EXPECT_TRUE(DB().Modified);
    // Closing also leaves Hans as the database's current person.
    EXPECT_EQ(DB().CurrentPerson, hans);
}

TEST_F(FamilyEditTest, PopupsMoveTheSelectedChildOrSayNothingIsSelected) {
    auto editor = OpenOn(hans);
    editor->picture->listc->setCurrentRow(1);
    // true moves the child up: Jonas goes from row 1 to row 0 and stands before the older Lise, so
    // a move by hand overrides the order of birth. The selection goes with him.
    editor->MoveSelectedChild(true);
    EXPECT_EQ(ChildrenOf(parents), (std::vector<int32_t>{jonas, lise}));
    EXPECT_EQ(editor->picture->listc->currentRow(), 0);
    EXPECT_TRUE(DB().Modified);

    editor->MakeCurrent(per);
    // Per has no spouse to select, so the call beeps and gives a message.
    editor->MoveSelectedSpouse(false);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: nothing selected"});
    EXPECT_EQ(ui.beeps, 1);
}

// Only the new buttons and the compact person editor they open: grandparents, parent, spouse, children.
TEST_F(FamilyEditTest, ThreeGenerationsAreBuiltFromAnEmptyDatabase) {
    DB().FreeAll();
    // Rebuilt after FreeAll so the index no longer holds the persons from SetUp.
    DB().Index.RebuildIndex(DB(), 1);
    auto editor = OpenOn(0);
    // Without a current person there is nobody to give a father to, so that button stays disabled
    // until Jens exists.
    EXPECT_FALSE(editor->picture->newbuttons[kFatherSlot - 1]->isEnabled());
    auto create = [&](int slot, const char* first, const char* last) {
        // Armed before the click that opens the person editor, since that click returns after the
        // editor has closed. The names are captured by value because the handler runs later.
        WhenModalOpens([first, last](QWidget* modal) {
            auto* person = dynamic_cast<Tpersonedit*>(modal);
            ASSERT_NE(person, nullptr);
            QTest::keyClicks(person->fname, first);
            QTest::keyClicks(person->lname->lineEdit(), last);
            Click(person->exitbut);
        });
        Click(editor->picture->newbuttons[slot - 1]);
    };
    // Jens has to come first, because the other slots are filled relative to him. The order also
    // decides the numbers: Jens is person 1 in the emptied database, and he stays current
    // throughout.
    create(kPersonSlot, "Jens", "Berg");
    create(kFatherSlot, "Anton", "Berg");
    create(kMotherSlot, "Berta", "Lund");
    create(kSpouseSlot, "Maria", "Dal");
    create(kChildSlot, "Lise", "Berg");
    create(kChildSlot, "Jonas", "Berg");

    Database& db = DB();
    ASSERT_EQ(db.PersonsInUse(), 6);
    const tperson& jens = *db.Person(1);
    EXPECT_EQ(editor->CurrentPerson(), 1);
    const tfamily& grandparents = *db.Family(jens.ParentFamily());
    EXPECT_EQ(FullName(*db.Person(grandparents.Husband())), "Anton Berg");
    EXPECT_EQ(FullName(*db.Person(grandparents.Wife())), "Berta Lund");
    // The test enters no sex for Berta; being created through the mother slot makes her female.
    EXPECT_FALSE(db.Person(grandparents.Wife())->IsMale());
    ASSERT_EQ(jens.FamilyCount(), 1);
    const tfamily& own = *db.Family(jens.FamilyAt(1));
    EXPECT_EQ(own.Husband(), 1);
    EXPECT_EQ(FullName(*db.Person(own.Wife())), "Maria Dal");
    ASSERT_EQ(own.ChildCount(), 2);
    EXPECT_EQ(FullName(*db.Person(own.ChildAt(1))), "Lise Berg");
    EXPECT_EQ(FullName(*db.Person(own.ChildAt(2))), "Jonas Berg");
    EXPECT_EQ(ListTexts(editor->picture->listc), (std::vector<QString>{"Lise Berg", "Jonas Berg"}));

    // Double-clicking a child makes it current: its father is the middle generation.
    QListWidget* children = editor->picture->listc;
    const QPoint first = children->visualItemRect(children->item(0)).center();
    // A single click first makes the row current, as with a real mouse, before the double click
    // acts on it.
    QTest::mouseClick(children->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(children->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(FullName(*db.Person(editor->CurrentPerson())), "Lise Berg");
    EXPECT_EQ(editor->picture->editfather->text(), "Jens Berg");
    EXPECT_TRUE(editor->picture->fatbit->isVisible());
}

TEST_F(FamilyEditTest, ThePersonEditorsFamilyButtonOpensTheEditorOnItsPerson) {
    RegisterFamilyEditorWindow();
    auto person = std::make_unique<Tpersonedit>(nullptr, DB(), P(hans), kFullEditor);
    person->show();
    int32_t openedOn = 0;
    WhenModalOpens([&](QWidget* modal) {
        auto* family = dynamic_cast<Tfamilyedit*>(modal);
        ASSERT_NE(family, nullptr);
        openedOn = family->CurrentPerson();
        // Moves the family editor from Hans to Lise before closing it, to check that the person
        // editor underneath then shows Lise too.
        family->MakeCurrent(lise);
        Click(family->exitbut);
    });
    Click(person->familybut);
    EXPECT_EQ(openedOn, hans);
    EXPECT_EQ(person->Person(), P(lise));
    // Puts an empty opener in place of the family editor's, so the registration does not reach
    // later tests.
    RegisterWindow(QStringLiteral("Tfamilyedit"), {});
}

}  // namespace
}  // namespace kinreed::test
