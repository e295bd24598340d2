// The person comparison window: the candidate list by criterion, the two panels, deleting,
// filling the gaps and merging the second person into the first after the preview.
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "../core/test_database.h"
#include "app/windowopeners.h"
#include "check/pcompare.h"
#include "check/pcomparecriterion.h"
#include "entry/persgrid.h"
#include "listed_lines.h"
#include "modal.h"
#include "personedit_fixture.h"

namespace kinreed::test {
namespace {

// Anna Berg entered twice (the second with her death date and a family of her own), and Carl Holm.
class CompareWindowTest : public PersonEditTest {
protected:
    // The tests rely on the numbers handed out here: Anna is person 1, her second entry person 2,
    // Carl person 3, and the couple is family 1.
    void SetUp() override {
        PersonEditTest::SetUp();
        // The expected strings in the tests are built from these texts. The question "Compare
        // persons: Fill the missing data?", for example, joins number 262 as title and 261 as
        // text.
        SetLanguageTexts({{48, "Information"}, {94, "Do you really want to delete %s?"}, {129, "Confirm deletion"},
                          {156, "Sex"}, {158, "Female"}, {157, "Male"}, {159, "Born"}, {161, "Died"},
                          {166, "Married"}, {261, "Fill the missing data?"}, {262, "Compare persons"},
                          {2251, "Kept:"}, {2252, "Deleted after the merge:"}, {2259, "Family %d passes to the first person."},
                          {2265, "Partners cannot be merged."}, {2266, "Merge into one?"}, {2269, "Merge into one"}});
        Profile().SetOptionFlag(7, false);
        Database& db = DB();
        // Each Anna lacks a date the other has, birth on one side and death on the other, so
        // filling the gaps can be seen in both directions.
        NewPerson(db, "Anna", "Berg", false, "12-03-1850");
        NewPerson(db, "ANNA", "Berg", false, "", "01-02-1920");
        NewPerson(db, "Carl", "Holm", true);
        NewFamily(db, db.Person(3), db.Person(2));
        db.Index.RebuildIndex(db, 1);
        // The choice is static and outlives a window, so it is reset here; otherwise a criterion
        // picked in one test would still narrow the list in the next.
        Tpcompare_f::Choice() = {};
    }
    void TearDown() override {
        // The window works on DB(), so it has to be gone before the base fixture tears down.
        window.reset();
        PersonEditTest::TearDown();
    }

