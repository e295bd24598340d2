// The common-ancestors window: two persons chosen in the grids, the ancestors found and
// their lines shown, the tree of the two lines and the report job.
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "../core/test_database.h"
#include "app/windowopeners.h"
#include "check/commnanc.h"
#include "entry/persgrid.h"
#include "modal.h"
#include "personedit_fixture.h"
#include "reports/listparm.h"
#include "trees/tre5show.h"
#include "trees/treestate.h"

namespace kinreed::test {
namespace {

// Jens and Maren with their children Ole and Kirsten; Ole's son Poul; Eva apart.
class CommonAncestorsWindowTest : public PersonEditTest {
protected:
    void SetUp() override {
        PersonEditTest::SetUp();
        // These are the texts the tests compare with: 38 and 48 form the message when nothing is
        // found, and 654 is the caption of the report.
        SetLanguageTexts({{38, "No common ancestor was found."}, {48, "Information"}, {654, "Common anc."}});
        Database& db = DB();
        // The order of creation matters: it gives the record numbers 1 to 6 that the constants
        // kJens to kEva rely on.
        NewPerson(db, "Jens", "Berg", true);
        NewPerson(db, "Maren", "Berg", false);
        NewPerson(db, "Ole", "Berg", true);
        NewPerson(db, "Kirsten", "Berg", false);
        NewPerson(db, "Poul", "Berg", true);
        NewPerson(db, "Eva", "Holm", false);
        NewFamily(db, db.Person(kJens), db.Person(kMaren), {db.Person(kOle), db.Person(kKirsten)});
        // Ole has no wife here, so Poul reaches Jens and Maren through his father alone.
        NewFamily(db, db.Person(kOle), nullptr, {db.Person(kPoul)});
        // Rebuilt after the last person is added and before the window is made, so that the index
        // covers all six.
        db.Index.RebuildIndex(db, 1);
        window = std::make_unique<Tcommnanc_f>(nullptr, db);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // The window works on DB() and must be gone before the base class tears down. The tree is
        // shared state and is freed so that the next test does not inherit its boxes.
        window.reset();
        CurrentTree().FreeTree();
        PersonEditTest::TearDown();
    }

    // Both grids must stand on their persons before the button is clicked, because the search
    // takes its two persons from them.
    void Search(int32_t a, int32_t b) {
        window->grid1->PositionOnPerson(a);
        window->grid2->PositionOnPerson(b);
        QTest::mouseClick(window->searchbut, Qt::LeftButton);
    }
    static QStringList Items(const QListWidget& list) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
        return items;
    }

    static constexpr int32_t kJens = 1, kMaren = 2, kOle = 3, kKirsten = 4, kPoul = 5, kEva = 6;
    std::unique_ptr<Tcommnanc_f> window;
};

TEST_F(CommonAncestorsWindowTest, ListsTheAncestorsAndShowsTheLinesOfTheChosenOne) {
    Profile().SetOptionFlag(7, false);  // names without record numbers
    Search(kPoul, kKirsten);
    // Jens and Maren are both ancestors of Poul and Kirsten. Jens comes first and is chosen
    // without a click.
    ASSERT_EQ(window->common->count(), 2);
    EXPECT_EQ(window->Ancestor(), DB().Person(kJens));
    // A line runs from the ancestor down to the person searched for: three names for Poul, a
    // grandson, and two for Kirsten, a daughter.
    EXPECT_EQ(Items(*window->res1), (QStringList{"Jens Berg", "Ole Berg", "Poul Berg"}));
    EXPECT_EQ(Items(*window->res2), (QStringList{"Jens Berg", "Kirsten Berg"}));
    // Choosing the other ancestor fills the lines again; only their top changes, from Jens to
    // Maren.
    window->common->setCurrentIndex(1);
    EXPECT_EQ(Items(*window->res1).first(), QStringLiteral("Maren Berg"));
    EXPECT_TRUE(window->treescrbut->isEnabled());
    EXPECT_TRUE(window->printbut->isEnabled());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CommonAncestorsWindowTest, NoneFoundIsToldAndLeavesTheButtonsOff) {
    // Eva belongs to no family, so she cannot share an ancestor with anyone.
    Search(kPoul, kEva);
    EXPECT_EQ(window->common->count(), 0);
    EXPECT_EQ(window->res1->count(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Information: No common ancestor was found.");
    EXPECT_FALSE(window->treescrbut->isEnabled());
    EXPECT_FALSE(window->treeprtbut->isEnabled());
    EXPECT_FALSE(window->printbut->isEnabled());
}

TEST_F(CommonAncestorsWindowTest, TheTreeShowsTheTwoLinesFromTheAncestor) {
    RegisterTreeWindow();
    Search(kPoul, kKirsten);
    int32_t kind = 0, boxes = 0;
    tperson* focus = nullptr;
    // The values are copied while the tree window is open, and rejecting it lets the click that
    // opened it return.
    WhenModalOpens([&](QWidget* modal) {
        auto* tree = dynamic_cast<Ttre5show_f*>(modal);
        ASSERT_NE(tree, nullptr);
        kind = CurrentTree().Parm.Kind;
        boxes = CurrentTree().PersonCount;
        focus = tree->FocusPerson();
        tree->reject();
    });
    QTest::mouseClick(window->treescrbut, Qt::LeftButton);
    // The registration outlives this test's window, so it is replaced by an empty one.
    RegisterWindow(QStringLiteral("Ttre5show_f"), {});
    EXPECT_EQ(kind, 22);
    EXPECT_EQ(boxes, 4);  // Jens, Ole, Poul and Kirsten
    EXPECT_EQ(focus, DB().Person(kJens));
}

TEST_F(CommonAncestorsWindowTest, PrintingHandsTheReportBothLinesBelowTheAncestor) {
    Search(kPoul, kKirsten);
    int printedKind = 0;
    // A recorder takes the place of the report window, so the click merely notes the kind and the
    // prepared job can be examined.
    RegisterWindow(QStringLiteral("Tlistwind5_f"), [&](QWidget*, int kind) { printedKind = kind; });
    QTest::mouseClick(window->printbut, Qt::LeftButton);
    RegisterWindow(QStringLiteral("Tlistwind5_f"), {});
    EXPECT_EQ(printedKind, 92);
    const tlistparm& job = Job();
    EXPECT_EQ(job.Caption(), "Common anc.");
    EXPECT_EQ(job.StartPerson, DB().Person(kJens));
    // The ancestor is the start person and not an item. The first line follows as Ole and Poul,
    // then the second as Kirsten.
    ASSERT_EQ(job.Items.size(), 3u);
    EXPECT_EQ(job.Items[0].Person, DB().Person(kOle));
    EXPECT_EQ(job.Items[1].Person, DB().Person(kPoul));
    EXPECT_EQ(job.Items[2].Person, DB().Person(kKirsten));
    // Once the lines are joined in one list, this number tells them apart: 0 for the first line
    // and 1 for the second.
    EXPECT_EQ(job.Items[0].Person->IndexInGeneration, 0);
    EXPECT_EQ(job.Items[2].Person->IndexInGeneration, 1);
}

}  // namespace
}  // namespace kinreed::test
