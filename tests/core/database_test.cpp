/*
 * Runs the database file functions against real files in a temporary folder: saving, opening,
 * refusing damaged input, starting afresh and saving automatically. A typical test fills a
 * Database with BuildSample, saves it, opens the file into a second Database and compares bytes,
 * records, messages and state flags. The fixture replaces process-wide state (profile, program
 * folder, language texts, validation control) and undoes this afterwards, so a test may change
 * that state freely. Many expected numbers follow from the order in which BuildSample appends its
 * records; an insertion there shifts slots, counts and offsets.
 */
#include "data/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/binaryio.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/programdir.h"
#include "data/bytestream.h"
#include "data/recordstream.h"
#include "data/validation.h"
#include "recording_ui.h"
#include "temp_folder.h"
#include "test_database.h"

namespace kinreed {
namespace {

namespace fs = std::filesystem;

// SetUp installs these wordings as language texts 16, 20, 21 and 1801. They differ from one
// another, so comparing a whole message shows which failure was reported.
constexpr const char* kSaveFailedText = "save failed";
constexpr const char* kCannotOpenText = "cannot open file";
constexpr const char* kNoFileNameText = "no file name";
constexpr const char* kDamagedText = "damaged file";

// Where the parts of a database file begin: the version word, the header, the note, then the lists.
constexpr size_t kHeaderStart = 2;
// The last offset that is the same in all files: the note varies in length, so LayoutOf has to
// work out whatever lies behind it.
constexpr size_t kNoteStart = kHeaderStart + DatabaseHeader::kSize;

// Answers the save question and the save dialog as told.
class DatabaseUI : public test::RecordingUI {
public:
    // Counts the question before answering, so a test can tell "not asked" from "asked and
    // answered No".
    Answer AskSaveChanges() override {
        ++saveQuestions;
        return saveAnswer;
    }
    std::string AskSaveFileName() override { return saveFileName; }

    Answer saveAnswer = Answer::No;
    int saveQuestions = 0;
    // Left empty, it stands for a cancelled dialog, and SaveDatabaseAs then returns false.
    std::string saveFileName;
};

// Remembers every stop and start of the background validation.
class ValidationLog : public ValidationControl {
public:
    void Stop() override { calls.push_back("stop"); }
    void StartTimer() override { calls.push_back("start"); }
    // Both kinds of call share one list, so their order can be checked too.
    std::vector<std::string> calls;
};

// Gives the tests a known profile, known texts, a recording user interface and a folder of their
// own, plus a sample database with fixed record numbers.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A copy by value, since Profile() gives access to the shared object that the tests
        // change; TearDown assigns the copy back.
        savedProfile_ = Profile();
        savedProgramDir_ = ProgramDir();
        SetLanguageTexts({{16, kSaveFailedText},
                          {20, kCannotOpenText},
                          {21, kNoFileNameText},
                          {1801, kDamagedText},
                          {48, "Information"},
                          {59, "Religion"},
                          {1177, "Loading"},
                          {1178, "Saving"}});
        // The format is written into the header of a saved file, so a fixed value keeps the saved
        // bytes independent of the profile found at the start.
        Profile().SetDateFormat(1);
        InstallValidationControl(&validation);
    }
    void TearDown() override {
        // The installed pointer leads to a member of this fixture, so it has to be withdrawn
        // before the fixture is destroyed.
        InstallValidationControl(nullptr);
        Profile() = savedProfile_;
        SetProgramDir(savedProgramDir_);
        SetLanguageTexts({});
    }

