#pragma once
// Paths named by installation scripts: relative to the folder they belong to, without
// "..", and never through a symbolic link, so that no script line reaches outside.
#include <filesystem>
#include <optional>
#include <string>

namespace kinreed::setup {

// The argument as a relative path ("\" read as "/"); nothing when it is absolute or climbs
// with "..". An empty argument is the empty path.
std::optional<std::filesystem::path> RelativeScriptPath(const std::string& argument);

// Whether `base` / `relative` passes through no symbolic link (the parts that exist).
bool FreeOfLinks(const std::filesystem::path& base, const std::filesystem::path& relative);

// Whether `inner` (an absolute, normal path) is `outer` or lies below it.
bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer);

}  // namespace kinreed::setup
