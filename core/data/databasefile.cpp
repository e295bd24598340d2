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
#include "data/oldconversion.h"
#include "data/oldrecordstream.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "data/recordlinks.h"
#include "data/recordstream.h"
#include "data/sharedusers.h"
#include "data/wholefile.h"

namespace kinreed {

using namespace detail;

namespace {

constexpr uint16_t kHighestDateFormat = 9;
constexpr int kAutoOpenOption = 3;

// What a file of an older version leaves to do once its lists are read.
struct OldFileImage {
    OldLayout Layout;
    EmbeddedPictures Pictures;
};

void ReadHeaderAndNote(ByteReader& in, Database& db) {
    const std::string header = in.Bytes(DatabaseHeader::kSize);
    std::copy(header.begin(), header.end(), db.Header.Bytes().begin());
    if (db.Header.DateFormat() > kHighestDateFormat)
        in.Fail("impossible date format " + std::to_string(db.Header.DateFormat()));
    db.Note.SetRaw(in.Bytes(db.Header.NoteLength()));
}

// A record's number is its place in its list, which is what every link uses. A file whose records
// say otherwise was damaged elsewhere; a number taken from it would reach another record or a place
// past the list, so the place wins. False when every number already agreed.
template <class List>
bool NumberRecordsByPlace(List& list, int idField) {
    bool renumbered = false;
    int32_t place = 0;
    for (auto& record : list) {
        ++place;
        if (!record || record->Ints[idField] == 0 || record->Ints[idField] == place) continue;
        record->Ints[idField] = place;
        renumbered = true;
    }
    return renumbered;
}

// Version word, header, note and the lists; throws CorruptData on anything that does not fit.
// An older file is converted while it is read; nothing is returned for a current one.
std::optional<OldFileImage> ReadDatabaseImage(Database& db, const std::string& bytes) {
    ByteReader in(bytes);
    const std::optional<OldLayout> old = OldLayoutOf(in.UInt16());
    if (!old) {
        ReadHeaderAndNote(in, db);
        ReadPersonList(in, db.Persons);
        ReadFamilyList(in, db.Families);
        ReadSharedList(in, db.Shared);
        return std::nullopt;
    }
    if (*old == OldLayout::Oldest) {
        // No version word and no header: the lists start the file.
        in.Seek(0);
        ResetDatabaseHeader(db);
    } else {
        ReadHeaderAndNote(in, db);
    }
    // The file has no shared records, so none of their serials has been given yet.
    for (uint16_t kind : {kPlace, kSource, kNote}) db.Header.SetSerial(kind, 0);
    return OldFileImage{*old, ReadOldLists(in, *old, db.Persons, db.Families, db.Shared)};
}

struct ReadImage {
    std::optional<OldFileImage> old;  // what an older version leaves to do
    bool renumbered = false;          // some record carried a number other than its place
};

// The file's records in `db`, numbered by place. Nothing, with `problem` told and the database
// empty under a fresh header, when the bytes do not fit, or when `linksMustResolve` and a link of
// a record leads outside the lists.
std::optional<ReadImage> ReadRecords(Database& db, const std::string& bytes, bool linksMustResolve,
                                     std::string* problem) {
    db.FreeAll();
    ReadImage image;
    std::optional<std::string> refused;
    try {
        image.old = ReadDatabaseImage(db, bytes);
        image.renumbered = NumberRecordsByPlace(db.Persons, kPersonID) | NumberRecordsByPlace(db.Families, kFamilyID);
        if (linksMustResolve) refused = FindBrokenLink(db);
    } catch (const CorruptData& e) {
        refused = e.what();
    }
    if (!refused) return image;
    if (problem) *problem = *refused;
    db.FreeAll();
    ResetDatabaseHeader(db);
    return std::nullopt;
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

// Asks to be saved in the current format; pictures kept inside the file go to the picture library.
void ConvertOldFile(Database& db, const OldFileImage& image) {
    db.Modified = true;
    if (image.Layout == OldLayout::Version5555) return;
    UI().ConvertOldDatabase(db.CurrentFileName, WithCurrentExtension(db.CurrentFileName),
                            [&](const PictureConverter& convert) { return ConvertOldRecords(db, image.Pictures, convert); });
    // Opened automatically, the old file would be converted again at every start.
    Profile().SetOptionFlag(kAutoOpenOption, false);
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
    const std::optional<ReadImage> image = ReadRecords(db, bytes, true, problem);
    if (!image) {
        db.Shared.RebuildTitleLists();
        return LoadResult::Damaged;
    }
    const std::optional<OldFileImage>& old = image->old;
    // Dates are read in the format in which they were written.
    Profile().SetDateFormat(db.Header.DateFormat());
    if (old) ConvertOldFile(db, *old);
    db.Index.RebuildIndex(db, Profile().SortMode());
    db.Shared.RebuildTitleLists();
    RebuildUsers(db);
    RecountAdoptedChildren(db);
    RefreshFieldSymbols(Profile());
    db.CurrentGridRow = db.Header.GridRow();
    RebuildTodayText();
    if (image->renumbered) db.Modified = true;  // saved with the numbers its links mean
    return LoadResult::Loaded;
}

LoadResult ReadDatabaseRecords(Database& db, const std::string& bytes, int* droppedPictures, std::string* problem) {
    const std::optional<ReadImage> image = ReadRecords(db, bytes, false, problem);
    if (!image) return LoadResult::Damaged;
    int dropped = 0;
    if (image->old && image->old->Layout != OldLayout::Version5555)
        dropped = ConvertOldRecords(db, image->old->Pictures, {});
    if (droppedPictures) *droppedPictures = dropped;
    return LoadResult::Loaded;
}

std::string WriteDatabaseBytes(Database& db) {
    BusyMessage busy(1178);
    ValidationPause pause;
    db.Header.SetGridRow(static_cast<uint16_t>(db.CurrentGridRow));
    // The file is written in the current format whatever it was read from.
    db.Header.SetVersion(DatabaseHeader::kVersion);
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
