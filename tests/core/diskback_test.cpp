// Backup sets over several media and their restore: whole records per medium, the
// full counts of big lists, and sets that are damaged, cut short or incomplete.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "data/database.h"
#include "data/generator.h"
#include "data/recordstream.h"
#include "data/wholefile.h"
#include "exchange/diskbackread.h"
#include "exchange/diskbackstream.h"
#include "exchange/diskbackwrite.h"
#include "oldformat_fixture.h"
#include "temp_folder.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::TempFolder;

// Writes a generated database as numbered backup files in a temporary folder, reads the set back
// and compares the joined image with the bytes of an ordinary database file. Backup and Restore
// open their own FolderMedia on the same folder, so only the files on disk pass between them.
// Medium works out the path expected for a number, which lets a test measure, cut or remove that
// file in between. Other tests write list headers by hand, spoil a finished set or lay out older
// files as media.
class DiskBackup : public test::OldFormatTest {
protected:
    void SetUp() override {
        OldFormatTest::SetUp();
        GenerateDatabase(db, 300);
        // The set takes its name from this file name without folder and extension. Restore and
        // Medium ask for "Family history", so the three must change together.
        db.CurrentFileName = folder.File("Family history.ge6");
    }

    // A medium size of 0 sets no limit, and the set then is one file. The false passed on leaves
    // out the deletion of earlier backup files that another test turns on.
    BackupOutcome Backup(uint64_t mediumSize) {
        FolderMedia media(folder.Dir() + "media", mediumSize);
        return WriteBackupSet(db, media, false);
    }
    RestoreOutcome Restore() {
        FolderMedia media(folder.Dir() + "media", 0);
        return ReadBackupSet(media, "Family history");
    }
    // Medium 1 lies in the media folder itself, later ones in a subfolder named after their
    // number: 2 gives "media/2/Family history.2".
    std::string Medium(int n) const {
        const std::string dir = n == 1 ? folder.Dir() + "media" : folder.Dir() + "media/" + std::to_string(n);
        return BackupFilePath(dir, "Family history", n);
    }

    TempFolder folder;
};

TEST_F(DiskBackup, DatabaseThatFitsOnOneMediumGivesOneFileAndComesBackByteForByte) {
    const BackupOutcome backup = Backup(0);
    ASSERT_TRUE(backup.done) << backup.problem;
    EXPECT_EQ(backup.files, std::vector<std::string>{Medium(1)});

    const RestoreOutcome restore = Restore();
    ASSERT_TRUE(restore.done) << restore.problem;
    EXPECT_EQ(restore.media, 1);
    EXPECT_EQ(restore.persons, db.Persons.Count());
    // Equality with the ordinary file image means that the split into media may neither add nor
    // lose a byte.
    EXPECT_EQ(restore.image, WriteDatabaseBytes(db));
}

TEST_F(DiskBackup, SmallMediaEachHoldWholeRecordsWithinTheirRoom) {
    constexpr uint64_t kRoom = 20000;
    const BackupOutcome backup = Backup(kRoom);
    ASSERT_TRUE(backup.done) << backup.problem;
    // With one or two files the size check would prove little, and the tests that spoil files[1]
    // need a medium between the first and the last.
    ASSERT_GT(backup.files.size(), 3u);
    for (size_t n = 1; n <= backup.files.size(); ++n) {
        // Media count from 1 and the vector from 0, hence n - 1.
        EXPECT_EQ(backup.files[n - 1], Medium(static_cast<int>(n)));
        EXPECT_LE(std::filesystem::file_size(backup.files[n - 1]), kRoom);
    }

    const RestoreOutcome restore = Restore();
    ASSERT_TRUE(restore.done) << restore.problem;
    EXPECT_EQ(restore.media, static_cast<int>(backup.files.size()));
    EXPECT_EQ(restore.image, WriteDatabaseBytes(db));
}