    // Two parents and two children, shared records of each kind, pictures, an adoption,
    // Windows-1252 texts, and an empty slot in each list.
    static void BuildSample(Database& db) {
        db.Header.SetTitle("Sl\xE6gten Berg");
        db.Header.SetAuthor("Ann");
        db.Note.Set("First line\r\nSecond line");
        // Shared records are numbered from 1 in order of appending: this place is 1, the source 2,
        // the note 3 and the deleted place 4.
        const int32_t place = db.Shared.AppendShared(kPlace, "\xC5rhus");
        const int32_t source = db.Shared.AppendShared(kSource, "Church book");
        db.Shared.SetSharedText(source, 2, "Volume 3, page 12");
        const int32_t note = db.Shared.AppendShared(kNote, "Tradition");
        db.Shared.SetPicture(note, 1, 77);
        // Deleting keeps the slot: after a reload record 4 still exists, with InUse 0, and the
        // shared count stays 4.
        db.Shared.DeleteShared(db.Shared.AppendShared(kPlace, "Gone"));

        // Person slots are father 1, mother 2, the empty one 3, son 4 and daughter 5. The
        // references taken here are used after later appends, so a growing list must not move its
        // persons.
        tperson& father = test::NewPerson(db, "Hans", "Berg", true, "12 Jan 1900", "3 Mar 1960");
        tperson& mother = test::NewPerson(db, "M\xE6rta", "Berg", false, "1 Feb 1902");
        db.Persons.Append(std::make_unique<tperson>());  // a deleted person's slot
        tperson& son = test::NewPerson(db, "Ole", "Berg", true, "5 May 1925");
        tperson& daughter = test::NewPerson(db, "Ida", "Berg", false, "6 Jun 1927");
        father.Events[kBirth].Place = place;
        father.Events[kDeath].Source = source;
        father.Texts[kOccupation].Set("Smith");
        // An empty text that is kept differs from a missing one: it has length 1, its terminator,
        // and the reload test checks that this survives the file.
        father.Texts[kPublicNote].SetKeepingEmpty("");
        father.Refs = {7, 9};
        // The count is a field of its own beside Refs, so it must be set to match: 2 for {7, 9}
        // here, and 1 for the family's {11} below.
        father.SetInt(kPersonRefCount, 2);
        father.SetInt(kPersonMark, 3);
        mother.SetInt(kPersonLiving, 1);
        mother.SharedNotes[2] = note;
        daughter.SetInt(kPersonAdoptiveFather, father.ID());

        db.Families.Append(std::make_unique<tfamily>());  // a deleted family's slot
        // Takes family slot 2, behind the empty slot. The children are stored as person numbers,
        // so the second child, at index 1, is 4 plus 1, the daughter, while index 0 is the son, 4;
        // ChildAt in the reload test counts from 1 and gives 4 for the son.
        tfamily& family = test::NewFamily(db, &father, &mother, {&son, &daughter});
        family.Events[kMarriage].Date.Set("1 Jul 1924");
        family.Events[kMarriage].Place = place;
        family.Texts[kFamilyNote].Set("Married \"in haste\"");
        family.Refs = {11};
        family.Ints[kFamilyRefCount] = 1;
        db.CurrentGridRow = 2;
        // Leaves unsaved changes behind, so a test can see whether a save clears the flag or a
        // failed one keeps it.
        db.Modified = true;
    }

    // A saved sample database in the temporary folder.
    std::string SaveSample(const std::string& name) {
        Database db;
        BuildSample(db);
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions work only in functions that
        // return void.
        EXPECT_TRUE(SaveDatabaseAs(db, folder.File(name)));
        return folder.Read(name);
    }

    test::TempFolder folder;
    DatabaseUI ui;
    ValidationLog validation;

private:
    tprofile savedProfile_;
    std::string savedProgramDir_;
};

