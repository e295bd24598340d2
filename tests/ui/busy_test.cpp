/*
 * Checks the busy message, the hourglass cursor and the recorded printer state. The tests create a
 * QtUserInterface and then work through UI(), so creating one has to make it the current user
 * interface. The hourglass is Qt's override cursor, which belongs to the whole application, so
 * every test that sets it ends by checking that it is gone.
 */
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "app/msgbox.h"
#include "app/printerstate.h"
#include "app/qtuserinterface.h"

namespace kinreed {
namespace {

bool Hourglass() { return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor; }

TEST(BusyTest, BusyMessageShowsItsTextWithTheHourglassUntilHidden) {
    QtUserInterface ui;
    Tmsgbox_f window;
    ui.SetBusyWindow(&window);
    UI().ShowBusyMessage("Reading the database");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.msg->text(), QStringLiteral("Reading the database"));
    EXPECT_TRUE(window.msg->font().bold());
    EXPECT_TRUE(Hourglass());
    UI().HideBusyMessage();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BusyTest, WithoutTheWindowOnlyTheCursorChanges) {
    QtUserInterface ui;
    UI().ShowBusyMessage("Saving");
    EXPECT_TRUE(Hourglass());
    UI().HideBusyMessage();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BusyTest, OneArrowUndoesAnyNumberOfHourglasses) {
    QtUserInterface ui;
    UI().SetBusyCursor(true);
    UI().SetBusyCursor(true);
    // Qt keeps override cursors on a stack, so a single restore after two calls would leave one
    // hourglass behind.
    UI().SetBusyCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(PrinterStateTest, PrintingIsAlwaysPossible) {
    RecordPrinterState();
    EXPECT_TRUE(Printer().available());
    EXPECT_GT(Printer().verticalScale, 0);
    EXPECT_LT(Printer().fontHeightFactor, 0);
}

}  // namespace
}  // namespace kinreed