    void Open() {
        window = std::make_unique<Tpcompare_f>(nullptr, DB());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Takes `person` from the grid into a panel.
    void Load(int panel, int32_t person) {
        // The load button takes whatever person the grid stands on, so the grid is positioned
        // first. The person must be listed under the criterion in force.
        window->grid->PositionOnPerson(person);
        QTest::mouseClick(window->loadlist[panel], Qt::LeftButton);
    }
    void ChooseCriterion(int criterion) {
        // The handler is set up before the click because the list dialog is modal and the click
        // does not return until the dialog has closed.
        WhenModalOpens([criterion](QWidget* modal) {
            auto* dialog = dynamic_cast<Tlistcont_f*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Criteria count from 1 and the radio buttons from 0, so criterion 4 checks
            // jradiobutton[3].
            dialog->jradiobutton[criterion - 1]->setChecked(true);
            QTest::mouseClick(dialog->okbut, Qt::LeftButton);
        });
        QTest::mouseClick(window->listbut, Qt::LeftButton);
    }

    // Held by pointer so that a test can destroy the window early and look at what closing it
    // does.
    std::unique_ptr<Tpcompare_f> window;
};

TEST_F(CompareWindowTest, OpensOnAllPersonsAndTheCriterionNarrowsTheList) {
    Open();
    EXPECT_EQ(window->grid->RowCount(), 3);
    EXPECT_EQ(window->PanelPerson(0), 0);
    EXPECT_FALSE(window->mergebut->isEnabled());
    EXPECT_FALSE(window->visbut[0]->isEnabled());
    // Opening the window stops the validation; the matching start is expected only once the window
    // is destroyed.
    EXPECT_EQ(validation.calls, std::vector<std::string>{"stop"});

    ChooseCriterion(4);
    EXPECT_EQ(Tpcompare_f::Choice().criterion, 4);
    // Criterion 4 leaves the two entries of Anna Berg and drops Carl, who is person 3.
    ASSERT_EQ(window->grid->RowCount(), 2);
    window->grid->PositionOnRow(1);
    EXPECT_NE(window->grid->CurrentPerson(), 3);
    window.reset();
    EXPECT_EQ(validation.calls, (std::vector<std::string>{"stop", "start"}));
}

TEST_F(CompareWindowTest, APanelShowsThePersonAsLinesAndBothPanelsAllowTheMerges) {
    Open();
    Load(0, 1);
    EXPECT_EQ(window->pname[0]->text(), QStringLiteral("Anna Berg (1)"));
    EXPECT_EQ(ListedLines(*window->list[0]), (std::vector<std::string>{" Sex  Female", " Born  12-03-1850"}));
    // One filled panel is not enough for a merge; both buttons wait for the second person.
    EXPECT_FALSE(window->mergebut->isEnabled());
    Load(1, 2);
    // Person 2 has no birth date, and a missing date gives no line at all rather than an empty
    // one.
    EXPECT_EQ(ListedLines(*window->list[1]),
              (std::vector<std::string>{" Sex  Female", " Died  01-02-1920", " Married    Carl Holm (3)"}));
    EXPECT_TRUE(window->mergebut->isEnabled());
    EXPECT_TRUE(window->mergeonebut->isEnabled());
}

TEST_F(CompareWindowTest, FillingTheGapsAsksAndShowsBothPersonsAgain) {
    Open();
    Load(0, 1);
    Load(1, 2);
    // The answer is set before the click because the question is asked and answered while the
    // click is handled.
    ui.answer = Answer::No;
    QTest::mouseClick(window->mergebut, Qt::LeftButton);
    EXPECT_TRUE(DB().Person(1)->EventDate(kDeath).IsEmpty());
    ui.answer = Answer::Yes;
    QTest::mouseClick(window->mergebut, Qt::LeftButton);
    EXPECT_EQ(ui.questions.back(), "Compare persons: Fill the missing data?");
    // The filling works both ways: person 1 receives the death date of person 2, and person 2 the
    // birth date of person 1.
    EXPECT_EQ(DB().Person(1)->EventDate(kDeath).Text(), "01-02-1920");
    EXPECT_EQ(DB().Person(2)->EventDate(kBirth).Text(), "12-03-1850");
    // The panel had two lines before, sex and born. The death date adds its own line and, with
    // both dates known, the age.
    EXPECT_EQ(ListedLines(*window->list[0]).size(), 4u);  // sex, age, born, died
    EXPECT_TRUE(DB().Person(2)->InUse());
    EXPECT_TRUE(DB().Modified);
}

TEST_F(CompareWindowTest, MergingIntoOneShowsWhatWillHappenThenDeletesTheSecond) {
    Open();
    // With criterion 4 the list holds only the two Annas, which is why one row is left after the
    // merge.
    ChooseCriterion(4);
    Load(0, 1);
    Load(1, 2);
    ui.answer = Answer::No;
    QTest::mouseClick(window->mergeonebut, Qt::LeftButton);
    // The preview and the question arrive as a single message, so one answer covers both.
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_NE(ui.questions[0].find("Merge into one: Kept: Anna Berg (1)\nDeleted after the merge: ANNA Berg (2)\n"),
              std::string::npos);
    EXPECT_NE(ui.questions[0].find("Family 1 passes to the first person.\n\nMerge into one?"), std::string::npos);
    EXPECT_TRUE(DB().Person(2)->InUse());

    ui.answer = Answer::Yes;
    QTest::mouseClick(window->mergeonebut, Qt::LeftButton);
    EXPECT_FALSE(DB().Person(2)->InUse());
    // Carl's wife was person 2; the family now points at person 1 instead of at the deleted
    // record.
    EXPECT_EQ(DB().Family(1)->Wife(), 1);
    EXPECT_EQ(DB().Person(1)->EventDate(kDeath).Text(), "01-02-1920");
    // The second panel is emptied with its person, which in turn disables the merge button.
    EXPECT_EQ(window->PanelPerson(1), 0);
    EXPECT_TRUE(window->pname[1]->text().isEmpty());
    EXPECT_EQ(window->grid->RowCount(), 1);
    EXPECT_FALSE(window->mergeonebut->isEnabled());
    // The first panel is filled again after the merge, so the marriage taken over from person 2
    // shows as its last line.
    EXPECT_EQ(ListedLines(*window->list[0]).back(), " Married    Carl Holm (3)");
}

TEST_F(CompareWindowTest, ARefusedMergeIsToldAndChangesNothing) {
    Open();
    // Carl and person 2 are husband and wife in family 1, so the merge is refused with a message
    // before any question is asked.
    Load(0, 3);
    Load(1, 2);
    QTest::mouseClick(window->mergeonebut, Qt::LeftButton);
    EXPECT_TRUE(ui.questions.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Information: Partners cannot be merged.");
    EXPECT_TRUE(DB().Person(2)->InUse());
}

TEST_F(CompareWindowTest, DeletingEmptiesThePanelAndTakesThePersonOffTheList) {
    Open();
    // The same person is loaded into both panels, so that deleting from one must empty the other
    // as well.
    Load(0, 2);
    Load(1, 2);
    QTest::mouseClick(window->sletbut[1], Qt::LeftButton);
    EXPECT_EQ(ui.questions.back(), "Confirm deletion: Do you really want to delete ANNA Berg (2)?");
    EXPECT_FALSE(DB().Person(2)->InUse());
    EXPECT_EQ(window->PanelPerson(0), 0);
    EXPECT_EQ(window->PanelPerson(1), 0);
    EXPECT_EQ(window->grid->RowCount(), 2);
    EXPECT_FALSE(window->sletbut[1]->isEnabled());
    EXPECT_FALSE(window->mergebut->isEnabled());
}

TEST_F(CompareWindowTest, TheCompareCommandOpensTheWindow) {
    RegisterPersonCompareWindow();
    bool opened = false;
    // The handler closes the window itself, since OpenWindow returns only after the modal window
    // is closed.
    WhenModalOpens([&](QWidget* modal) {
        opened = dynamic_cast<Tpcompare_f*>(modal) != nullptr;
        modal->close();
    });
    OpenWindow(QStringLiteral("Tpcompare_f"), nullptr);
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace kinreed::test