// Compares whole files, so a field that the loader drops or the writer changes shows up even if no
// other test names it.
TEST_F(DatabaseTest, SavedOpenedAndSavedAgainGivesIdenticalBytes) {
    const std::string first = SaveSample("Family.ge6");

    Database db;
    db.CurrentFileName = folder.File("Family.ge6");
    OpenDatabase(db);
    ASSERT_TRUE(SaveDatabaseAs(db, folder.File("Copy.ge6")));

    EXPECT_EQ(folder.Read("Copy.ge6"), first);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DatabaseTest, OpenedDatabaseHoldsTheRecordsAndTheirCrossReferences) {
    SaveSample("Family.ge6");
    Database db;
    db.CurrentFileName = folder.File("Family.ge6");
    ASSERT_TRUE(OpenDatabase(db));

    EXPECT_EQ(db.Header.Title(), "Sl\xE6gten Berg");
    EXPECT_EQ(db.Note.Text(), "First line\r\nSecond line");
    ASSERT_EQ(db.Persons.Count(), 5);
    // The empty slot must survive the file. If loading closed the gap, the son would move from 4
    // to 3 and the numbers stored in families and adoptions would point at the wrong people.
    EXPECT_FALSE(db.Person(3)->InUse());
    const tperson& father = *db.Person(1);
    EXPECT_EQ(father.Text(kOccupation), "Smith");
    EXPECT_EQ(father.Refs, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(father.Mark(), 3);
    EXPECT_EQ(father.Texts[kPublicNote].Length(), 1);
    EXPECT_EQ(db.Person(2)->FirstName(), "M\xE6rta");
    EXPECT_EQ(db.Person(2)->SharedNotes[2], 3);
    ASSERT_EQ(db.Families.Count(), 2);
    const tfamily& family = *db.Family(2);
    EXPECT_EQ(family.ChildCount(), 2);
    EXPECT_EQ(family.ChildAt(1), 4);
    EXPECT_EQ(family.Texts[kFamilyNote].Text(), "Married \"in haste\"");
    EXPECT_EQ(db.Shared.SharedLongText(2), "Volume 3, page 12");
    EXPECT_EQ(db.Shared.SharedAt(3)->Pictures[1], 77);
    EXPECT_EQ(db.Shared.SharedAt(4)->InUse, 0);

    // Rebuilt after loading: the name index, the users of shared records, adopted children, the grid row.
    EXPECT_EQ(db.Index.Count(), 4);
    // Four of the five slots are in use, so the index holds 4 entries and has none for the empty
    // slot 3.
    EXPECT_EQ(db.Index.IndexOf(3), -1);
    // Persons and families share this list, with persons raised by 100000: person 1 was born at
    // place 1, giving 100001, and family 2 was married there, giving 2.
    EXPECT_EQ(db.Shared.SharedAt(1)->Users, (std::vector<int32_t>{100001, 2}));
    EXPECT_EQ(db.Person(1)->AdoptedChildren, 1);
    EXPECT_EQ(db.CurrentGridRow, 2);
    EXPECT_TRUE(db.HasFileName);
    EXPECT_FALSE(db.Modified);
}

TEST_F(DatabaseTest, FileIsVersionWordHeaderNoteAndThreeCounts) {
    Database db;
    NewDatabase(db);
    db.Note.Set("Hi");
    db.CurrentGridRow = 7;
    // Set after NewDatabase, to show that the header takes the profile's format at the time of
    // writing.
    Profile().SetDateFormat(3);

    const std::string bytes = WriteDatabaseBytes(db);

    // The 3 is "Hi" with its terminator; the 3 * 4 is one 32-bit count for each of the empty
    // person, family and shared lists.
    ASSERT_EQ(bytes.size(), kNoteStart + 3 + 3 * 4);
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    EXPECT_EQ(GetUInt16(b), 6666);
    EXPECT_EQ(GetUInt16(b + kHeaderStart + 162), 3);  // note length with its terminator
    // The version stands in the file twice, as its first word and again inside the header.
    EXPECT_EQ(GetUInt16(b + kHeaderStart + 168), 6666);
    EXPECT_EQ(GetUInt16(b + kHeaderStart + 170), 7);  // grid row
    EXPECT_EQ(GetUInt16(b + kHeaderStart + 172), 3);  // date format of the profile
    // The explicit length keeps the terminator in the expected string; built from the literal
    // alone it would end after "Hi".
    EXPECT_EQ(bytes.substr(kNoteStart, 3), std::string("Hi\0", 3));
    EXPECT_EQ(bytes.substr(kNoteStart + 3), std::string(12, '\0'));
}

TEST_F(DatabaseTest, SaveWritesTemporaryFileThenKeepsOldFileAsBackup) {
    const std::string old = SaveSample("Family.ge6");
    Database db;
    db.CurrentFileName = folder.File("Family.ge6");
    OpenDatabase(db);
    db.Header.SetTitle("Changed");
    db.Modified = true;
    // A value other than zero, so that the check for 0 below proves that a successful save resets
    // the counter.
    db.SaveCounter = 4;

    ASSERT_TRUE(SaveDatabase(db));

    EXPECT_EQ(folder.Read("Family.BAK"), old);
    EXPECT_EQ(folder.Read("Family.ge6"), WriteDatabaseBytes(db));
    EXPECT_NE(folder.Read("Family.ge6"), old);
    EXPECT_FALSE(fs::exists(folder.File("Family.TMP")));
    EXPECT_FALSE(db.Modified);
    EXPECT_EQ(db.SaveCounter, 0);
}

// Failures that work even for root: a folder where the temporary file goes, and a
// temporary file that leads to a full disk.
struct WriteObstacle {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores
    // but no spaces.
    const char* name;
    void (*plant)(const std::string& temporary);
    // Whether something still stands under the temporary name after the failed save: the folder
    // stays, while the link to the full device is removed.
    bool temporaryRemains;
};

// The two obstacles fail at different steps. A folder cannot be opened for writing at all, whereas
// /dev/full opens normally and then refuses the written data with "no space left".
const WriteObstacle kWriteObstacles[] = {
    {"TemporaryNameIsAFolder", [](const std::string& p) { fs::create_directory(p); }, true},
    {"DiskFull", [](const std::string& p) { fs::create_symlink("/dev/full", p); }, false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WriteObstacle; without it a failure would print the parameter as raw bytes.
void PrintTo(const WriteObstacle& obstacle, std::ostream* out) { *out << obstacle.name; }

class FailedSaveTest : public DatabaseTest, public ::testing::WithParamInterface<WriteObstacle> {};

// Saves twice before planting the obstacle, so that both a database file and a backup exist and
// differ: the file is titled "Second" and the backup holds the sample as first saved. The third
// save must then fail without touching either, and must leave the database marked as modified.
TEST_P(FailedSaveTest, LeavesOldFileAndBackupUntouched) {
    // Without this device the planted link would lead nowhere, and the case would no longer stand
    // for a full disk.
    ASSERT_TRUE(fs::exists("/dev/full"));
    SaveSample("Family.ge6");
    Database db;
    db.CurrentFileName = folder.File("Family.ge6");
    OpenDatabase(db);
    db.Header.SetTitle("Second");
    ASSERT_TRUE(SaveDatabase(db));
    const std::string database = folder.Read("Family.ge6");
    const std::string backup = folder.Read("Family.BAK");
    db.Header.SetTitle("Third");
    db.Modified = true;
    db.SaveCounter = 2;
    GetParam().plant(folder.File("Family.TMP"));
    ui.messages.clear();

    EXPECT_FALSE(SaveDatabase(db));

    EXPECT_EQ(folder.Read("Family.ge6"), database);
    EXPECT_EQ(folder.Read("Family.BAK"), backup);
    // symlink_status looks at the link itself; a plain exists would follow it and answer for
    // /dev/full.
    EXPECT_EQ(fs::exists(fs::symlink_status(folder.File("Family.TMP"))), GetParam().temporaryRemains);
    EXPECT_TRUE(db.Modified);
    EXPECT_FALSE(db.WriteOK);
    EXPECT_EQ(db.SaveCounter, 2);
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string("Information: ") + kSaveFailedText});
    // The beeps, unlike the messages, were not reset before the save, so this also shows that the
    // opening and the earlier saves were silent.
    EXPECT_EQ(ui.beeps, 1);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, FailedSaveTest, ::testing::ValuesIn(kWriteObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseTest, FailedSaveAsKeepsTheExistingFileAndTheOldName) {
    folder.Write("Other.ge6", "someone else's file");
    // The temporary name comes from the target name, with .TMP in place of .ge6, so the link has
    // to be planted beside Other and not beside the current file.
    fs::create_symlink("/dev/full", folder.File("Other.TMP"));
    Database db;
    BuildSample(db);

    EXPECT_FALSE(SaveDatabaseAs(db, folder.File("Other.ge6")));

    EXPECT_EQ(folder.Read("Other.ge6"), "someone else's file");
    EXPECT_EQ(db.CurrentFileName, "NONAME.GEN");
    EXPECT_FALSE(db.HasFileName);
    EXPECT_TRUE(db.Modified);
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string("Information: ") + kSaveFailedText});
}

