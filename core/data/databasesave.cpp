// Saving the database: a complete temporary file first, so a failed save never costs data.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/profile.h"
#include "data/database.h"
#include "data/databasedetail.h"
#include "data/wholefile.h"

namespace kinreed {

using namespace detail;

namespace {

// The file name with its last three characters replaced: "Family.ge6" -> "Family.TMP".
std::string CompanionName(const std::string& fileName, const char* ending) {
    std::string name = fileName.substr(0, fileName.size() < 3 ? 0 : fileName.size() - 3) + ending;
    if (name == fileName) name += '~';  // a database whose own name ends in the companion's ending
    return name;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

void ReportWriteFailure(Database& db) {
    db.WriteOK = false;
    ShowNumberedError(kWriteFailedError, true);
}

// A second name for the file at `from`, or a complete copy where the file system has no links.
bool LinkOrCopy(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    const std::optional<std::string> bytes = ReadWholeFile(from);
    return bytes && WriteFileDurably(to, *bytes);
}

// The old target becomes the backup in one rename, so that the backup is at every moment
// either the complete old backup or the complete old target.
void KeepAsBackup(const std::string& target, const std::string& backup) {
    const std::string staging = backup + '~';
    std::error_code ec;
    std::filesystem::remove(staging, ec);
    if (!LinkOrCopy(target, staging)) return;
    std::filesystem::rename(staging, backup, ec);
    if (ec) std::filesystem::remove(staging, ec);
}

// Forces the renames in the folder to disk, so that a power cut cannot undo them.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Replaces `target` by the complete temporary file; the old target becomes `backup` when one is
// given. Each step is one link or rename, never a moment without the target: a save killed at any
// point leaves the complete old or the complete new file, and a backup that is complete too.
bool ReplaceWithTemporary(const std::string& temporary, const std::string& target, const std::string* backup) {
    // The backup is a courtesy: a save whose backup cannot be made still saves, as it always did.
    if (backup && Exists(target)) KeepAsBackup(target, *backup);
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    SyncFolderOf(target);
    return true;
}

bool SaveThroughTemporary(Database& db, const std::string& target, bool keepBackup) {
    const std::string temporary = CompanionName(target, "TMP");
    const std::string backup = CompanionName(target, "BAK");
    const std::string bytes = WriteDatabaseBytes(db);
    if (!WriteFileDurably(temporary, bytes) ||
        !ReplaceWithTemporary(temporary, target, keepBackup ? &backup : nullptr)) {
        ReportWriteFailure(db);
        return false;
    }
    db.WriteOK = true;
    db.Modified = false;
    db.SaveCounter = 0;
    return true;
}

bool SaveSomehow(Database& db) { return db.HasFileName ? SaveDatabase(db) : SaveDatabaseAs(db); }

}  // namespace

bool SaveDatabase(Database& db) {
    BusyCursor cursor;
    if (!db.HasFileName) {
        ShowNumberedError(kNoFileNameError, true);
        return false;
    }
    return SaveThroughTemporary(db, db.CurrentFileName, true);
}

bool SaveDatabaseAs(Database& db, const std::string& fileName) {
    std::string chosen = fileName.empty() ? UI().AskSaveFileName() : fileName;
    if (chosen.empty()) return false;
    chosen.resize(std::min(chosen.size(), kMaxFileNameLength));
    BusyCursor cursor;
    // No backup here, but still a temporary file: an existing file of that name survives a failure.
    if (!SaveThroughTemporary(db, chosen, false)) return false;
    db.CurrentFileName = chosen;
    db.HasFileName = true;
    db.PictureDir = PictureDirOf(chosen);
    db.WebDir = WebDirOf(chosen);
    return true;
}

Answer AskSaveChanges(Database& db) {
    if (!db.Modified) return Answer::No;
    // A save that fails answers Cancel, so that the caller does not throw the changes away.
    if (Profile().AlwaysSave()) return SaveSomehow(db) ? Answer::No : Answer::Cancel;
    const Answer answer = UI().AskSaveChanges();
    if (answer == Answer::Yes && !SaveSomehow(db)) return Answer::Cancel;
    return answer;
}

void CountStoredPerson(Database& db) {
    ++db.SaveCounter;
    const int every = Profile().AutoSaveCount();
    if (every != 0 && every == db.SaveCounter && CheckListIntegrity(db)) SaveDatabase(db);
}

}  // namespace kinreed
