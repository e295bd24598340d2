#pragma once
#include <string>

namespace kinreed {

// Folder of the program with its trailing separator: language files, help and
// the shipped profile live there.
const std::string& ProgramDir();
void SetProgramDir(const std::string& dir);

// The platform's path separator.
constexpr char PathSeparator = '/';

}  // namespace kinreed
