#pragma once
// The tree window's status line: who a box shows, with the parents.
#include <string>

namespace kinreed {

class Database;
class tperson;

// Full name, then father and mother (language texts 171 and 172) where they exist.
std::string TreeStatusLine(const Database& db, const tperson& person);

}  // namespace kinreed
