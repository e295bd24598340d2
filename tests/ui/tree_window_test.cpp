// The tree window on a small family: opening on the root, moving the focus by buttons,
// clicks and pickers, zooming, dragging, scrolling by keys, turning the tree, editing
// a person from it and closing.
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <set>

#include "../core/test_database.h"
#include "app/tag.h"
#include "app/windowopeners.h"
#include "data/personops.h"
#include "entry/persgrid.h"
#include "entry/persslctall.h"
#include "modal.h"
#include "personedit_fixture.h"
#include "trees/directionbox.h"
#include "trees/tre5show.h"
#include "trees/treepresets.h"
#include "trees/treestate.h"
#include "trees/treetransform.h"
#include "trees/treewalk.h"

namespace kinreed::test {
namespace {

// Ole, son of Jens and Maren, married to Else with the children Poul and Kirsten.
class TreeWindowTest : public PersonEditTest {
protected:
    void SetUp() override {
        PersonEditTest::SetUp();
        SetLanguageTexts({{48, "Information"}, {69, " persons"}, {171, "Father:"}, {172, "Mother:"}});
        Database& db = DB();
        NewPerson(db, "Jens", "Berg", true);
        NewPerson(db, "Maren", "Berg", false);
        NewPerson(db, "Ole", "Berg", true, "02-03-1901");
        NewPerson(db, "Else", "Dahl", false);
        NewPerson(db, "Poul", "Berg", true, "01-01-1930");
        NewPerson(db, "Kirsten", "Berg", false, "01-01-1932");
        NewFamily(db, P(kJens), P(kMaren), {P(kOle)});
        NewFamily(db, P(kOle), P(kElse), {P(kPoul), P(kKirsten)});
        db.Index.RebuildIndex(db, 1);
        // A fixed zoom gives the slider a known start, which the opening test and the cursor key
        // test compare with.
        Profile().SetTreeZoom(50);
        CurrentTree().Parm.Title = "Berg";
        PresetEditorTree(CurrentTree().Parm, Profile());
    }
    void TearDown() override {
        // Persons and boxes point at each other, so the tree goes while the persons still exist.
        CurrentTree().FreeTree();
        PersonEditTest::TearDown();
    }

    static tperson* P(int32_t id) { return DB().Person(id); }

