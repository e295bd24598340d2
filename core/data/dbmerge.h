#pragma once
// Database merge: every person, family and shared record of a second database file added
// after those of the open one. The added persons and families are renumbered to follow the
// existing ones; a shared record that the open database already holds (same kind, title and
// text) is cited there instead of being added twice. Persons present in both are left for
// the person comparison to find.
#include <cstdint>
#include <string>

namespace kinreed {

class Database;

struct DatabaseMergeResult {
    // CannotOpen (language text 20) and Damaged (language text 1801) leave the open database as it was.
    enum class Status { Merged, CannotOpen, Damaged };

    Status status = Status::Merged;
    int32_t persons = 0;        // persons in use added
    int32_t families = 0;       // families in use added
    int32_t shared = 0;         // shared records in use added
    int32_t sharedMatched = 0;  // shared records found in the open database already
    int droppedPictures = 0;    // pictures an older file kept inside itself
    std::string problem;        // what is wrong with a damaged file
};

// Adds the records of the file at `path`.
DatabaseMergeResult MergeDatabaseFile(Database& db, const std::string& path);
// Adds the records of a database file image.
DatabaseMergeResult MergeDatabaseBytes(Database& db, const std::string& bytes);

}  // namespace kinreed
