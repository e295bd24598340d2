/*
 * Checks how tagged controls and menus get their captions from numbered language texts. SetUp
 * loads a small table before each test; a control looks up its number when it is constructed,
 * while menu items stay without a caption until ApplyLanguage runs on their menu. For menus the
 * tag of the menu itself is a count: it says how many leading items are captioned.
 */
#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/langtext.h"
#include "app/langcontrols.h"
#include "app/langmenus.h"
#include "app/tag.h"

namespace kinreed {
namespace {

class LangControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The literal is split after \xDF because a hex escape takes every hex digit that follows,
        // and the e of "en" is one. The byte is ß in Windows-1252, which the controls convert to
        // Unicode.
        SetLanguageTexts({{85, "&Hilfe"}, {460, "Schlie\xDF" "en"}, {600, "&Datei"}, {601, "&Neu"},
                          {609, "-"}, {610, "D&aten"}, {611, "&Personen..."}, {700, "Fish && Chips"}});
    }
};

TEST_F(LangControlsTest, ControlsTakeTheirCaptionFromTheirTagConvertedToUnicode) {
    TLangButton button(460);
    TLangCheckBox check(85);
    TLangRadioButton radio(600);
    TLangBitBtn bit(601);
    TLangSpeedButton speed(460);
    TLangToolButton tool(85);
    EXPECT_EQ(button.text(), QStringLiteral("Schließen"));
    EXPECT_EQ(check.text(), QStringLiteral("&Hilfe"));  // the access key stays Qt's mnemonic
    EXPECT_EQ(radio.text(), QStringLiteral("&Datei"));
    EXPECT_EQ(bit.text(), QStringLiteral("&Neu"));
    EXPECT_EQ(speed.text(), QStringLiteral("Schließen"));
    EXPECT_EQ(tool.text(), QStringLiteral("&Hilfe"));
    EXPECT_EQ(TagOf(&button), 460);
    EXPECT_EQ(speed.Tag(), 460);
}

TEST_F(LangControlsTest, GroupBoxCaptionIsItsTitle) {
    TLangGroupBox group(610);
    EXPECT_EQ(group.title(), QStringLiteral("D&aten"));
}

TEST_F(LangControlsTest, UndefinedTextGivesTheNumber) {
    TLangButton button(99999);
    EXPECT_EQ(button.text(), QStringLiteral("99999"));
}

TEST_F(LangControlsTest, LabelShowsTheAccessKeyOnlyWithABuddy) {
    TLangLabel alone(85);
    EXPECT_EQ(alone.text(), QStringLiteral("Hilfe"));
    // A doubled ampersand stands for a literal one, so "Fish && Chips" loses one of the pair,
    // while the single ampersand of "&Hilfe" disappears altogether.
    TLangLabel ampersands(700);
    EXPECT_EQ(ampersands.text(), QStringLiteral("Fish & Chips"));

    QLineEdit edit;
    TLangLabel named(85);
    // The buddy arrives after construction, so SetBuddy has to bring back the ampersand that the
    // label left out while it stood alone.
    named.SetBuddy(&edit);
    EXPECT_EQ(named.text(), QStringLiteral("&Hilfe"));
    EXPECT_EQ(named.buddy(), &edit);
}

TEST_F(LangControlsTest, BitButtonPutsItsGlyphAboveWhenAsked) {
    TLangBitBtn button(601);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    button.SetGlyphAbove(true);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

TEST_F(LangControlsTest, MainMenuCaptionsItsFirstTagTopLevelItemsAndTheirDirectItems) {
    TLangMainMenu menu;
    SetTag(&menu, 1);
    QMenu* file = menu.AddMenu(600);
    QAction* item = AddMenuItem(file, 601);
    QAction* separator = AddMenuItem(file, 609);
    // SetUp defines no text 999. ApplyLanguage leaves such an item's caption as it is, whereas a
    // control with an undefined number shows the number.
    QAction* runTime = AddMenuItem(file, 999);
    runTime->setText(QStringLiteral("&1 /data/family.ge6"));
    QMenu* deeper = file->addMenu(QStringLiteral("deeper"));
    // Text 611 exists, so "kept" survives because ApplyLanguage stops at the direct items of a
    // top-level menu.
    QAction* deepItem = AddMenuItem(deeper, 611);
    deepItem->setText(QStringLiteral("kept"));
    QMenu* second = menu.AddMenu(610);
    QAction* secondItem = AddMenuItem(second, 611);

    menu.ApplyLanguage();

    EXPECT_EQ(file->menuAction()->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(item->text(), QStringLiteral("&Neu"));
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_EQ(runTime->text(), QStringLiteral("&1 /data/family.ge6"));
    EXPECT_EQ(deepItem->text(), QStringLiteral("kept"));
    // Tag 1: only the first top-level item is captioned.
    EXPECT_EQ(second->menuAction()->text(), QString());
    EXPECT_EQ(secondItem->text(), QString());

    // Raising the count from 1 to 2 and applying again brings in the second menu together with its
    // items.
    SetTag(&menu, 2);
    menu.ApplyLanguage();
    EXPECT_EQ(second->menuAction()->text(), QStringLiteral("D&aten"));
    EXPECT_EQ(secondItem->text(), QStringLiteral("&Personen..."));
}

TEST_F(LangControlsTest, TopLevelCommandIsCaptionedLikeAMenu) {
    TLangMainMenu menu;
    SetTag(&menu, 1);
    QAction* command = menu.AddCommand(611);
    menu.ApplyLanguage();
    EXPECT_EQ(command->text(), QStringLiteral("&Personen..."));
    EXPECT_EQ(command->menu(), nullptr);
}

TEST_F(LangControlsTest, PopupMenuCaptionsOnlyItsFirstTagItems) {
    TLangPopupMenu popup;
    SetTag(&popup, 2);
    QAction* first = AddMenuItem(&popup, 601);
    QAction* second = AddMenuItem(&popup, 460);
    // Text 85 is defined, so the empty caption comes from the popup's tag of 2 and not from a
    // missing text.
    QAction* third = AddMenuItem(&popup, 85);
    popup.ApplyLanguage();
    EXPECT_EQ(first->text(), QStringLiteral("&Neu"));
    EXPECT_EQ(second->text(), QStringLiteral("Schließen"));
    EXPECT_EQ(third->text(), QString());
}

}  // namespace
}  // namespace kinreed
