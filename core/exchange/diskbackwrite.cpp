#include "exchange/diskbackwrite.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "data/bytestream.h"
#include "data/database.h"
#include "data/recordstream.h"
#include "data/wholefile.h"
#include "exchange/diskbackstream.h"

namespace kinreed {

namespace {

constexpr uint64_t kMediumMargin = 2000;

// "Family.3" and the like: what earlier backups left on a medium.
bool IsBackupFile(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension.size() > 1 &&
           std::all_of(extension.begin() + 1, extension.end(), [](unsigned char c) { return std::isdigit(c); });
}

void DeleteEarlierBackups(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code fileError;
        if (entry.is_regular_file(fileError) && IsBackupFile(entry.path())) std::filesystem::remove(entry.path(), fileError);
    }
}

// The medium being filled: its file is kept whole in memory and written, checked, when the medium is done.
class MediumWriter {
public:
    MediumWriter(BackupMedia& media, std::string setName, bool deleteOld, BackupOutcome& outcome)
        : media_(media), setName_(std::move(setName)), deleteOld_(deleteOld), outcome_(outcome) {}

    bool Open(int medium) {
        const std::optional<std::string> folder = media_.Insert(medium, false);
        if (!folder) return Stop("the backup was stopped before medium " + std::to_string(medium));
        std::error_code ec;
        std::filesystem::create_directories(*folder, ec);
        if (deleteOld_) DeleteEarlierBackups(*folder);
        medium_ = medium;
        path_ = BackupFilePath(*folder, setName_, medium);
        // The file of an earlier backup under the same name is replaced, so its room counts as free.
        const uint64_t replaced = std::filesystem::file_size(path_, ec);
        free_ = media_.FreeBytes(*folder) + (ec ? 0 : replaced);
        bytes_.clear();
        records_ = 0;
        return true;
    }

    // The stream's start on the first medium: no record is placed before it.
    bool PutLead(std::string_view lead) {
        if (lead.size() > free_) return Stop("medium 1 has no room for the start of the backup");
        Append(lead);
        return true;
    }

    // A record whole on this medium or, when the margin is not left, on the next one.
    bool PutRecord(std::string_view record) {
        if (records_ > 0 && free_ < record.size() + kMediumMargin) {
            if (!Close() || !Open(medium_ + 1)) return false;
        }
        if (record.size() > free_)
            return Stop("a record of " + std::to_string(record.size()) + " bytes does not fit on an empty medium " +
                        std::to_string(medium_));
        Append(record);
        ++records_;
        return true;
    }

    bool Close() {
        if (!WriteFileDurably(path_, bytes_)) return Stop("\"" + path_ + "\" could not be written completely");
        outcome_.files.push_back(path_);
        return true;
    }

private:
    void Append(std::string_view bytes) {
        bytes_.append(bytes);
        free_ -= bytes.size();
    }
    bool Stop(const std::string& problem) {
        outcome_.problem = problem;
        return false;
    }

    BackupMedia& media_;
    std::string setName_;
    bool deleteOld_;
    BackupOutcome& outcome_;
    int medium_ = 0;
    std::string path_;
    uint64_t free_ = 0;
    std::string bytes_;
    int64_t records_ = 0;
};

// Each list's records, its header written with the first of them.
template <class Records, class Header, class Write>
bool PutList(MediumWriter& medium, BackupList list, const Records& records, int32_t count, Header header, Write write,
             const BackupProgress& progress) {
    ByteWriter unit;
    header(unit);
    if (count == 0) return medium.PutRecord(unit.Data());
    for (int32_t i = 0; i < count; ++i) {
        write(unit, records(i));
        if (!medium.PutRecord(unit.Data())) return false;
        unit.Data().clear();
        if (progress) progress(list, i + 1, count);
    }
    return true;
}

}  // namespace

BackupOutcome WriteBackupSet(Database& db, BackupMedia& media, bool deleteOld, const BackupProgress& progress) {
    BackupOutcome outcome;
    // The file image gives the header as a save would write it; only its start is taken.
    std::string lead = WriteDatabaseBytes(db);
    lead.resize(2 + DatabaseHeader::kSize + db.Header.NoteLength());

    MediumWriter medium(media, BackupSetName(db.CurrentFileName), deleteOld, outcome);
    if (!medium.Open(1) || !medium.PutLead(lead)) return outcome;
    lead = {};

    const int32_t persons = db.Persons.Count();
    const int32_t families = db.Families.Count();
    const int32_t shared = db.Shared.Count();
    const bool written =
        PutList(
            medium, kBackupPersons, [&](int32_t i) -> const tperson& { return *db.Person(i + 1); }, persons,
            [&](ByteWriter& out) { WriteBackupListHeader(out, kBackupPersonList, persons); }, WritePerson, progress) &&
        PutList(
            medium, kBackupFamilies, [&](int32_t i) -> const tfamily& { return *db.Family(i + 1); }, families,
            [&](ByteWriter& out) { WriteBackupListHeader(out, kBackupFamilyList, families); }, WriteFamily, progress) &&
        PutList(
            medium, kBackupShared, [&](int32_t i) -> const tcomdat& { return *db.Shared.SharedAt(i + 1); }, shared,
            [&](ByteWriter& out) { out.Int32(shared); }, WriteShared, progress);
    if (!written || !medium.Close()) return outcome;
    outcome.done = true;
    return outcome;
}

}  // namespace kinreed
