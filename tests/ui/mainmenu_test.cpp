/*
 * Starts the whole main window and compares its menu bar with the expected captions and tags,
 * first in English and then with the German language file. Captions and Tags flatten a list of
 * actions into plain lists, so that a missing, extra or misplaced item shows up in a single
 * comparison.
 */
#include "app/tag.h"
#include "main_window.h"

namespace kinreed::test {
namespace {

using MainMenuTest = MainWindowTest;

// Separators become "-" and keep their place, so positions in the result match positions in the
// menu.
QStringList Captions(const QList<QAction*>& items) {
    QStringList captions;
    for (const QAction* item : items) captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return captions;
}

QList<int> Tags(const QList<QAction*>& items) {
    QList<int> tags;
    for (const QAction* item : items) tags << TagOf(item);
    return tags;
}

// Positions count from 0. The result is null for a top-level item that is a plain command without
// a menu.
QMenu* TopMenu(const TMainform_f& window, int position) { return window.MainMenu1->actions()[position]->menu(); }

TEST_F(MainMenuTest, EnglishCaptionsComeFromTheLanguageFile) {
    auto window = Start();
    EXPECT_EQ(Captions(window->MainMenu1->actions()),
              QStringList({"&File", "&Data", "&Trees", "&Statistics", "&Reports", "HTML e&xport", "&Pictures",
                           "&Maintenance", "&Calendar", "&Help"}));
    EXPECT_EQ(Captions(window->FileMenu()->actions()),
              QStringList({"&New", "&Open...", "&Save", "Save &as...", "&Database information...", "-",
                           "&Merge databases...", "-", "&Backup...", "-", "&Import GEDCOM...", "&Export GEDCOM...",
                           "-", "-", "E&xit"}));
    EXPECT_EQ(Captions(TopMenu(*window, 6)->actions()),
              QStringList({"&New picture...", "Picture &mosaic...", "Picture &list..."}));
    EXPECT_EQ(Captions(TopMenu(*window, 9)->actions()), QStringList({"&Contents", "&Introduction", "&About Kinreed..."}));
}

TEST_F(MainMenuTest, ItemsCarryTheirCommandTags) {
    auto window = Start();
    EXPECT_EQ(Tags(window->MainMenu1->actions()), QList<int>({600, 610, 620, 621, 660, 662, 628, 623, 631, 632}));
    EXPECT_EQ(Tags(TopMenu(*window, 1)->actions()), QList<int>({611, 612, 613, 614, 615, 616, 609, 1600, 1601, 1604}));
    EXPECT_EQ(Tags(TopMenu(*window, 7)->actions()), QList<int>({624, 625, 627}));
    // Trees, Statistics, Reports, HTML export and Calendar are commands of their own.
    for (int position : {2, 3, 4, 5, 8}) EXPECT_EQ(TopMenu(*window, position), nullptr) << position;
}

TEST_F(MainMenuTest, GermanLanguageFileGivesGermanCaptions) {
    // The profile must be edited before Start, since the startup sequence reads the settings from
    // the test folder.
    program.EditProfile([](tprofile& profile) { profile.SetProfileString(1, "k6deutsch.lan"); });
    auto window = Start();
    EXPECT_EQ(window->MainMenu1->actions()[0]->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(window->FileMenu()->actions()[0]->text(), QStringLiteral("&Neu"));
    // Separators count too: in the English list above, with five of them, "E&xit" is the fifteenth
    // entry and so has index 14.
    EXPECT_EQ(window->FileMenu()->actions()[14]->text(), QStringLiteral("&Beenden"));
    EXPECT_EQ(window->ToolbarButton(460)->text(), QStringLiteral("Schließen"));
}

}  // namespace
}  // namespace kinreed::test