TEST_F(DiskBackup, MediumBetweenOthersHoldsWholePersonsOnly) {
    ASSERT_TRUE(Backup(20000).done);
    // Medium 2 lies inside the person list: it must read as whole persons from its first byte to its last.
    const std::string second = *ReadWholeFile(Medium(2));
    ByteReader in(second);
    // The loop ends only when the reader stands exactly at the end, so a person split over either
    // border of the medium would put it out of step.
    EXPECT_NO_THROW(while (!in.AtEnd()) ReadPerson(in));
}

TEST_F(DiskBackup, CountsBeyondSixteenBitsTravelInTheSpareBytes) {
    // 65535 is the last count that fits the 16-bit word. 65536 leaves 0 in it, and 3 * 65536 + 12
    // = 196620 leaves 12, so these need the spare bytes.
    for (int32_t count : {0, 7, 65535, 65536, 100000, 3 * 65536 + 12}) {
        ByteWriter out;
        WriteBackupListHeader(out, kBackupPersonList, count);
        ASSERT_EQ(out.Data().size(), kBackupListHeaderSize);
        // The count word follows the two bytes of the list kind. For 100000 it holds 100000 -
        // 65536 = 34464.
        EXPECT_EQ(GetUInt16(reinterpret_cast<const uint8_t*>(out.Data().data()) + 2), count & 0xFFFF);
        ByteReader in(out.Data());
        EXPECT_EQ(ReadBackupListHeader(in, kBackupPersonList), count);
    }
}

TEST_F(DiskBackup, SpareBytesThatDisagreeWithTheCountWordAreIgnored) {
    // The spare number counts only if it is positive and its low 16 bits equal the word.
    // 0x12345678 ends in 0x5678, not 12, so the word stands; 65548 ends in 12 and is taken. -65531
    // ends in 5 like its word but is negative, so 5 stands.
    struct Case {
        uint16_t word;
        int32_t spare;
        int32_t count;
    } cases[] = {{12, 0, 12}, {12, 0x12345678, 12}, {12, 65536 + 12, 65536 + 12}, {5, -65531, 5}};
    for (const Case& c : cases) {
        ByteWriter out;
        out.UInt16(kBackupFamilyList);
        out.UInt16(c.word);
        out.Int32(c.spare);
        ByteReader in(out.Data());
        EXPECT_EQ(ReadBackupListHeader(in, kBackupFamilyList), c.count) << c.spare;
    }
}

