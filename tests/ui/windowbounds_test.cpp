/*
 * Checks that a window's place and size go into a numbered profile slot and come back from it. A
 * slot holds left, top, right and bottom, while Qt works with position and size, so the tests
 * compare both forms.
 */
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/profile.h"
#include "app/windowbounds.h"

namespace kinreed {
namespace {

class WindowBoundsTest : public ::testing::Test {
protected:
    // The profile is shared between tests, so it is reset before and after each one.
    void SetUp() override { Profile().SetDefaults(); }
    void TearDown() override { Profile().SetDefaults(); }
};

TEST_F(WindowBoundsTest, RestoreTakesTheSlotsRectangle) {
    Profile().SaveWindowBounds(4, WindowRect{30, 40, 530, 440}, false, false);
    QWidget window;
    RestoreWindowBounds(&window, 4);
    EXPECT_EQ(window.pos(), QPoint(30, 40));
    // 530 - 30 gives the width 500, and 440 - 40 the height 400.
    EXPECT_EQ(window.size(), QSize(500, 400));
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
}

TEST_F(WindowBoundsTest, SaveThenRestoreGivesTheSameWindow) {
    QWidget first;
    first.move(75, 65);
    first.resize(420, 310);
    SaveWindowBounds(&first, 7);
    // 75 + 420 gives the right edge 495, and 65 + 310 the bottom edge 375.
    EXPECT_EQ(Profile().WindowSlot(7), (WindowRect{75, 65, 495, 375}));

    QWidget second;
    RestoreWindowBounds(&second, 7);
    EXPECT_EQ(second.pos(), first.pos());
    EXPECT_EQ(second.size(), first.size());
}

TEST_F(WindowBoundsTest, MaximizedWindowKeepsItsNormalRectangleAndReopensMaximized) {
    // Filled beforehand because saving a maximized window must leave this rectangle alone and set
    // just the mark.
    Profile().SaveWindowBounds(3, WindowRect{10, 20, 310, 220}, false, false);
    QWidget window;
    window.resize(300, 200);
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SaveWindowBounds(&window, 3);
    EXPECT_TRUE(Profile().WindowMaximized(3));
    EXPECT_EQ(Profile().WindowSlot(3), (WindowRect{10, 20, 310, 220}));

    QWidget again;
    RestoreWindowBounds(&again, 3);
    EXPECT_TRUE(again.windowState() & Qt::WindowMaximized);
}

}  // namespace
}  // namespace kinreed
