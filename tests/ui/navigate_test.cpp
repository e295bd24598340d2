/*
 * Drives the family navigator with a simulated mouse over one small family. Hovering over a symbol
 * highlights that person, fills the labels and sets the database's CurrentPerson; a left click
 * closes the dialog with that person, and a right click rebuilds the picture around them. The
 * later tests open the navigator through the person editor and the person grid, where it runs as a
 * modal dialog and is answered from inside its own event loop. Pointer position and held buttons
 * outlive a test, so both are reset whenever a navigator opens.
 */
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "../core/test_database.h"
#include "app/tag.h"
#include "app/windowopeners.h"
#include "entry/persgrid.h"
#include "modal.h"
#include "personedit_fixture.h"
#include "trees/navigate.h"

namespace kinreed::test {
namespace {

// Ole among his siblings under Jens and Maren; married to Else with their son Poul,
// and once more to a wife nobody recorded.
class NavigatorTest : public PersonEditTest {
protected:
    // Persons are numbered in the order they are added, so this order has to agree with the
    // constants at the end of the class: Jens 1, Maren 2, Ole 3, Kirsten 4, Else 5, Poul 6. The
    // first family added is number 1, which a later test changes.
    void SetUp() override {
        PersonEditTest::SetUp();
        SetLanguageTexts({{116, "Family &navigator"}, {171, "Father:"}, {172, "Mother:"}});
        Database& db = DB();
        tperson& jens = NewPerson(db, "Jens", "Berg", true);
        tperson& maren = NewPerson(db, "Maren", "Berg", false);
        tperson& ole = NewPerson(db, "Ole", "Berg", true, "02-03-1901", "04-05-1970");
        tperson& kirsten = NewPerson(db, "Kirsten", "Berg", false, "06-07-1903");
        tperson& else_ = NewPerson(db, "Else", "Dahl", false);
        tperson& poul = NewPerson(db, "Poul", "Berg", true);
        ole.Events[kChristening].Date.Set("09-03-1901");
        NewFamily(db, &jens, &maren, {&ole, &kirsten});
        NewFamily(db, &ole, &else_, {&poul});
        // A family without a wife gives Ole a second spouse symbol with tag 0, the missing person
        // of the tests below.
        NewFamily(db, &ole, nullptr);
        db.Index.RebuildIndex(db, 1);
        db.CurrentPerson = kOle;
    }

    // The order matters: the pointer leaves before the window shows, so that no symbol is hovered
    // by accident, and buttons are released afterwards, because that needs the window's native
    // handle.
    std::unique_ptr<Tnavigate_f> ShowNavigator() {
        AwayWithTheMouse();
        auto navigator = std::make_unique<Tnavigate_f>(DB(), nullptr);
        navigator->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(navigator.get()));
        LetGoOfTheMouse(navigator.get());
        return navigator;
    }

    // The symbol carrying `person`; the first missing one for 0.
    static QLabel* SymbolOf(const Tnavigate_f& navigator, int32_t person) {
        for (QLabel* symbol : navigator.Symbols())
            if (TagOf(symbol) == person) return symbol;
        // Records a failure without ending the test, so the caller still gets a null pointer back.
        ADD_FAILURE() << "no symbol for person " << person;
        return nullptr;
    }

    // A window opening under the pointer shows the symbol there; the tests start from the person opened on.
    static void AwayWithTheMouse() { QCursor::setPos(-1000, -1000); }

    // Earlier tests may leave a button held, which turns every move into a drag; let go on the status panel.
    static void LetGoOfTheMouse(QWidget* window) {
        // Releases are sent just for buttons Qt reports as held. The point lies 2 pixels from the
        // left and bottom edges of the window.
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held & button) QTest::mouseRelease(window->windowHandle(), button, {}, QPoint(2, window->height() - 2));
    }

    // A null point means the centre of the widget. QPoint(0, 0) counts as null too, so the top
    // left corner cannot be asked for this way.
    static void Hover(QWidget* widget, QPoint at = {}) {
        QTest::mouseMove(widget, at.isNull() ? widget->rect().center() : at);
    }

    // Moves there first, so the symbol is already highlighted when the button goes down.
    static void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
        Hover(widget);
        QTest::mouseClick(widget, button);
    }

    static constexpr int32_t kJens = 1, kOle = 3, kKirsten = 4, kElse = 5, kPoul = 6;
};

