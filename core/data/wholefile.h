#pragma once
// Whole-file reading and writing for the database file and its companions.
#include <optional>
#include <string>
#include <string_view>

namespace kinreed {

// The bytes of a regular file; nothing when it cannot be opened or read completely.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Creates (or replaces) the file with exactly these bytes and forces them to disk.
// On any failure the partly written file is removed and the answer is false.
bool WriteFileDurably(const std::string& path, std::string_view bytes);

}  // namespace kinreed
