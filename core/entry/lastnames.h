#pragma once
// The last names the database knows, offered by the person editor's last-name box.
#include <string>
#include <vector>

namespace kinreed {

class Database;

// The last names of the persons in use, each once (ignoring case), sorted ignoring case.
std::vector<std::string> KnownLastNames(const Database& db);

}  // namespace kinreed
