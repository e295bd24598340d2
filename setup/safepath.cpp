/*
 * Judges paths in two ways: by their text alone, and by the symbolic links found on disk.
 * RelativeScriptPath and IsWithin never touch the file system, while FreeOfLinks asks it about the
 * base and then each longer path.
 */
#include "safepath.h"

#include <algorithm>
#include <system_error>

namespace kinreed::setup {

std::optional<std::filesystem::path> RelativeScriptPath(const std::string& argument) {
    std::string text = argument;
    std::replace(text.begin(), text.end(), '\\', '/');
    const std::filesystem::path path(text);
    // "C:" or "/" at the start names a place of its own.
    if (path.is_absolute() || path.has_root_path() || (text.size() > 1 && text[1] == ':')) return std::nullopt;
    // Whole parts are compared, so "a/../b" is refused while a name such as "a..b" passes.
    for (const auto& part : path)
        if (part == "..") return std::nullopt;
    return path;
}

bool FreeOfLinks(const std::filesystem::path& base, const std::filesystem::path& relative) {
    std::filesystem::path at = base;
    std::error_code ec;
    if (std::filesystem::is_symlink(at, ec)) return false;
    for (const auto& part : relative) {
        // Empty and "." parts name no new place, so there is nothing to look up.
        if (part.empty() || part == ".") continue;
        at /= part;
        if (std::filesystem::is_symlink(at, ec)) return false;
    }
    return true;
}

bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    const std::filesystem::path a = inner.lexically_normal(), b = outer.lexically_normal();
    auto ai = a.begin();
    for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
        if (bi->empty() && std::next(bi) == b.end()) break;  // trailing separator of the outer path
        if (ai == a.end() || *ai != *bi) return false;
    }
    return true;
}

}  // namespace kinreed::setup