TEST_F(DatabaseTest, SaveAsTakesTheNameFromTheDialogAndCutsItTo120Characters) {
    Database db;
    BuildSample(db);
    ui.saveFileName = folder.File("Chosen.ge6");
    ASSERT_TRUE(SaveDatabaseAs(db));
    EXPECT_EQ(db.CurrentFileName, folder.File("Chosen.ge6"));
    EXPECT_TRUE(db.HasFileName);
    EXPECT_FALSE(db.Modified);
    EXPECT_EQ(db.PictureDir, folder.File("Chosen") + "/");
    EXPECT_EQ(db.WebDir, folder.File("Chosen") + ".web/");
    EXPECT_TRUE(fs::exists(folder.File("Chosen.ge6")));
    EXPECT_FALSE(fs::exists(folder.File("Chosen.TMP")));

    // With 130 letters after the folder the name is longer than 120 characters however short the
    // folder is. The cut counts the whole path, and no extension is added to a name without one.
    const std::string longName = folder.Dir() + std::string(130, 'x');
    ASSERT_TRUE(SaveDatabaseAs(db, longName));
    EXPECT_EQ(db.CurrentFileName, longName.substr(0, 120));
    EXPECT_TRUE(fs::exists(longName.substr(0, 120)));

    ui.saveFileName.clear();  // the user cancels the dialog
    db.Modified = true;
    EXPECT_FALSE(SaveDatabaseAs(db));
    EXPECT_TRUE(db.Modified);
}

// The current name is then the placeholder NONAME.GEN, which is relative: writing it would leave a
// file in the working directory. SaveDatabase has to report the missing name and return false
// instead.
TEST_F(DatabaseTest, SaveWithoutFileNameAsksForSaveAs) {
    Database db;
    BuildSample(db);
    EXPECT_FALSE(SaveDatabase(db));
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string("Information: ") + kNoFileNameText});
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(db.Modified);
    EXPECT_FALSE(fs::exists("NONAME.GEN"));
}

