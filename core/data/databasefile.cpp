// Reading and opening the database file.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "app/profile.h"
#include "app/programdir.h"
#include "app/today.h"
#include "data/bytestream.h"
#include "data/database.h"
#include "data/databasedetail.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "data/recordstream.h"
#include "data/sharedusers.h"
#include "data/wholefile.h"

namespace kinreed {

using namespace detail;

namespace {

constexpr uint16_t kOlderVersion1 = 4444;
constexpr uint16_t kOlderVersion2 = 5555;
constexpr uint16_t kHighestDateFormat = 9;

// Version word, header, note and the three lists; throws CorruptData on anything that does not fit.
void ReadDatabaseImage(Database& db, const std::string& bytes) {
    ByteReader in(bytes);
    const uint16_t version = in.UInt16();
    if (version == kOlderVersion1 || version == kOlderVersion2)
        in.Fail("database version " + std::to_string(version) + " cannot be read yet");
    if (version != DatabaseHeader::kVersion) in.Fail("no version word (oldest format cannot be read yet)");

    const std::string header = in.Bytes(DatabaseHeader::kSize);
    std::copy(header.begin(), header.end(), db.Header.Bytes().begin());
    if (db.Header.DateFormat() > kHighestDateFormat)
        in.Fail("impossible date format " + std::to_string(db.Header.DateFormat()));
    db.Note.SetRaw(in.Bytes(db.Header.NoteLength()));

    ReadPersonList(in, db.Persons);
    ReadFamilyList(in, db.Families);
    ReadSharedList(in, db.Shared);
}

// Room for the whole file at once: growing a string of many megabytes step by step copies it over and over.
size_t EstimatedFileSize(const Database& db) {
    size_t size = 2 + DatabaseHeader::kSize + db.Note.Raw().size() + 3 * 4;
    for (const auto& person : db.Persons)
        if (person) size += static_cast<size_t>(StoredSize(*person));
    for (const auto& family : db.Families)
        if (family) size += static_cast<size_t>(StoredSize(*family));
    for (int32_t n = 1; n <= db.Shared.Count(); ++n) {
        const tcomdat& record = *db.Shared.SharedAt(n);
        size += 47 + record.Title().Raw().size() + record.LongText.Raw().size() + record.ChangeDate.Raw().size();
    }
    return size;
}

// A file of an older version is saved beside itself in the current format.
std::string WithCurrentExtension(const std::string& fileName) {
    return std::filesystem::path(fileName).replace_extension(".ge6").string();
}

// Loads CurrentFileName; on failure the database is left new and empty, the file untouched.
bool LoadCurrentFile(Database& db, bool reportMissingFile) {
    const std::optional<std::string> bytes = ReadWholeFile(db.CurrentFileName);
    if (!bytes) {
        NewDatabase(db);
        if (reportMissingFile) ShowNumberedError(kCannotOpenFileError, true);
        return false;
    }
    if (LoadDatabaseBytes(db, *bytes) != LoadResult::Loaded) {
        NewDatabase(db);
        ShowNumberedError(kDamagedFileError, true);
        return false;
    }
    db.CurrentFileName = WithCurrentExtension(db.CurrentFileName);
    return true;
}

// Entries 1..4 compared exactly; a new name goes first and the oldest entry drops out.
bool AddToRecentList(tprofile& profile, const std::string& fileName) {
    for (int entry = 1; entry <= 4; ++entry)
        if (profile.RecentDatabase(entry) == fileName) return false;
    for (int entry = 4; entry > 1; --entry) profile.SetRecentDatabase(entry, profile.RecentDatabase(entry - 1));
    profile.SetRecentDatabase(1, fileName);
    return true;
}

// Everything a named database starts with before its file is read.
void PrepareForFile(Database& db) {
    ResetDatabaseHeader(db);
    db.PictureDir = PictureDirOf(db.CurrentFileName);
    db.WebDir = WebDirOf(db.CurrentFileName);
    db.HasFileName = true;
    db.Modified = false;
    db.FreeAll();
}

}  // namespace

LoadResult LoadDatabaseBytes(Database& db, const std::string& bytes, std::string* problem) {
    BusyMessage busy(1177);
    ValidationPause pause;
    db.CurrentPerson = 0;
    db.FreeAll();
    try {
        ReadDatabaseImage(db, bytes);
    } catch (const CorruptData& e) {
        if (problem) *problem = e.what();
        db.FreeAll();
        ResetDatabaseHeader(db);
        db.Shared.RebuildTitleLists();
        return LoadResult::Damaged;
    }
    // Dates are read in the format in which they were written.
    Profile().SetDateFormat(db.Header.DateFormat());
    db.Index.RebuildIndex(db, Profile().SortMode());
    db.Shared.RebuildTitleLists();
    RebuildUsers(db);
    RecountAdoptedChildren(db);
    RefreshFieldSymbols(Profile());
    db.CurrentGridRow = db.Header.GridRow();
    RebuildTodayText();
    return LoadResult::Loaded;
}

std::string WriteDatabaseBytes(Database& db) {
    BusyMessage busy(1178);
    ValidationPause pause;
    db.Header.SetGridRow(static_cast<uint16_t>(db.CurrentGridRow));
    db.Header.SetDateFormat(static_cast<uint16_t>(Profile().DateFormat()));
    // The stored note length is a 16-bit word; a longer note is cut to what it can describe.
    const std::string_view note = std::string_view(db.Note.Raw()).substr(0, UINT16_MAX);
    db.Header.SetNoteLength(static_cast<uint16_t>(note.size()));

    ByteWriter out;
    out.Data().reserve(EstimatedFileSize(db));
    out.UInt16(DatabaseHeader::kVersion);
    const auto& header = db.Header.Bytes();
    out.Bytes(std::string_view(reinterpret_cast<const char*>(header.data()), header.size()));
    out.Bytes(note);
    WritePersonList(out, db.Persons);
    WriteFamilyList(out, db.Families);
    WriteSharedList(out, db.Shared);
    return std::move(out.Data());
}

bool OpenDatabase(Database& db) {
    ValidationPause pause;
    BusyCursor cursor;
    PrepareForFile(db);
    if (!LoadCurrentFile(db, true)) return false;
    return AddToRecentList(Profile(), db.CurrentFileName);
}

void OpenAutoDatabase(Database& db) {
    ValidationPause pause;
    std::string fileName = Profile().AutoOpenName().substr(0, kMaxFileNameLength);
    if (fileName.find(PathSeparator) == std::string::npos) fileName = ProgramDir() + fileName;
    db.CurrentFileName = fileName;
    PrepareForFile(db);
    LoadCurrentFile(db, false);
}

}  // namespace kinreed
