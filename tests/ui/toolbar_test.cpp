/*
 * Checks how the main window turns the profile's button slots into a toolbar. Slots 0 to 40 hold a
 * button's tag, or 0 for none; the window skips the zeros and fills rows from the left, as many
 * buttons as the panel's width allows. Tests that need other slots edit the profile before Start,
 * and those that resize the window let the event loop run before they measure.
 */
#include "app/profile.h"
#include "main_window.h"

namespace kinreed::test {
namespace {

constexpr int kButtonWidth = 65, kButtonHeight = 45;

class ToolbarTest : public MainWindowTest {
protected:
    // The visible buttons' Tags in slot order.
    static std::vector<int> ShownTags(const tprofile& profile) {
        // Empty slots are dropped, so an index in the result is the button's place on the panel
        // and not its slot number.
        std::vector<int> tags;
        for (int slot = 0; slot <= 40; ++slot)
            if (profile.ButtonSlot(slot) > 0) tags.push_back(profile.ButtonSlot(slot));
        return tags;
    }
};

TEST_F(ToolbarTest, EmptySlotsGiveAnEmptyPanelOfHeightThree) {
    program.EditProfile([](tprofile& profile) {
        for (int slot = 0; slot <= 40; ++slot) profile.SetButtonSlot(slot, 0);
    });
    auto window = Start();
    EXPECT_EQ(window->Panel1->height(), 3);
    for (int tag : window->CollectToolbarTags()) {
        // The list is padded with zeros, which belong to no button.
        if (tag > 0) {
            EXPECT_FALSE(window->ToolbarButton(tag)->isVisible()) << tag;
        }
    }
    // The menu still offers every command.
    EXPECT_EQ(window->FileMenu()->actions().size(), 15);
}

TEST_F(ToolbarTest, TwentyFiveButtonsInA604PixelPanelMakeThreeRowsOfNine) {
    auto window = Start();
    const std::vector<int> tags = ShownTags(Profile());
    ASSERT_EQ(tags.size(), 25u);
    window->resize(604, 500);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->Panel1->width(), 604);

    // (604 - 4) div 65 = 9 in a row, so 25 buttons stand as 9 + 9 + 7, and three rows give 3 * 46
    // + 3 = 141 pixels.
    EXPECT_EQ(window->Panel1->height(), 3 * (kButtonHeight + 1) + 3);
    for (size_t i = 0; i < tags.size(); ++i) {
        const TLangBitBtn* button = window->ToolbarButton(tags[i]);
        EXPECT_TRUE(button->isVisible()) << tags[i];
        EXPECT_EQ(button->size(), QSize(kButtonWidth, kButtonHeight));
        // For example, i = 10 gives column 1 and row 1, so the button is at (2 + 65, 2 + 46) =
        // (67, 48).
        const int column = static_cast<int>(i % 9), row = static_cast<int>(i / 9);
        EXPECT_EQ(button->pos(), QPoint(2 + column * kButtonWidth, 2 + row * (kButtonHeight + 1))) << "slot " << i;
    }
}

TEST_F(ToolbarTest, LayoutFollowsTheWindowWidth) {
    auto window = Start();
    window->resize(1000, 600);
    QCoreApplication::processEvents();
    // (1000 - 4) div 65 = 15 in a row: 25 buttons take two rows.
    EXPECT_EQ(window->Panel1->height(), 2 * (kButtonHeight + 1) + 3);
    // With fifteen in a row, index 15 is the first button of the second row, at (2, 48).
    const int sixteenth = ShownTags(Profile())[15];
    EXPECT_EQ(window->ToolbarButton(sixteenth)->pos(), QPoint(2, 2 + kButtonHeight + 1));
}

TEST_F(ToolbarTest, SlotsChooseTheButtonsAndTheirOrder) {
    program.EditProfile([](tprofile& profile) {
        for (int slot = 0; slot <= 40; ++slot) profile.SetButtonSlot(slot, 0);
        // The unused slots between 3, 7 and 9 leave no holes: the buttons stand side by side at x
        // = 2, 67 and 132.
        profile.SetButtonSlot(3, 477);
        profile.SetButtonSlot(7, 460);
        profile.SetButtonSlot(9, 466);
    });
    auto window = Start();
    EXPECT_EQ(window->Panel1->height(), kButtonHeight + 1 + 3);
    EXPECT_EQ(window->ToolbarButton(477)->pos(), QPoint(2, 2));
    EXPECT_EQ(window->ToolbarButton(460)->pos(), QPoint(2 + kButtonWidth, 2));
    EXPECT_EQ(window->ToolbarButton(466)->pos(), QPoint(2 + 2 * kButtonWidth, 2));
    EXPECT_FALSE(window->ToolbarButton(461)->isVisible());
    // Shown buttons are reached with Tab in slot order.
    EXPECT_EQ(window->ToolbarButton(477)->nextInFocusChain(), window->ToolbarButton(460));
    EXPECT_EQ(window->ToolbarButton(460)->nextInFocusChain(), window->ToolbarButton(466));
}

TEST_F(ToolbarTest, ButtonsShowTheirLanguageTextAndGlyph) {
    auto window = Start();
    const TLangBitBtn* persons = window->ToolbarButton(466);
    EXPECT_EQ(persons->text(), QStringLiteral("Persons"));
    EXPECT_EQ(persons->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_FALSE(persons->icon().isNull());
}

TEST_F(ToolbarTest, CollectToolbarTagsListsEveryButtonThenZeros) {
    auto window = Start();
    const auto tags = window->CollectToolbarTags();
    EXPECT_EQ(tags[0], 460);
    EXPECT_EQ(tags[24], 656);
    EXPECT_EQ(tags[25], 0);
    EXPECT_EQ(tags[40], 0);
    // Counting the positive tags also shows that no zero stands between the first button and the
    // last.
    EXPECT_EQ(std::count_if(tags.begin(), tags.end(), [](int tag) { return tag > 0; }), 25);
}

}  // namespace
}  // namespace kinreed::test