// The offsets of the counts and the first texts of a saved sample, found by writing its parts.
struct SampleLayout {
    // Byte offsets from the start of the file, each at the first byte of a 32-bit value.
    size_t personCount, firstPersonMarker, firstPersonTextLength, familyCount, sharedCount;
};

// Requires the database to hold the same content as the file and a person in slot 1. The lists
// follow the note in the order persons, families, shared records, and each begins with its count,
// so the length of one written list leads to the count of the next.
SampleLayout LayoutOf(Database& db) {
    const size_t noteLength = db.Note.Raw().size();
    SampleLayout layout{};
    layout.personCount = kNoteStart + noteLength;
    layout.firstPersonMarker = layout.personCount + 4;
    // The number of integers varies from person to person: the fixed ones plus one for each
    // family, so the father of one family has kFixedInts + 1.
    const size_t intCount = tperson::kFixedInts + db.Person(1)->FamilyCount();
    layout.firstPersonTextLength = layout.firstPersonMarker + 4 + 2 + 4 * intCount + 24 * 6 + 4 * 3;
    ByteWriter persons;
    WritePersonList(persons, db.Persons);
    layout.familyCount = layout.personCount + persons.Data().size();
    ByteWriter families;
    WriteFamilyList(families, db.Families);
    layout.sharedCount = layout.familyCount + families.Data().size();
    return layout;
}

// Takes the bytes by value, so the caller's intact file can serve for the next case. The offset
// must leave room for four bytes, since nothing here checks it.
std::string WithInt32(std::string bytes, size_t offset, int32_t value) {
    PutInt32(reinterpret_cast<uint8_t*>(bytes.data() + offset), value);
    return bytes;
}

std::string WithUInt16(std::string bytes, size_t offset, uint16_t value) {
    PutUInt16(reinterpret_cast<uint8_t*>(bytes.data() + offset), value);
    return bytes;
}

// Cuts the file at each length from 0 to one byte short of the whole, so the end falls once inside
// every field. A loader that accepts a short read anywhere fails at that length.
TEST_F(DatabaseTest, EveryTruncationOfAFileIsDamaged) {
    const std::string whole = SaveSample("Family.ge6");
    Database db;
    for (size_t length = 0; length < whole.size(); ++length) {
        // Refills the database for each round, since the lists can only be seen to be emptied if
        // they held something before.
        BuildSample(db);
        std::string problem;
        ASSERT_EQ(LoadDatabaseBytes(db, whole.substr(0, length), &problem), LoadResult::Damaged) << length;
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(db.Persons.Count(), 0) << length;
        EXPECT_EQ(db.Families.Count(), 0) << length;
        EXPECT_EQ(db.Shared.Count(), 0) << length;
        EXPECT_EQ(db.Index.Count(), 0) << length;
        EXPECT_EQ(db.Note.Length(), 0) << length;
    }
}

