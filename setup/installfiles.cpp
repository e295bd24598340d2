/*
 * Puts single files in place and logs what was done. InstallFile and InstallText only supply a way
 * to write; PlaceFile runs it on a temporary file and renames that over the target. Files and
 * folders that were made go into the log's lists, refusals and failures into its notes.
 */
#include "installfiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <system_error>

namespace kinreed::setup {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A target written twice, for instance by two language packs, is listed once.
void Record(const std::filesystem::path& target, InstallLog& log) {
    if (std::find(log.files.begin(), log.files.end(), target) == log.files.end()) log.files.push_back(target);
}

// Either the whole new file replaces the old one or nothing changes.
bool PlaceFile(const std::filesystem::path& target, const std::function<bool(const std::filesystem::path&)>& write,
               InstallLog& log) {
    std::error_code ec;
    // Tested before the user-file rule, so a link is refused whatever its name.
    if (std::filesystem::is_symlink(target, ec)) {
        log.notes.push_back("refused to write through the link " + target.string());
        return false;
    }
    // Counts as success but is not recorded, so the log does not claim a file that was there
    // before. Where none exists yet, it is installed and recorded like any other.
    if (IsUserFile(target.filename()) && std::filesystem::exists(target, ec)) {
        log.notes.push_back("kept the user's " + target.string());
        return true;
    }
    MakeFolder(target.parent_path(), log);
    const std::filesystem::path temporary = target.string() + ".kinreed-new";
    if (!write(temporary)) {
        std::filesystem::remove(temporary, ec);
        log.notes.push_back("could not write " + target.string());
        return false;
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        log.notes.push_back("could not write " + target.string());
        return false;
    }
    // Reached only once the rename has succeeded.
    Record(target, log);
    return true;
}

}  // namespace

bool IsUserFile(const std::filesystem::path& name) {
    // Extensions match in any case, so "Smith.GE6" is a user file; the full name below must match
    // exactly.
    const std::string extension = Lower(name.extension().string());
    return extension == ".ge6" || extension == ".ge5" || extension == ".gen" || extension == ".krf" ||
           name.filename() == "KNRDPROF.632";
}

void MakeFolder(const std::filesystem::path& folder, InstallLog& log) {
    std::error_code ec;
    if (folder.empty() || std::filesystem::exists(folder, ec)) return;
    // Parents come first: with only /a present, /a/b/c logs /a/b and then /a/b/c.
    MakeFolder(folder.parent_path(), log);
    // True only for a folder made by this call, so one that already existed is not logged.
    if (std::filesystem::create_directory(folder, ec)) log.folders.push_back(folder);
}

bool InstallFile(const std::filesystem::path& source, const std::filesystem::path& target, InstallLog& log) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec) || std::filesystem::is_symlink(source, ec)) {
        log.notes.push_back("no file " + source.string());
        return false;
    }
    return PlaceFile(
        target,
        [&](const std::filesystem::path& temporary) {
            std::error_code copyError;
            // Overwriting lets the copy succeed over a temporary file left by an interrupted run.
            std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing, copyError);
            return !copyError;
        },
        log);
}

bool InstallText(const std::filesystem::path& target, const std::string& text, InstallLog& log) {
    return PlaceFile(
        target,
        [&](const std::filesystem::path& temporary) {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << text;
            // Closing flushes the buffer, so a full disk may show only now; the state is tested
            // afterwards.
            out.close();
            return static_cast<bool>(out);
        },
        log);
}

}  // namespace kinreed::setup
