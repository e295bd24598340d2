#pragma once
// A person as the comparison window shows it in one of its two panels: lines of label
// and values, each only when its data exists.
#include <string>
#include <vector>

namespace kinreed {

class Database;
class tperson;

// Each line: an indent (one blank, or three for a continued text line), a label, two blanks, a
// first value, two blanks and a second value, each part cut to 80 characters.
std::vector<std::string> PersonPanelLines(const Database& db, const tperson& person);

}  // namespace kinreed