TEST_F(NavigatorTest, OpensOnThePersonWithItsNameDatesAndParents) {
    auto navigator = ShowNavigator();
    EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Family navigator"));
    EXPECT_EQ(navigator->Highlighted(), SymbolOf(*navigator, kOle));
    EXPECT_EQ(navigator->disname->text(), QStringLiteral("Ole Berg (3)"));
    // Two spaces follow each of the three dates, the last one included; the middle date is the
    // christening set in SetUp.
    EXPECT_EQ(navigator->disdata1->text(), QStringLiteral("02-03-1901  09-03-1901  04-05-1970  "));
    EXPECT_EQ(navigator->disdata2->text(), QStringLiteral("Father:  Jens Berg       Mother:  Maren Berg"));
    // Parents, two siblings, two spouses (one missing) and one child.
    EXPECT_EQ(navigator->Symbols().size(), 7u);
    EXPECT_EQ(navigator->Symbols()[0]->geometry(), QRect(25, 40, 20, 14));
    EXPECT_EQ(SymbolOf(*navigator, kPoul)->geometry(), QRect(55, 80, 20, 14));
}

TEST_F(NavigatorTest, HoveringASymbolShowsThatPersonAndAMissingOneClearsTheLabels) {
    auto navigator = ShowNavigator();
    Hover(SymbolOf(*navigator, kKirsten));
    EXPECT_EQ(navigator->disname->text(), QStringLiteral("Kirsten Berg (4)"));
    // Empty dates keep their two spaces, so a single known date is followed by six.
    EXPECT_EQ(navigator->disdata1->text(), QStringLiteral("06-07-1903      "));
    EXPECT_EQ(navigator->disdata2->text(), QStringLiteral("Father:  Jens Berg       Mother:  Maren Berg"));
    EXPECT_EQ(DB().CurrentPerson, kKirsten);

    Hover(SymbolOf(*navigator, kElse));
    EXPECT_EQ(navigator->disname->text(), QStringLiteral("Else Dahl (5)"));
    EXPECT_TRUE(navigator->disdata2->text().isEmpty());  // no parents recorded

    // The missing wife empties the labels, but the highlight and CurrentPerson stay with Else, who
    // was hovered before.
    Hover(SymbolOf(*navigator, 0));
    EXPECT_TRUE(navigator->disname->text().isEmpty());
    EXPECT_TRUE(navigator->disdata1->text().isEmpty());
    EXPECT_EQ(navigator->Highlighted(), SymbolOf(*navigator, kElse));  // a missing person is never picked
    EXPECT_EQ(DB().CurrentPerson, kElse);
}

TEST_F(NavigatorTest, OnlyTheParentThatExistsIsNamedAndTheLineIsCutAt250Characters) {
    // 0 in a family's wife field means that nobody is recorded. Both changes come before the
    // navigator opens, since it fills its labels on opening.
    DB().Family(1)->Ints[kWife] = 0;
    DB().Person(kJens)->Texts[kLastName].Set(std::string(300, 'x'));
    auto navigator = ShowNavigator();
    const QString line = navigator->disdata2->text();
    // "Father:  Jens " takes 14 characters, so with the 300 letters the line would be 314 long;
    // 236 of the letters remain.
    EXPECT_EQ(line.size(), 250);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Father:  Jens xxx")));
    EXPECT_FALSE(line.contains(QStringLiteral("Mother")));
}

TEST_F(NavigatorTest, TheHighlightedSymbolSitsOnAWhiteCircleAndTheSiblingsOnTheirLine) {
    auto navigator = ShowNavigator();
    // Grabs the area afresh on every call, so it sees the current highlight. A symbol is 14 high,
    // so 10 above its centre is outside the symbol but still on the circle: for a top of 40 the
    // centre is 46 and the probe 36.
    auto whiteAbove = [&](int32_t person) {
        const QImage image = navigator->area->grab().toImage();
        const QPoint centre = SymbolOf(*navigator, person)->geometry().center();
        return image.pixelColor(centre.x(), centre.y() - 10) == Qt::white;
    };
    EXPECT_TRUE(whiteAbove(kOle));
    EXPECT_FALSE(whiteAbove(kKirsten));
    Hover(SymbolOf(*navigator, kKirsten));
    EXPECT_TRUE(whiteAbove(kKirsten));
    EXPECT_FALSE(whiteAbove(kOle));
    // Between the two siblings, on y 47.
    EXPECT_EQ(navigator->area->grab().toImage().pixelColor(50, 47), QColor(Qt::black));
}

TEST_F(NavigatorTest, LeftClickOnASiblingClosesWithThatSibling) {
    auto navigator = ShowNavigator();
    Click(SymbolOf(*navigator, kKirsten));
    EXPECT_FALSE(navigator->isVisible());
    EXPECT_EQ(navigator->result(), QDialog::Accepted);
    EXPECT_EQ(DB().CurrentPerson, kKirsten);
}

