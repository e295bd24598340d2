#pragma once
// Writing the database as a backup set over as many media as it needs. The stream is the
// database file's with 8-byte list headers; every record lies whole on one medium, and a
// medium is changed only when its free space is less than the next record + 2000 bytes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/diskbackmedia.h"

namespace kinreed {

class Database;

enum BackupList { kBackupPersons = 0, kBackupFamilies = 1, kBackupShared = 2 };
// Records of one list done out of its total, after each record.
using BackupProgress = std::function<void(BackupList list, int64_t done, int64_t total)>;

struct BackupOutcome {
    bool done = false;
    std::vector<std::string> files;  // written completely, in medium order
    std::string problem;             // why it stopped, when not done
};

// With `deleteOld` the files of earlier backups (extension all digits) go from each medium first.
BackupOutcome WriteBackupSet(Database& db, BackupMedia& media, bool deleteOld, const BackupProgress& progress = {});

}  // namespace kinreed