// Changes one value of a good file at a time and opens the result over a filled database.
// Afterwards neither the old records nor parts of the damaged file may remain, and the file on
// disk must be as it was.
TEST_F(DatabaseTest, DamagedFileLeavesAnEmptyNewDatabaseAndTheFileUnchanged) {
    const std::string whole = SaveSample("Family.ge6");
    Database sample;
    BuildSample(sample);
    const SampleLayout at = LayoutOf(sample);
    const auto int32At = [&](size_t offset) {
        return GetInt32(reinterpret_cast<const uint8_t*>(whole.data() + offset));
    };
    // Checks the computed offsets against known values of the sample. If the record format
    // changes, the test stops here instead of damaging the wrong bytes and passing for another
    // reason.
    ASSERT_EQ(int32At(at.personCount), 5);
    ASSERT_EQ(int32At(at.firstPersonMarker), 20560);
    ASSERT_EQ(int32At(at.firstPersonTextLength), 5);  // "Hans" and its terminator
    ASSERT_EQ(int32At(at.familyCount), 2);
    ASSERT_EQ(int32At(at.sharedCount), 4);

    // Most of these values are sizes that a loader would use to reserve memory or move its
    // position. The length 0x7FFFFFF0 lies 15 below the largest 32-bit integer, so adding 16 or
    // more to it in 32 bits would overflow; a check has to compare it with the bytes that are
    // left.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"impossible date format", WithUInt16(whole, kHeaderStart + 172, 10)},
        {"note longer than the file", WithUInt16(whole, kHeaderStart + 162, 65535)},
        {"negative person count", WithInt32(whole, at.personCount, -1)},
        {"huge person count", WithInt32(whole, at.personCount, INT32_MAX)},
        {"bad person marker", WithInt32(whole, at.firstPersonMarker, 0x12345678)},
        {"text length beyond the file", WithInt32(whole, at.firstPersonTextLength, 0x7FFFFFF0)},
        {"negative text length", WithInt32(whole, at.firstPersonTextLength, -5)},
        {"huge family count", WithInt32(whole, at.familyCount, 100000000)},
        {"negative shared count", WithInt32(whole, at.sharedCount, -2)},
        {"cut in the last record", whole.substr(0, whole.size() - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("Broken.ge6", c.bytes);
        const auto writeTime = fs::last_write_time(folder.File("Broken.ge6"));
        ui.messages.clear();
        Database db;
        BuildSample(db);
        db.CurrentFileName = folder.File("Broken.ge6");

        EXPECT_FALSE(OpenDatabase(db));

        EXPECT_EQ(db.Persons.Count(), 0);
        EXPECT_EQ(db.Families.Count(), 0);
        EXPECT_EQ(db.Shared.Count(), 0);
        EXPECT_EQ(db.Index.Count(), 0);
        EXPECT_EQ(db.CurrentFileName, "NONAME.GEN");
        EXPECT_FALSE(db.HasFileName);
        EXPECT_FALSE(db.Modified);
        EXPECT_EQ(db.Header.Title(), "");
        EXPECT_EQ(db.Header.Version(), 6666);
        EXPECT_EQ(ui.messages, std::vector<std::string>{std::string("Information: ") + kDamagedText});
        EXPECT_EQ(folder.Read("Broken.ge6"), c.bytes);
        // Equal bytes alone would not show that the file had been rewritten with the same content;
        // the write time does.
        EXPECT_EQ(fs::last_write_time(folder.File("Broken.ge6")), writeTime);
        EXPECT_FALSE(fs::exists(folder.File("Broken.TMP")));
        EXPECT_FALSE(fs::exists(folder.File("Broken.BAK")));
        // A file that failed to load must not enter the recent list.
        EXPECT_EQ(Profile().RecentDatabase(1), "");
    }
}

TEST_F(DatabaseTest, FileThatCannotBeOpenedLeavesAnEmptyNewDatabase) {
    // The folder is the subtler case: Linux lets a folder be opened for reading and fails only at
    // the read, yet the user must get the same message as for a missing file.
    for (const std::string& name : {folder.File("Missing.ge6"), folder.Dir()}) {
        SCOPED_TRACE(name);
        ui.messages.clear();
        Database db;
        BuildSample(db);
        db.CurrentFileName = name;

        EXPECT_FALSE(OpenDatabase(db));

        EXPECT_EQ(db.Persons.Count(), 0);
        EXPECT_EQ(db.CurrentFileName, "NONAME.GEN");
        EXPECT_FALSE(db.HasFileName);
        EXPECT_FALSE(db.Modified);
        EXPECT_EQ(ui.messages, std::vector<std::string>{std::string("Information: ") + kCannotOpenText});
    }
}

// Besides the order of the list this fixes the meaning of the result: OpenDatabase returns true
// when it added the name. For a name already listed it returns false, so false alone does not
// prove a failed load.
TEST_F(DatabaseTest, OpeningANewNamePutsItFirstInTheRecentList) {
    SaveSample("Family.ge6");
    const std::string name = folder.File("Family.ge6");
    const struct {
        const char* what;
        std::vector<std::string> before;
        bool added;
        std::vector<std::string> after;
    } cases[] = {
        {"empty list", {"", "", "", ""}, true, {name, "", "", ""}},
        {"full list drops the fourth", {"a", "b", "c", "d"}, true, {name, "a", "b", "c"}},
        {"already third keeps the order", {"a", "b", name, "d"}, false, {"a", "b", name, "d"}},
        {"comparison is exact", {name + "x", "FAMILY", "", ""}, true, {name, name + "x", "FAMILY", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 1; i <= 4; ++i) Profile().SetRecentDatabase(i, c.before[i - 1]);
        Database db;
        db.CurrentFileName = name;
        EXPECT_EQ(OpenDatabase(db), c.added);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(Profile().RecentDatabase(i), c.after[i - 1]) << i;
    }
}

// The file carries format 3 and the profile is set to 2 before opening, so a 3 afterwards can only
// come from the file. The current name changes its extension at once, and the recent list and the
// folders follow the new name.
TEST_F(DatabaseTest, OpeningTakesTheDateFormatOfTheFileAndSavesBesideItAsGe6) {
    Profile().SetDateFormat(3);
    SaveSample("Family.dat");
    Profile().SetDateFormat(2);
    Database db;
    db.CurrentFileName = folder.File("Family.dat");

    ASSERT_TRUE(OpenDatabase(db));

    EXPECT_EQ(Profile().DateFormat(), 3);
    EXPECT_EQ(db.CurrentFileName, folder.File("Family.ge6"));
    EXPECT_EQ(Profile().RecentDatabase(1), folder.File("Family.ge6"));
    EXPECT_EQ(db.PictureDir, folder.File("Family") + "/");
    EXPECT_EQ(db.WebDir, folder.File("Family") + ".web/");
    ASSERT_TRUE(SaveDatabase(db));
    EXPECT_TRUE(fs::exists(folder.File("Family.ge6")));
    // Equal bytes are possible because the opened file's date format went into the profile, from
    // which the save takes it again.
    EXPECT_EQ(folder.Read("Family.ge6"), folder.Read("Family.dat"));
    // Family.ge6 did not exist before this save, so there was no old file to keep.
    EXPECT_FALSE(fs::exists(folder.File("Family.BAK")));
}

TEST_F(DatabaseTest, LoadingAndWritingKeepTheValidationOffTheLists) {
    SaveSample("Family.ge6");
    Database db;
    db.CurrentFileName = folder.File("Family.ge6");
    // Drops what SaveSample logged, so that the first entry belongs to the opening.
    validation.calls.clear();
    OpenDatabase(db);
    ASSERT_FALSE(validation.calls.empty());
    // Checks the outermost calls and leaves open how many pairs lie between them: validation is
    // stopped before the work begins and running again at its end.
    EXPECT_EQ(validation.calls.front(), "stop");
    EXPECT_EQ(validation.calls.back(), "start");

    validation.calls.clear();
    SaveDatabase(db);
    ASSERT_FALSE(validation.calls.empty());
    EXPECT_EQ(validation.calls.front(), "stop");
    EXPECT_EQ(validation.calls.back(), "start");
}

TEST_F(DatabaseTest, AutomaticDatabaseOpensQuietlyOrNotAtAll) {
    SaveSample("Auto.ge6");
    SetProgramDir(folder.Dir());
    Profile().SetRecentDatabase(1, "recent");

    Database db;
    Profile().SetAutoOpenName("Auto.ge6");  // no folder: the program folder's
    OpenAutoDatabase(db);
    EXPECT_EQ(db.CurrentFileName, folder.File("Auto.ge6"));
    EXPECT_TRUE(db.HasFileName);
    EXPECT_EQ(db.PersonsInUse(), 4);
    EXPECT_EQ(Profile().RecentDatabase(1), "recent");

    // The database opened above is still loaded, so this also shows that a missing automatic file
    // replaces it with an empty one, without a message.
    Profile().SetAutoOpenName(folder.File("Missing.ge6"));
    OpenAutoDatabase(db);
    EXPECT_EQ(db.CurrentFileName, "NONAME.GEN");
    EXPECT_FALSE(db.HasFileName);
    EXPECT_EQ(db.Persons.Count(), 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Profile().RecentDatabase(1), "recent");
}

// The name is cut at its first dot, so Family.old.ge6 gives Family. Dots in the folders before it,
// as in .local or data.d, must not count, or the path would be cut there.
TEST_F(DatabaseTest, FoldersAreNamedAfterTheFileNameNotTheWholePath) {
    const struct {
        std::string file, pictures, web;
    } cases[] = {
        {"/home/ann/.local/Family.ge6", "/home/ann/.local/Family/", "/home/ann/.local/Family.web/"},
        {"/data/Family.old.ge6", "/data/Family/", "/data/Family.web/"},
        {"/data.d/Family", "/data.d/Family/", "/data.d/Family.web/"},
        {"NONAME.GEN", "NONAME/", "NONAME.web/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PictureDirOf(c.file), c.pictures) << c.file;
        EXPECT_EQ(WebDirOf(c.file), c.web) << c.file;
    }
}

TEST_F(DatabaseTest, NewDatabaseDropsEverything) {
    Database db;
    BuildSample(db);
    db.CurrentFileName = folder.File("Family.ge6");
    db.HasFileName = true;
    db.CurrentPerson = 2;

    NewDatabase(db);

    EXPECT_EQ(db.Persons.Count(), 0);
    EXPECT_EQ(db.Families.Count(), 0);
    EXPECT_EQ(db.Shared.Count(), 0);
    EXPECT_EQ(db.Index.Count(), 0);
    EXPECT_EQ(db.Note.Length(), 0);
    EXPECT_EQ(db.Header.Title(), "");
    EXPECT_EQ(db.Header.NoteLength(), 0);
    // The captions are not left empty like the title: they are filled from the language texts,
    // here number 59 from SetUp.
    EXPECT_EQ(db.Header.Caption(1), "Religion");
    EXPECT_EQ(db.CurrentFileName, "NONAME.GEN");
    EXPECT_FALSE(db.HasFileName);
    EXPECT_FALSE(db.Modified);
    EXPECT_EQ(db.CurrentPerson, 0);
}

// The result tells the caller whether it may go on: Cancel means stop, and it also stands for a
// failed save, so unsaved work is not dropped. A successful save without a question gives No, just
// as an unchanged database does.
TEST_F(DatabaseTest, AskSaveChangesSavesWhenToldAndNeverLetsAFailedSaveThrough) {
    const struct {
        const char* what;
        bool modified, alwaysSave, writable;
        Answer userAnswer;
        Answer expected;
        int questions;
        bool saved;
    } cases[] = {
        {"unchanged", false, false, true, Answer::Yes, Answer::No, 0, false},
        {"always save", true, true, true, Answer::Cancel, Answer::No, 0, true},
        {"user says yes", true, false, true, Answer::Yes, Answer::Yes, 1, true},
        {"user says no", true, false, true, Answer::No, Answer::No, 1, false},
        {"user cancels", true, false, true, Answer::Cancel, Answer::Cancel, 1, false},
        {"yes but the save fails", true, false, false, Answer::Yes, Answer::Cancel, 1, false},
        {"always save but the save fails", true, true, false, Answer::Yes, Answer::Cancel, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = folder.File(std::string(c.what) + ".ge6");
        // A folder under the temporary name makes the save fail. The case's text is part of the
        // file name, so an obstacle or a saved file of one case does not affect the next.
        if (!c.writable) fs::create_directory(folder.File(std::string(c.what) + ".TMP"));
        Database db;
        BuildSample(db);
        db.CurrentFileName = name;
        db.HasFileName = true;
        db.Modified = c.modified;
        Profile().SetOptionFlag(2, c.alwaysSave);
        ui.saveAnswer = c.userAnswer;
        ui.saveQuestions = 0;

        EXPECT_EQ(AskSaveChanges(db), c.expected);

        EXPECT_EQ(ui.saveQuestions, c.questions);
        EXPECT_EQ(fs::exists(name), c.saved);
        // The flag survives only unsaved changes: "yes but the save fails" keeps it, "user says
        // yes" clears it.
        EXPECT_EQ(db.Modified, c.modified && !c.saved);
    }
}

TEST_F(DatabaseTest, AskSaveChangesUsesSaveAsForADatabaseWithoutName) {
    Database db;
    BuildSample(db);
    ui.saveAnswer = Answer::Yes;
    ui.saveFileName = folder.File("Named.ge6");
    EXPECT_EQ(AskSaveChanges(db), Answer::Yes);
    EXPECT_TRUE(fs::exists(folder.File("Named.ge6")));
    EXPECT_EQ(db.CurrentFileName, folder.File("Named.ge6"));
}

// With the setting at 3 the first two calls only raise the counter to 1 and 2; the third saves,
// keeps the former file as the backup and sets the counter back to 0.
TEST_F(DatabaseTest, EveryThirdStoredPersonSavesWhenTheProfileSaysThree) {
    Profile().SetSettingWord(6, 3);
    Database db;
    BuildSample(db);
    ASSERT_TRUE(SaveDatabaseAs(db, folder.File("Auto.ge6")));
    const std::string before = folder.Read("Auto.ge6");
    db.Header.SetTitle("Edited");
    db.Modified = true;

    CountStoredPerson(db);
    CountStoredPerson(db);
    EXPECT_EQ(folder.Read("Auto.ge6"), before);
    EXPECT_EQ(db.SaveCounter, 2);

    CountStoredPerson(db);
    EXPECT_NE(folder.Read("Auto.ge6"), before);
    EXPECT_EQ(folder.Read("Auto.BAK"), before);
    EXPECT_EQ(db.SaveCounter, 0);
    EXPECT_FALSE(db.Modified);
}

TEST_F(DatabaseTest, AutomaticSaveWaitsForSoundLists) {
    Profile().SetSettingWord(6, 1);
    Database db;
    BuildSample(db);
    ASSERT_TRUE(SaveDatabaseAs(db, folder.File("Auto.ge6")));
    const std::string before = folder.Read("Auto.ge6");
    // Person 1 now claims the number 9, which does not match its slot. With the setting at 1 this
    // very call would save, so the unchanged file shows that the lists are checked first and that
    // a fault holds the save back.
    db.Person(1)->SetInt(kPersonID, 9);
    db.Modified = true;

    CountStoredPerson(db);

    EXPECT_EQ(folder.Read("Auto.ge6"), before);
    EXPECT_TRUE(db.Modified);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"1 - 6"});
}

}  // namespace
}  // namespace kinreed
