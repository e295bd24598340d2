// The backup window on a folder as its medium: a backup over the disks it asks for, and
// a restore that replaces the database only when the whole set reads.
#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <filesystem>
#include <gtest/gtest.h>

#include "../core/temp_folder.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "data/database.h"
#include "data/generator.h"
#include "data/wholefile.h"
#include "exchange/diskback.h"
#include "program_folder.h"
#include "test_ui.h"

namespace kinreed::test {
namespace {

// Runs the backup window without showing it: a subfolder stands for the medium, and callbacks
// answer the questions for a disk and a target file.
class DiskBackupWindow : public ::testing::Test {
protected:
    DiskBackupWindow() {
        GenerateDatabase(db, 120);
        // The set takes its name from this file: "Family.ge6" gives "Family.1" on the medium and
        // "Family" in the restore list.
        db.CurrentFileName = folder.File("Family.ge6");
        db.HasFileName = true;
        db.Modified = false;
        std::filesystem::create_directories(folder.File("stick"));
    }
    ~DiskBackupWindow() override { Profile() = savedProfile_; }

    std::unique_ptr<Tdiskback_f> Open() {
        auto window = std::make_unique<Tdiskback_f>(nullptr, db);
        window->SetMediumFolder(PathToQ(folder.File("stick")));
        window->askForDisk = [this](int disk) {
            asked.push_back(disk);
            return true;
        };
        window->askTargetFile = [this](const QString&) { return PathToQ(folder.File("Restored.ge6")); };
        return window;
    }

    // Declared first, so the profile is copied before the members below are built. The destructor
    // puts it back, as Profile() outlives the test.
    tprofile savedProfile_ = Profile();
    ProgramFolder program;
    TestUserInterface ui;
    TempFolder folder;
    Database db;
    std::vector<int> asked;
};

TEST_F(DiskBackupWindow, BackupWritesTheSetAndRestoreBringsItBackUnderTheChosenName) {
    // Taken before the backup, as the measure for the restored file at the end.
    const std::string original = WriteDatabaseBytes(db);
    auto window = Open();
    window->backupbut->setChecked(true);
    // isVisibleTo, because the window itself is never shown and isVisible would be false for both
    // controls.
    EXPECT_TRUE(window->deleteold->isVisibleTo(window.get()));
    EXPECT_FALSE(window->readlist->isVisibleTo(window.get()));
    ASSERT_TRUE(window->startbut->isEnabled());
    window->startbut->click();
    // The whole database fits on one disk, so only disk 1 is asked for.
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_TRUE(std::filesystem::exists(folder.File("stick/Family.1")));
    EXPECT_EQ(window->Gauge1->value(), 100);
    ASSERT_EQ(ui.messages.size(), 1u);

    // Switching to restore fills the list from the medium, with no further step between.
    window->restorebut->setChecked(true);
    ASSERT_EQ(window->readlist->count(), 1);
    EXPECT_EQ(window->readlist->item(0)->text(), QStringLiteral("Family"));
    // The open database is replaced first, so the bytes compared below must come from the set.
    NewDatabase(db);
    asked.clear();
    window->startbut->click();
    EXPECT_TRUE(asked.empty());  // the first disk was already there
    EXPECT_EQ(db.CurrentFileName, folder.File("Restored.ge6"));
    EXPECT_FALSE(db.Modified);
    const auto saved = ReadWholeFile(folder.File("Restored.ge6"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, original);
}

TEST_F(DiskBackupWindow, DamagedSetIsRefusedAndTheOpenDatabaseStaysAsItWas) {
    auto window = Open();
    window->backupbut->setChecked(true);
    window->startbut->click();
    // Cuts the only disk file short, so the restore runs out of data and asks for another disk.
    std::filesystem::resize_file(folder.File("stick/Family.1"), 2000);

    window->restorebut->setChecked(true);
    window->askForDisk = [](int) { return false; };  // the user gives up on the next disk
    // The bytes are compared as well as the file name, so a restore that had changed part of the
    // open database would show.
    const std::string before = WriteDatabaseBytes(db);
    window->startbut->click();
    EXPECT_EQ(WriteDatabaseBytes(db), before);
    EXPECT_EQ(db.CurrentFileName, folder.File("Family.ge6"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("Restored.ge6")));
    // The first message is from the backup and the second from the refused restore.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[1].find(LangText(2354)), std::string::npos);
}

TEST_F(DiskBackupWindow, RestoreIsOfferedOnlyWhenTheMediumHoldsASet) {
    auto window = Open();
    // The medium is still an empty folder here, so there is nothing to list and the start button
    // stays disabled.
    window->restorebut->setChecked(true);
    EXPECT_EQ(window->readlist->count(), 0);
    EXPECT_FALSE(window->startbut->isEnabled());
    EXPECT_EQ(window->drivecombo->itemData(window->drivecombo->count() - 1).toString(), QStringLiteral("other"));
}

}  // namespace
}  // namespace kinreed::test
