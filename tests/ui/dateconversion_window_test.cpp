// The date format conversion window: the formats offered, a run with one date typed again
// in the correction window, and a run cancelled there.
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "../core/test_database.h"
#include "app/qtext.h"
#include "data/dateconv.h"
#include "data/personfields.h"
#include "editing_fixture.h"
#include "modal.h"
#include "test_ui.h"

namespace kinreed::test {
namespace {

// Dates in DD-MM-YYYY, one of them written with one-digit day and month.
class DateConversionWindowTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        SetLanguageTexts({{26, "All dates converted."}, {48, "Information"}, {1190, "Convert date format"},
                          {210, "YYYY-MM-DD"}, {212, "DD-MM-YYYY"}, {459, "OK"}, {80, "&Cancel"}});
        // Installed before the window is made, so that its messages end up in ui.messages.
        InstallUserInterface(&ui);
        // Format 2 is DD-MM-YYYY and must be set before the window is built, because the window
        // picks its starting row from the profile.
        Profile().SetDateFormat(2);
        NewPerson(DB(), "Jens", "Berg", true, "03-05-1900", "1970");
        // One-digit day and month do not fit the format, so this is the date that brings up the
        // correction window.
        NewPerson(DB(), "Maren", "Berg", false, "3-5-1901");
        // Cleared after the persons are added, so that a flag found set later comes from the
        // conversion.
        DB().Modified = false;
        window = std::make_unique<Tdateconv_f>(nullptr, DB());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // The window goes first because it uses both the database and the interface. The interface
        // is a member of this fixture and must be uninstalled before it is destroyed.
        window.reset();
        InstallUserInterface(nullptr);
        EditingTest::TearDown();
    }

    std::string Birth(int32_t n) { return PersonFieldText(DB(), *DB().Person(n), 2, false); }

    // Answers the correction window with `typed`, or cancels it when nothing is given.
    void WhenCorrectionOpens(std::optional<QString> typed) {
        // The text is captured by value because the handler runs after this function has returned.
        WhenModalOpens([this, typed](QWidget* modal) {
            auto* correction = dynamic_cast<Tdateconv1_f*>(modal);
            ASSERT_NE(correction, nullptr);
            shown = correction->Edit1->text();
            shownRed = correction->Edit1->palette().color(QPalette::Base) == QColor(Qt::red);
            shownAt = correction->pos();
            // One enabled button is enough to make this true, so false proves that all three were
            // off.
            buttonsEnabledDuringCorrection = window->startbut->isEnabled() || window->slutbut->isEnabled() || window->helpbut->isEnabled();
            if (!typed) {
                QTest::mouseClick(correction->cancelbut, Qt::LeftButton);
                return;
            }
            correction->Edit1->setText(*typed);
            // Read between typing and accepting, to show that the colour follows the text at once.
            typedRed = correction->Edit1->palette().color(QPalette::Base) == QColor(Qt::red);
            QTest::mouseClick(correction->acceptbut, Qt::LeftButton);
        });
    }

    TestUserInterface ui;
    std::unique_ptr<Tdateconv_f> window;
    QString shown;
    // These flags start at the opposite of what the conversion test expects, so it fails if the
    // correction window never opens.
    bool shownRed = false;
    bool typedRed = true;
    bool buttonsEnabledDuringCorrection = true;
    QPoint shownAt;
};

TEST_F(DateConversionWindowTest, OffersTheTenFormatsFromTheCurrentOneToTheFirst) {
    ASSERT_EQ(window->listi->count(), 10);
    EXPECT_EQ(window->listo->count(), 10);
    EXPECT_EQ(window->listi->item(2)->text(), QStringLiteral("    DD-MM-YYYY"));
    EXPECT_EQ(window->listi->currentRow(), 2);
    // The source list starts on the current format, row 2, and the target list on row 0, which is
    // YYYY-MM-DD.
    EXPECT_EQ(window->listo->currentRow(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Convert date format"));
}

TEST_F(DateConversionWindowTest, ConvertsWithTheTypedCorrectionAndMakesTheTargetCurrent) {
    WhenCorrectionOpens(QStringLiteral("1901-05-03"));
    QTest::mouseClick(window->startbut, Qt::LeftButton);

    EXPECT_EQ(shown, QStringLiteral("3-5-1901"));
    EXPECT_TRUE(shownRed);
    EXPECT_FALSE(typedRed);
    EXPECT_FALSE(buttonsEnabledDuringCorrection);
    // The correction window's position is in screen coordinates, so the point 2, 2 inside the
    // panel has to be mapped before comparing.
    EXPECT_EQ(shownAt, window->Panel2->mapToGlobal(QPoint(2, 2)));
    // The day and the month change places with the year: 03-05-1900 becomes 1900-05-03 without a
    // question.
    EXPECT_EQ(Birth(1), "1900-05-03");
    EXPECT_EQ(Birth(2), "1901-05-03");
    EXPECT_EQ(Profile().DateFormat(), 0);
    EXPECT_TRUE(DB().Modified);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: All dates converted."});
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DateConversionWindowTest, ACancelInTheCorrectionKeepsTheWindowAndTheOldFormat) {
    WhenCorrectionOpens(std::nullopt);
    QTest::mouseClick(window->startbut, Qt::LeftButton);

    // The run goes person by person: the first date was already rewritten when the second was
    // cancelled, and it is not turned back.
    EXPECT_EQ(Birth(1), "1900-05-03");
    EXPECT_EQ(Birth(2), "3-5-1901");
    EXPECT_EQ(Profile().DateFormat(), 2);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(window->isVisible());
    // The buttons are cast to one common type because a braced list in a loop needs elements of
    // the same type.
    for (QPushButton* button : {static_cast<QPushButton*>(window->startbut), static_cast<QPushButton*>(window->slutbut),
                                static_cast<QPushButton*>(window->helpbut)})
        EXPECT_TRUE(button->isEnabled());
}

}  // namespace
}  // namespace kinreed::test