TEST_F(DiskBackup, CutOrMissingOrDamagedMediaAreRefused) {
    struct Case {
        const char* what;
        void (*spoil)(const std::vector<std::string>& files);
    } cases[] = {
        {"last medium cut inside a record",
         [](const std::vector<std::string>& files) {
             std::filesystem::resize_file(files.back(), std::filesystem::file_size(files.back()) - 3);
         }},
        {"last medium missing", [](const std::vector<std::string>& files) { std::filesystem::remove(files.back()); }},
        {"middle medium missing", [](const std::vector<std::string>& files) { std::filesystem::remove(files[1]); }},
        {"first medium empty", [](const std::vector<std::string>& files) { std::filesystem::resize_file(files[0], 0); }},
        {"bytes after the end",
         [](const std::vector<std::string>& files) { std::ofstream(files.back(), std::ios::app) << "xyz"; }},
        {"record marker spoilt",
         [](const std::vector<std::string>& files) {
             // Opening for reading as well keeps the contents; std::ios::out without it would
             // empty the file and test another kind of damage.
             std::fstream f(files[1], std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(1);
             f.put('\x7F');
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty folder, so that its own damage is the only one in the
        // set.
        std::filesystem::remove_all(folder.Dir() + "media");
        const BackupOutcome backup = Backup(20000);
        ASSERT_TRUE(backup.done) << backup.problem;
        c.spoil(backup.files);
        const RestoreOutcome restore = Restore();
        EXPECT_FALSE(restore.done) << c.what;
        EXPECT_FALSE(restore.problem.empty()) << c.what;
        // A refused set hands out no partial image, so there is nothing that could be loaded by
        // mistake.
        EXPECT_TRUE(restore.image.empty()) << c.what;
    }
}

TEST_F(DiskBackup, RecordTooBigForAnEmptyMediumStopsTheBackupUndone) {
    NewDatabase(db);
    db.CurrentFileName = folder.File("Family history.ge6");
    // The first name alone is longer than the 1500 bytes of a medium, so going on to a fresh one
    // cannot help.
    test::NewPerson(db, std::string(3000, 'x'), "Berg", true);
    const BackupOutcome backup = Backup(1500);
    EXPECT_FALSE(backup.done);
    EXPECT_NE(backup.problem.find("does not fit"), std::string::npos) << backup.problem;
}

TEST_F(DiskBackup, MediumThatCannotBeWrittenIsReportedAndNotCountedAsWritten) {
    // A file where the medium's folder should be: nothing can be written there.
    test::TempFolder other;
    other.Write("media", "not a folder");
    FolderMedia media(other.File("media"), 0);
    const BackupOutcome backup = WriteBackupSet(db, media, false);
    EXPECT_FALSE(backup.done);
    EXPECT_TRUE(backup.files.empty());
    EXPECT_FALSE(backup.problem.empty());
}

TEST_F(DiskBackup, DeletingOldFilesRemovesOnlyEarlierBackupFiles) {
    std::filesystem::create_directories(folder.Dir() + "media");
    // The file belongs to a set of another name and still goes: the number as extension marks a
    // backup file, not the set name.
    folder.Write("media/Other.3", "old backup");
    folder.Write("media/letter.txt", "keep me");
    FolderMedia media(folder.Dir() + "media", 0);
    ASSERT_TRUE(WriteBackupSet(db, media, true).done);
    EXPECT_FALSE(std::filesystem::exists(folder.File("media/Other.3")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("media/letter.txt")));
    EXPECT_TRUE(std::filesystem::exists(Medium(1)));
}

TEST_F(DiskBackup, SetNameIsTheDatabaseNameCutToThirtyCharacters) {
    EXPECT_EQ(BackupSetName("/home/anna/Family.ge6"), "Family");
    EXPECT_EQ(BackupSetName("/data/" + std::string(40, 'k') + ".ge6"), std::string(30, 'k'));
}

TEST_F(DiskBackup, SetsOfOlderVersionsSpreadOverMediaReadAsTheOlderFile) {
    std::vector<test::OldPerson> persons(40);
    for (uint16_t i = 0; i < persons.size(); ++i) {
        persons[i].Id = static_cast<uint16_t>(i + 1);
        // The lists need their full length before kBirth and kFirstName index into them.
        persons[i].Events.assign(6, {});
        persons[i].Events[kBirth] = {"1900-01-02", "Place " + std::to_string(i % 3), ""};
        persons[i].Texts.assign(15, "");
        persons[i].Texts[kFirstName] = "Person" + std::to_string(i);
    }
    for (OldLayout layout : {OldLayout::Version5555, OldLayout::Version4444, OldLayout::Oldest}) {
        const std::string file = test::OldFileWriter(layout).File(persons, {});
        std::filesystem::remove_all(folder.Dir() + "media");
        std::filesystem::create_directories(folder.Dir() + "media/2");
        // The cut falls at half the bytes, wherever that is in a record, so the restore has to
        // join the media before it reads records.
        const size_t cut = file.size() / 2;
        folder.Write("media/Family history.1", file.substr(0, cut));
        folder.Write("media/2/Family history.2", file.substr(cut));
        const RestoreOutcome restore = Restore();
        ASSERT_TRUE(restore.done) << restore.problem;
        EXPECT_EQ(restore.media, 2);
        // The restore gives back the old layout unchanged; Load does the reading into the current
        // database.
        EXPECT_EQ(restore.image, file);
        EXPECT_EQ(restore.persons, 40);
        Load(restore.image);
        // Ids start at 1 and the names at 0, so person 40 is "Person39".
        EXPECT_EQ(db.Person(40)->FirstName(), "Person39");
    }
}

}  // namespace
}  // namespace kinreed
