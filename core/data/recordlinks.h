#pragma once
// The links between the records of a database just read: a file may name a record that it does
// not hold, and every later step would follow such a link past its list.
#include <optional>
#include <string>

namespace kinreed {

class Database;

// The first link of a record in use that leads outside the lists, described for the user;
// nothing when every link resolves.
std::optional<std::string> FindBrokenLink(const Database& db);

}  // namespace kinreed