TEST_F(NavigatorTest, AClickOnTheEmptyAreaClosesWithTheLastHighlightedPerson) {
    auto navigator = ShowNavigator();
    Hover(SymbolOf(*navigator, kPoul));
    // Moving onto the empty area does not drop the highlight, so Poul is still the person when the
    // click closes the window.
    Hover(navigator->area, QPoint(200, 25));
    QTest::mouseClick(navigator->area, Qt::LeftButton, {}, QPoint(200, 25));
    EXPECT_FALSE(navigator->isVisible());
    EXPECT_EQ(DB().CurrentPerson, kPoul);
}

TEST_F(NavigatorTest, RightClickOnTheSpouseRebuildsAroundHerAfterAMoment) {
    auto navigator = ShowNavigator();
    Click(SymbolOf(*navigator, kElse), Qt::RightButton);
    EXPECT_TRUE(navigator->isVisible());
    EXPECT_EQ(navigator->Symbols().size(), 7u);  // the timer has not run yet
    // Keeps the event loop running until the timer has fired and the new picture is there. The
    // symbols are looked up again below, because the list now belongs to Else's picture.
    QTRY_COMPARE(navigator->Symbols().size(), 3u);
    // Else has no parents: she stands alone with Ole below and their son beside him.
    EXPECT_EQ(navigator->Highlighted(), SymbolOf(*navigator, kElse));
    EXPECT_EQ(SymbolOf(*navigator, kElse)->geometry().topLeft(), QPoint(25, 40));
    EXPECT_EQ(SymbolOf(*navigator, kOle)->geometry().topLeft(), QPoint(25, 70));
    EXPECT_EQ(SymbolOf(*navigator, kPoul)->geometry().topLeft(), QPoint(55, 80));
    EXPECT_EQ(navigator->disname->text(), QStringLiteral("Else Dahl (5)"));
    EXPECT_EQ(DB().CurrentPerson, kElse);
}

// The registered window, opened by its callers: each moves to the person picked.
class NavigatorCallersTest : public NavigatorTest {
protected:
    void SetUp() override {
        NavigatorTest::SetUp();
        RegisterNavigatorWindow();
        AwayWithTheMouse();
        // The answer is armed before anything opens the navigator, because the opening call does
        // not return until the dialog has closed.
        WhenModalOpens([this](QWidget* modal) {
            auto* navigator = dynamic_cast<Tnavigate_f*>(modal);
            // The offscreen pointer reaches the first window under it: the navigator goes beside its owner.
            modal->move(modal->parentWidget()->frameGeometry().topRight() + QPoint(50, 0));
            EXPECT_TRUE(QTest::qWaitForWindowExposed(modal));
            LetGoOfTheMouse(modal);
            // Read before the click, which moves the highlight to Kirsten. -1 records that some
            // other dialog opened; that one is closed so its event loop ends and the test can fail
            // instead of hanging.
            navigatorOpenedOn = navigator ? TagOf(navigator->Highlighted()) : -1;
            if (navigator) Click(SymbolOf(*navigator, kKirsten));
            else modal->close();
        });
    }
    void TearDown() override {
        // An empty opener replaces the registered one, so the registration does not carry over
        // into later tests.
        RegisterWindow(QStringLiteral("Tnavigate_f"), {});
        NavigatorTest::TearDown();
    }

    // Stays 0 if no modal dialog was answered.
    int32_t navigatorOpenedOn = 0;
};

TEST_F(NavigatorCallersTest, ThePersonEditorShowsThePersonPicked) {
    auto editor = Open(kFullEditor);
    editor->grid->PositionOnPerson(kOle);
    QTest::mouseClick(editor->showbut, Qt::LeftButton);
    ASSERT_EQ(editor->fname->text(), QStringLiteral("Ole"));
    // This click returns after the navigator has closed: the armed answer runs inside it, so the
    // checks below see the finished result.
    QTest::mouseClick(editor->navigatebut, Qt::LeftButton);
    EXPECT_EQ(navigatorOpenedOn, kOle);
    EXPECT_EQ(editor->fname->text(), QStringLiteral("Kirsten"));
}

TEST_F(NavigatorCallersTest, ThePersonGridMovesToThePersonPicked) {
    QWidget owner;
    // Declared after its owner and therefore destroyed first. A child still attached when its
    // parent goes would be deleted by the parent, which must not happen to an object on the stack.
    tpersgrid grid(&owner, DB(), DB().Index, &owner);
    grid.setGeometry(0, 0, 400, 300);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    grid.PositionOnPerson(kOle);
    grid.NavigateFromCurrentPerson();
    EXPECT_EQ(navigatorOpenedOn, kOle);
    EXPECT_EQ(grid.CurrentPerson(), kKirsten);
}

}  // namespace
}  // namespace kinreed::test
