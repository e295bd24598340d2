#pragma once
// Reads a database file for the commands that look at one.
#include <iosfwd>
#include <string>

namespace kinreed {
class Database;
}

namespace kinreed::cli {

// False after a message on `err` when the file cannot be read or is damaged.
bool LoadDatabaseFile(const std::string& path, Database& db, std::ostream& err);

}  // namespace kinreed::cli
