#pragma once
// Reading a backup set back. The whole set is read and checked before anything is
// replaced: the answer is the image of a database file, which the caller then loads.
// A set of the current version becomes a current database file; a set of an older
// version (or of the oldest format, without version word) is the older file it stands for.
#include <string>

#include "exchange/diskbackmedia.h"
#include "exchange/diskbackwrite.h"

namespace kinreed {

struct RestoreOutcome {
    bool done = false;
    std::string image;    // the database file, when done
    int media = 0;        // media read
    int32_t persons = 0;  // records of each list in the set
    int32_t families = 0;
    int32_t shared = 0;
    std::string problem;  // why the set was refused
};

// Reads the set `setName` starting from medium 1; `progress` as for the backup.
RestoreOutcome ReadBackupSet(BackupMedia& media, const std::string& setName, const BackupProgress& progress = {});

}  // namespace kinreed