    std::unique_ptr<Ttre5show_f> OpenOn(int32_t root) {
        // The constructor builds and lays out the tree, and Built() tells whether that succeeded.
        // A tree that is expected to fail must be made without this helper.
        auto window = std::make_unique<Ttre5show_f>(nullptr, DB(), CurrentTree(), *P(root));
        EXPECT_TRUE(window->Built());
        window->resize(800, 600);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // The middle of a person's box in the paint area at the current zoom.
    static QPoint BoxCentre(const Ttre5show_f& window, int32_t person) {
        // The person must have a box in the tree, as the pointer is followed without a check.
        const ttre5pos& node = *P(person)->TreeNode;
        const ScreenView view = window.Viewport().View();
        const ttre2parm& parm = CurrentTree().Parm;
        // A box's X and Y are its upper left corner in tree units. Half the size is added in those
        // units, before the view turns the point into pixels.
        return {ScreenX(parm, view, node.X + node.Width / 2), ScreenY(parm, view, node.Y + node.Height / 2)};
    }

    static QToolButton* Button(const Ttre5show_f& window, int tag) {
        for (auto* button : window.Panel1->findChildren<QToolButton*>())
            if (TagOf(button) == tag) return button;
        ADD_FAILURE() << "no button " << tag;
        return nullptr;
    }

    // The numbers follow the order of the NewPerson calls in SetUp, so a person added there must
    // come last.
    static constexpr int32_t kJens = 1, kMaren = 2, kOle = 3, kElse = 4, kPoul = 5, kKirsten = 6;
};

TEST_F(TreeWindowTest, OpensOnTheRootWithTheBoxCountAndItsParents) {
    auto window = OpenOn(kOle);
    // Six persons are recorded but only five have a box, because Else is shown inside Ole's.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Berg   (5 persons)"));
    EXPECT_EQ(window->FocusPerson(), P(kOle));
    EXPECT_EQ(window->Panel2->text(), QStringLiteral("Ole Berg   Father:  Jens Berg   Mother:  Maren Berg"));
    EXPECT_EQ(window->scr_h->value(), window->Viewport().HorizontalPosition());
    EXPECT_EQ(window->scr_v->value(), window->Viewport().VerticalPosition());
    EXPECT_EQ(window->zoombar->value(), 50);
    EXPECT_EQ(window->Viewport().ZoomMode(), 1);
    // The focused box is at the middle of the window, within the rounding of the scroll bars.
    const TreePoint focused = window->Viewport().CentreOf(*P(kOle)->TreeNode);
    const ScreenView view = window->Viewport().View();
    const QPoint centre(ScreenX(CurrentTree().Parm, view, focused.x), ScreenY(CurrentTree().Parm, view, focused.y));
    // A scroll bar position stands for a hundredth of the tree, so the centre can be off by one
    // such step, and one more for rounding. With a total width of 900 the tolerance is 10.
    EXPECT_NEAR(centre.x(), window->pbox->width() / 2, CurrentTree().Layout.TotalWidth / 100 + 1);
    EXPECT_NEAR(centre.y(), window->pbox->height() / 2, CurrentTree().Layout.TotalHeight / 100 + 1);
}

TEST_F(TreeWindowTest, FatherAndMotherButtonsFollowBoxesOnly) {
    auto window = OpenOn(kOle);
    QTest::mouseClick(Button(*window, 186), Qt::LeftButton);
    EXPECT_EQ(window->FocusPerson(), P(kJens));
    // Jens has no recorded parents, so the parts for father and mother are left out and only the
    // spaces after the name remain.
    EXPECT_EQ(window->Panel2->text(), QStringLiteral("Jens Berg   "));
    QTest::mouseClick(Button(*window, 187), Qt::LeftButton);  // Jens has no parents
    EXPECT_EQ(window->FocusPerson(), P(kJens));
    window->Focus(*P(kPoul));
    QTest::mouseClick(Button(*window, 187), Qt::LeftButton);  // Else shows in Ole's box, not in one of her own
    EXPECT_EQ(window->FocusPerson(), P(kPoul));
    QTest::mouseClick(Button(*window, 186), Qt::LeftButton);
    EXPECT_EQ(window->FocusPerson(), P(kOle));
}

TEST_F(TreeWindowTest, ChildrenAndFindButtonsPickAmongThePersonsOfTheTree) {
    auto window = OpenOn(kOle);
    int rows = 0;
    // The handler must be in place before ButtonClick, which does not return until the picker is
    // closed.
    WhenModalOpens([&](QWidget* modal) {
        auto* picker = dynamic_cast<Tpersslctall*>(modal);
        ASSERT_NE(picker, nullptr);
        rows = picker->grid->RowCount();
        picker->grid->PositionOnRow(0);  // Kirsten before Poul
        picker->okbut->click();
    });
    window->ButtonClick(188);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(window->FocusPerson(), P(kKirsten));

    // This time the picker is cancelled, which must leave the focus on Kirsten.
    WhenModalOpens([&](QWidget* modal) {
        auto* picker = dynamic_cast<Tpersslctall*>(modal);
        ASSERT_NE(picker, nullptr);
        rows = picker->grid->RowCount();
        picker->cancelbut->click();
    });
    window->ButtonClick(189);
    EXPECT_EQ(rows, 5);  // everybody with a box
    EXPECT_EQ(window->FocusPerson(), P(kKirsten));
}

TEST_F(TreeWindowTest, AClickOnABoxFocusesItEvenAfterASmallDrag) {
    auto window = OpenOn(kOle);
    // The point is worked out before the press, since focusing another person may move the view
    // and with it the box.
    const QPoint poul = BoxCentre(*window, kPoul);
    QTest::mousePress(window->pbox, Qt::LeftButton, {}, poul);
    // A hand seldom holds still during a click, so a shift of 4 and 5 pixels must still count as a
    // click and not as a drag.
    QTest::mouseMove(window->pbox, poul + QPoint(4, -5));
    QTest::mouseRelease(window->pbox, Qt::LeftButton, {}, poul + QPoint(4, -5));
    EXPECT_EQ(window->FocusPerson(), P(kPoul));
    EXPECT_TRUE(window->Panel2->text().startsWith(QStringLiteral("Poul Berg")));
    // A click outside every box changes nothing.
    QTest::mouseClick(window->pbox, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(window->FocusPerson(), P(kPoul));
}

TEST_F(TreeWindowTest, DraggingMovesTheViewAndTheScrollBarsFollow) {
    auto window = OpenOn(kOle);
    const TreePoint before = window->Viewport().Origin();
    const QPoint from(400, 300);
    QTest::mousePress(window->pbox, Qt::LeftButton, {}, from);
    QTest::mouseMove(window->pbox, from + QPoint(-200, 0));
    QTest::mouseRelease(window->pbox, Qt::LeftButton, {}, from + QPoint(-200, 0));
    const TreePoint after = window->Viewport().Origin();
    // Dragging 200 pixels to the left moves the origin 200 to the right, as one pixel is one tree
    // unit at actual size. The tolerance covers the rounding of the view to a whole scroll bar
    // step.
    EXPECT_NEAR(after.x - before.x, 200, CurrentTree().Layout.TotalWidth / 100 + 1);
    EXPECT_EQ(window->scr_h->value(), window->Viewport().HorizontalPosition());
    // A long drag is not a click, whatever box the button is released over.
    EXPECT_EQ(window->FocusPerson(), P(kOle));
}

TEST_F(TreeWindowTest, RightClicksSwitchBetweenWholeTreeAndActualSize) {
    auto window = OpenOn(kOle);
    window->zoombar->setValue(70);
    EXPECT_EQ(Profile().TreeZoom(), 70);
    // The modes seen here are 1 for actual size, 2 for the slider's zoom and 3 for the whole tree.
    EXPECT_EQ(window->Viewport().ZoomMode(), 2);
    QTest::mouseClick(window->pbox, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(window->Viewport().ZoomMode(), 3);
    // The second right click leads to actual size and not back to the 70 of the slider.
    QTest::mouseClick(window->pbox, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(window->Viewport().ZoomMode(), 1);
    window->treebut->click();
    EXPECT_EQ(window->Viewport().ZoomMode(), 3);
    // From the whole tree this button returns to actual size, and the window stays open.
    window->leavebut->click();
    EXPECT_EQ(window->Viewport().ZoomMode(), 1);
}

TEST_F(TreeWindowTest, TheOverviewRectangleIsDraggedToAnotherPartOfTheTree) {
    // A wide tree: many children of Poul, so that actual size shows only part of it.
    for (int i = 0; i < 30; ++i) {
        tperson& child = NewPerson(DB(), "Child" + std::to_string(i), "Berg", i % 2 == 0);
        NewFamily(DB(), P(kPoul), nullptr, {&child});
    }
    auto window = OpenOn(kOle);
    // Away from the edges the rectangle has room to be dragged in any direction; at the lower edge
    // the 40 pixels below would be cut short.
    window->scr_h->setValue(50);
    window->scr_v->setValue(50);
    window->treebut->click();
    // With the origin in the middle the rectangle stands in the middle of the whole tree.
    const CanvasRect overview = window->Viewport().OverviewRect();
    // The scale of the whole tree, mode 3, is at index 2. It must be well below 1, or the
    // rectangle would cover nearly the whole overview and could hardly move.
    const double fit = CurrentTree().Parm.ZoomFactors[2];
    ASSERT_LT(fit, 0.8);
    const QPoint inside((overview.left + overview.right) / 2, (overview.top + overview.bottom) / 2);
    const TreePoint before = window->Viewport().Origin();
    const QPoint to = inside + QPoint(0, 40);
    QTest::mousePress(window->pbox, Qt::LeftButton, {}, inside);
    QTest::mouseMove(window->pbox, to);
    QTest::mouseRelease(window->pbox, Qt::LeftButton, {}, to);
    const TreePoint after = window->Viewport().Origin();
    // A pixel in the overview covers more than one tree unit: at a scale of 0.5, dragging 40
    // pixels moves the origin by 40 / 0.5 = 80 units.
    EXPECT_NEAR(after.y - before.y, 40 / fit, CurrentTree().Layout.TotalHeight / 100 + 2);
    EXPECT_EQ(window->scr_v->value(), window->Viewport().VerticalPosition());
    EXPECT_EQ(window->Viewport().ZoomMode(), 3);
}

TEST_F(TreeWindowTest, CursorKeysScrollByTheSmallStep) {
    for (int i = 0; i < 30; ++i) {
        tperson& child = NewPerson(DB(), "Child" + std::to_string(i), "Berg", true);
        NewFamily(DB(), P(kKirsten), nullptr, {&child});
    }
    auto window = OpenOn(kOle);
    window->activateWindow();
    // The thirty children stand side by side across the tree's direction, so a tree running
    // sideways, 3 or 9, is long from top to bottom and needs the vertical bar.
    QScrollBar* bar = CurrentTree().Parm.Direction == 3 || CurrentTree().Parm.Direction == 9 ? window->scr_v : window->scr_h;
    const int step = bar->singleStep();
    EXPECT_EQ(step, bar->pageStep() / 4);
    bar->setValue(50);
    const bool vertical = bar == window->scr_v;
    // The key goes to the zoom slider, which would itself react to arrow keys; the window has to
    // take it first and scroll instead.
    QTest::keyClick(window->zoombar, vertical ? Qt::Key_Down : Qt::Key_Right);
    EXPECT_EQ(bar->value(), 50 + step);
    QTest::keyClick(window->zoombar, vertical ? Qt::Key_Up : Qt::Key_Left);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(window->zoombar->value(), 50);  // the slider never saw the keys
}

TEST_F(TreeWindowTest, TurningTheTreeLaysItOutAgainAndKeepsTheFocus) {
    auto window = OpenOn(kOle);
    window->Focus(*P(kPoul));
    const ttre5pos& jensBefore = *P(kJens)->TreeNode;
    // The coordinates are copied because jensBefore refers to a box of the tree that the click
    // lays out anew.
    const TreePoint jensAt{jensBefore.X, jensBefore.Y};
    const int32_t before = CurrentTree().Parm.Direction;
    // Picks an arm of the direction control that differs from the present direction: the lower one
    // when the tree points to 12, otherwise the upper one.
    const QPoint arm = before == 12 ? QPoint(23, 40) : QPoint(23, 5);  // 6 or 12
    QTest::mouseClick(window->dirx, Qt::LeftButton, {}, arm);
    EXPECT_NE(CurrentTree().Parm.Direction, before);
    EXPECT_EQ(window->dirx->Direction(), CurrentTree().Parm.Direction);
    EXPECT_NE((TreePoint{P(kJens)->TreeNode->X, P(kJens)->TreeNode->Y}), jensAt);
    EXPECT_EQ(window->FocusPerson(), P(kPoul));
    EXPECT_EQ(Profile().SettingWord(20), 0);  // the profile keeps its direction
}

TEST_F(TreeWindowTest, APersonDeletedInTheEditorLeavesTheTree) {
    // The opener plays the part of a user who deletes the person in the editor; when it returns,
    // the tree still has a box for a record that is gone.
    RegisterWindow(QStringLiteral("Tpersonedit"), [](QWidget*, int) { DeletePerson(DB(), *P(kPoul), false); });
    auto window = OpenOn(kOle);
    window->Focus(*P(kPoul));
    window->ButtonClick(190);
    // The button made Poul the current person before the editor opened, and the number stays
    // although the record is deleted.
    EXPECT_EQ(DB().CurrentPerson, kPoul);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Berg   (4 persons)"));
    EXPECT_EQ(window->FocusPerson(), P(kOle));  // the root, as Poul is gone
    // Draws the window once more, so that a box still pointing at the deleted record would be used
    // here.
    window->repaint();
    RegisterWindow(QStringLiteral("Tpersonedit"), {});
}

// Every box of the tree shows a record the database holds.
void ExpectOnlyLivePersons() {
    std::set<const tperson*> live;
    // Only addresses are collected and compared. A box's person is never read, since it might
    // already be freed.
    for (const auto& person : DB().Persons) live.insert(person.get());
    for (const auto& root : CurrentTree().Roots)
        WalkTree(*root, [&](ttre5pos& node) { EXPECT_TRUE(live.count(node.Person)) << "a box shows a freed person"; });
}

TEST_F(TreeWindowTest, APersonDeletedFromThePickerLeavesTheTreeBeforeItIsDrawnAgain) {
    auto window = OpenOn(kOle);
    window->Focus(*P(kPoul));
    // Jens is deleted while the picker is open, and the picker is then cancelled, so the window
    // cannot rely on a chosen person to notice the change.
    WhenModalOpens([&](QWidget* modal) {
        DeletePerson(DB(), *P(kJens), false);  // as the picker grid's delete command does
        static_cast<QDialog*>(modal)->reject();
    });
    window->ButtonClick(189);
    window->repaint();
    ExpectOnlyLivePersons();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Berg   (4 persons)"));
    // Poul is still in the tree, so the focus stays on him although the tree was built again.
    EXPECT_EQ(window->FocusPerson(), P(kPoul));
}

TEST_F(TreeWindowTest, ADatabaseChangedBehindTheWindowIsBuiltAgainBeforeItIsDrawn) {
    auto window = OpenOn(kOle);
    DeletePerson(DB(), *P(kKirsten), false);
    window->pbox->repaint();
    // Lets the event loop run, so that work the repaint has put off until later is done before the
    // checks.
    QTest::qWait(50);
    ExpectOnlyLivePersons();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Berg   (4 persons)"));
    DeletePerson(DB(), *P(kOle), false);  // the root itself: nothing is left to show
    window->pbox->repaint();
    QTest::qWait(50);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(CurrentTree().Roots.Count(), 0);
}

TEST_F(TreeWindowTest, ClosingTheTreeGivesThePersonEditorItsOwnPersonBack) {
    RegisterTreeWindow();
    auto editor = Open(kFullEditor, P(kOle));
    WhenModalOpens([&](QWidget* modal) {
        auto* window = dynamic_cast<Ttre5show_f*>(modal);
        ASSERT_NE(window, nullptr);
        // An empty editor returns at once, so the only effect left of the button is that Poul
        // becomes the current person.
        RegisterWindow(QStringLiteral("Tpersonedit"), [](QWidget*, int) {});
        window->Focus(*P(kPoul));
        window->ButtonClick(190);  // Poul edited from the tree becomes the current person
        window->reject();
    });
    QTest::mouseClick(editor->treescrbut, Qt::LeftButton);
    // Without the restoring step this would be 5, Poul, and the editor would show one person while
    // the database pointed at another.
    EXPECT_EQ(DB().CurrentPerson, kOle);
    EXPECT_EQ(editor->Person(), P(kOle));
    RegisterWindow(QStringLiteral("Ttre5show_f"), {});
    RegisterWindow(QStringLiteral("Tpersonedit"), {});
}

TEST_F(TreeWindowTest, ClosingKeepsTheWindowsPlaceAndFreesTheTree) {
    {
        auto window = OpenOn(kOle);
        window->move(120, 80);
        QTest::mouseClick(Button(*window, 460), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
        // Compared with the window's actual position and not with 120, because the window system
        // may place it elsewhere.
        EXPECT_EQ(Profile().WindowSlot(4).left, window->x());
    }
    EXPECT_EQ(CurrentTree().Roots.Count(), 0);
    // The persons outlive the tree, so their pointers to its boxes must be cleared with it or they
    // would dangle.
    EXPECT_EQ(P(kOle)->TreeNode, nullptr);
}

TEST_F(TreeWindowTest, ATreeOverALimitIsReportedAndNotShown) {
    // Three marriages of 35 children each: 105 children of one box, more than a box may hold.
    for (int marriage = 0; marriage < 3; ++marriage) {
        tperson& wife = NewPerson(DB(), "Wife" + std::to_string(marriage), "Holm", false);
        tfamily& family = NewFamily(DB(), P(kPoul), &wife);
        for (int i = 0; i < 35; ++i) {
            tperson& child = NewPerson(DB(), "C" + std::to_string(i), "Berg", true);
            // The child is linked by hand in three places that must agree: the family's next child
            // field, its child count and the child's parent family. The count is raised last, as
            // it also chooses the field: the first child goes to kFirstChild + 0, the second to
            // kFirstChild + 1.
            family.Ints[kFirstChild + family.ChildCount()] = child.ID();
            family.Ints[kChildCount] = family.ChildCount() + 1;
            child.SetInt(kPersonParentFamily, family.ID());
        }
    }
    // Made directly and never shown, because OpenOn expects the tree to be built.
    Ttre5show_f window(nullptr, DB(), CurrentTree(), *P(kPoul));
    EXPECT_FALSE(window.Built());
    ASSERT_EQ(ui.messages.size(), 1u);
    // The remembered message is the caption, a colon and the text; the caption is language text 48
    // from SetUp.
    EXPECT_EQ(ui.messages[0].rfind("Information: ", 0), 0u);
    EXPECT_EQ(CurrentTree().Roots.Count(), 0);
}

TEST_F(TreeWindowTest, ThePersonEditorsTreeButtonOpensTheHourglassOfItsPerson) {
    RegisterTreeWindow();
    // Set to another kind beforehand, so the 3 found later must come from the editor's button and
    // not from the preset in SetUp.
    CurrentTree().Parm.Kind = 1;
    auto editor = Open(kFullEditor, P(kOle));
    int32_t kind = 0;
    tperson* focus = nullptr;
    WhenModalOpens([&](QWidget* modal) {
        auto* window = dynamic_cast<Ttre5show_f*>(modal);
        ASSERT_NE(window, nullptr);
        // Read while the tree window is open, as closing it frees the tree.
        kind = CurrentTree().Parm.Kind;
        focus = window->FocusPerson();
        window->reject();
    });
    QTest::mouseClick(editor->treescrbut, Qt::LeftButton);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(focus, P(kOle));
    RegisterWindow(QStringLiteral("Ttre5show_f"), {});
}

}  // namespace
}  // namespace kinreed::test
