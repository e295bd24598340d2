/*
 * Checks the list of recently used databases in the File menu, from the profile entries to the
 * opened file. A test first writes the entries into the profile file, then starts the main window,
 * which reads them and builds the menu. After that the menu is compared by caption or position,
 * and entries are triggered as a user would choose them. Databases that are to be opened must be
 * written to the program folder beforehand.
 */
#include <QDir>

#include "data/database.h"
#include "database_file.h"
#include "app/tag.h"
#include "main_window.h"

namespace kinreed::test {
namespace {

class RecentMenuTest : public MainWindowTest {
protected:
    // Must run before Start(), since it changes the file and not the loaded profile. All four
    // places are written: with two entries, places 3 and 4 become empty and nothing shipped
    // remains.
    void SetRecent(const std::vector<std::string>& entries) {
        program.EditProfile([&entries](tprofile& profile) {
            for (int entry = 1; entry <= 4; ++entry)
                profile.SetRecentDatabase(entry, entry <= static_cast<int>(entries.size()) ? entries[entry - 1] : "");
        });
    }
    // Every recent entry carries the tag 999, which tells it from the other items wherever it
    // stands in the menu.
    static QStringList RecentCaptions(const TMainform_f& window) {
        QStringList captions;
        for (const QAction* item : window.FileMenu()->actions())
            if (TagOf(item) == 999) captions << item->text();
        return captions;
    }
    // Position 12 is the separator before the entries, so k counts from 1: entry 2 is action 14.
    static QAction* RecentItem(const TMainform_f& window, int k) { return window.FileMenu()->actions()[12 + k]; }

    const std::string couple = program.folder.File("couple.ge6");
};

TEST_F(RecentMenuTest, EntriesSitBetweenTheTwoSeparatorsBeforeExitMostRecentFirst) {
    SetRecent({"/data/one.ge6", "/data/two.ge6", "/data/three.ge6"});
    auto window = Start();
    const QList<QAction*> items = window->FileMenu()->actions();
    // Twelve items, a separator, three entries, a second separator and the exit item make 18.
    ASSERT_EQ(items.size(), 18);
    EXPECT_TRUE(items[12]->isSeparator());
    EXPECT_EQ(items[13]->text(), QStringLiteral("&1 /data/one.ge6"));
    EXPECT_EQ(items[14]->text(), QStringLiteral("&2 /data/two.ge6"));
    EXPECT_EQ(items[15]->text(), QStringLiteral("&3 /data/three.ge6"));
    EXPECT_TRUE(items[16]->isSeparator());
    EXPECT_EQ(TagOf(items[17]), 607);
}

TEST_F(RecentMenuTest, RebuildingReplacesTheEntries) {
    SetRecent({"/data/one.ge6", "/data/two.ge6"});
    auto window = Start();
    Profile().SetRecentDatabase(1, "/data/new.ge6");
    Profile().SetRecentDatabase(3, "/data/three.ge6");
    // Rebuilt twice, because entries left over from the first call would show up as duplicates in
    // the second.
    window->RebuildRecentMenu();
    window->RebuildRecentMenu();
    EXPECT_EQ(RecentCaptions(*window),
              QStringList({"&1 /data/new.ge6", "&2 /data/two.ge6", "&3 /data/three.ge6"}));
    EXPECT_EQ(window->FileMenu()->actions().size(), 18);
}

TEST_F(RecentMenuTest, ADatabaseOpenedAtStartGoesFirstAndTheOldestDropsOut) {
    WriteCoupleDatabase(couple);
    SetRecent({"/data/one.ge6", "/data/two.ge6", "/data/three.ge6", "/data/four.ge6"});
    auto window = Start({QString::fromStdString(couple)});
    // There are four places: the opened database takes the first, three entries move down by one
    // and four.ge6 is lost.
    EXPECT_EQ(RecentCaptions(*window), QStringList({QString::fromStdString("&1 " + couple), "&2 /data/one.ge6",
                                                    "&3 /data/two.ge6", "&4 /data/three.ge6"}));
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(couple));
    EXPECT_EQ(window->numpers->text(), QStringLiteral("2 persons"));
    EXPECT_EQ(window->numfams->text(), QStringLiteral("1 families"));
}

TEST_F(RecentMenuTest, ARelativePathAtStartIsListedAsTheAbsolutePath) {
    WriteCoupleDatabase(couple);
    SetRecent({});
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(program.folder.Dir())));
    auto window = Start({QStringLiteral("couple.ge6")});
    // The current folder belongs to the whole process, so it is put back as soon as the start has
    // resolved the relative path.
    QDir::setCurrent(before);
    EXPECT_EQ(RecentCaptions(*window), QStringList({QString::fromStdString("&1 " + couple)}));
    EXPECT_EQ(Profile().RecentDatabase(1), couple);
    EXPECT_EQ(window->numpers->text(), QStringLiteral("2 persons"));
}

TEST_F(RecentMenuTest, ADatabaseAlreadyListedKeepsItsPlace) {
    WriteCoupleDatabase(couple);
    SetRecent({"/data/one.ge6", couple});
    auto window = Start({QString::fromStdString(couple)});
    // Opening a listed database does not move it to the front: it was second and stays second.
    EXPECT_EQ(RecentCaptions(*window), QStringList({"&1 /data/one.ge6", QString::fromStdString("&2 " + couple)}));
}

TEST_F(RecentMenuTest, ChoosingAnEntryOpensItsDatabase) {
    WriteCoupleDatabase(couple);
    SetRecent({"/data/one.ge6", couple});
    auto window = Start();
    // Shows that no database was loaded at the start, so the two persons below come from the
    // chosen entry.
    EXPECT_EQ(window->numpers->text(), QStringLiteral("0 persons"));
    RecentItem(*window, 2)->trigger();
    EXPECT_EQ(DB().CurrentFileName, couple);
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(couple));
    EXPECT_EQ(window->numpers->text(), QStringLiteral("2 persons"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecentMenuTest, AMissingFileIsReportedAndTheMenuStaysAsItWas) {
    SetRecent({"/nowhere/gone.ge6", "/data/two.ge6"});
    auto window = Start();
    RecentItem(*window, 1)->trigger();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(RecentCaptions(*window), QStringList({"&1 /nowhere/gone.ge6", "&2 /data/two.ge6"}));
    EXPECT_EQ(window->numpers->text(), QStringLiteral("0 persons"));
}

}  // namespace
}  // namespace kinreed::test
