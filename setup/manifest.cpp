/*
 * Keeps the record of an installation in a text file in the destination and undoes the
 * installation from it. The file holds a heading and then lines of kind, tab and value;
 * ReadManifest and WriteManifest share the kinds, so a new one has to be added to both.
 * WriteManifest joins the new log with the record already there, so repeated installations add up.
 * Uninstall works through the record and leaves the folders to the end, since they are removed
 * when empty.
 */
#include "manifest.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <system_error>

#include "desktopintegration.h"

namespace kinreed::setup {

namespace {

// Compared whole with the first line; a file with another heading counts as no manifest.
constexpr const char* kHeading = "kinreed-manifest 1";

// An entry keeps its first position, which leaves the folders outermost first for Uninstall.
void AddOnce(std::vector<std::filesystem::path>& list, const std::filesystem::path& path) {
    if (std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
}

}  // namespace

bool ReadManifest(const std::filesystem::path& destination, InstallLog& log) {
    std::ifstream in(destination / kManifestName);
    std::string line;
    if (!in || !std::getline(in, line) || line != kHeading) return false;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        // The split is at the first tab, so later tabs stay in the value. Lines without a tab are
        // passed over, as are unknown kinds.
        if (tab == std::string::npos) continue;
        const std::string kind = line.substr(0, tab), value = line.substr(tab + 1);
        if (kind == "file") AddOnce(log.files, value);
        if (kind == "folder") AddOnce(log.folders, value);
        if (kind == "defaults") log.defaults = value;
        if (kind == "defaults-created") log.defaultsCreated = value == "1";
        if (kind == "mime") log.mimeFolder = value;
        if (kind == "pictures") log.pictureFolder = value;
        if (kind == "picture-stamp") log.pictureStamp = value;
    }
    return true;
}

bool WriteManifest(const std::filesystem::path& destination, const InstallLog& log) {
    InstallLog all;
    ReadManifest(destination, all);
    for (const auto& file : log.files) AddOnce(all.files, file);
    for (const auto& folder : log.folders) AddOnce(all.folders, folder);
    if (!log.defaults.empty()) all.defaults = log.defaults;
    // Once true it stays true: a later installation that finds the file already there must not
    // erase that an earlier one made it.
    all.defaultsCreated = all.defaultsCreated || log.defaultsCreated;
    if (!log.mimeFolder.empty()) all.mimeFolder = log.mimeFolder;
    if (!log.pictureFolder.empty()) {
        all.pictureFolder = log.pictureFolder;
        all.pictureStamp = log.pictureStamp;
    }
    std::ostringstream out;
    out << kHeading << '\n';
    for (const auto& file : all.files) out << "file\t" << file.string() << '\n';
    for (const auto& folder : all.folders) out << "folder\t" << folder.string() << '\n';
    // The flag is written as 0 or 1, and ReadManifest takes "1" as true.
    if (!all.defaults.empty()) out << "defaults\t" << all.defaults.string() << "\ndefaults-created\t" << all.defaultsCreated << '\n';
    if (!all.mimeFolder.empty()) out << "mime\t" << all.mimeFolder.string() << '\n';
    if (!all.pictureFolder.empty())
        out << "pictures\t" << all.pictureFolder.string() << "\npicture-stamp\t" << all.pictureStamp << '\n';
    const std::filesystem::path temporary = destination / (std::string(kManifestName) + ".new");
    {
        // Written beside the old manifest and closed at the end of this block, before the rename
        // replaces the old one. A write that fails here leaves the old record as it was.
        std::ofstream file(temporary, std::ios::trunc);
        file << out.str();
        if (!file) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, destination / kManifestName, ec);
    return !ec;
}

std::string FolderStamp(const std::filesystem::path& folder) {
    // A map, because the walk has no fixed order and the stamp must not depend on it. An entry
    // reads like "a.jpg=1200:55;", size and time; the bytes are not read, so a new time alone
    // changes the stamp.
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec)) {
        std::error_code fileError;
        const auto size = it->is_regular_file(fileError) ? it->file_size(fileError) : 0;
        const auto time = it->last_write_time(fileError).time_since_epoch().count();
        entries[it->path().lexically_relative(folder).string()] = std::to_string(size) + ":" + std::to_string(time);
    }
    std::string stamp;
    for (const auto& [name, data] : entries) stamp += name + "=" + data + ";";
    return std::to_string(std::hash<std::string>{}(stamp));
}

UninstallOutcome Uninstall(const std::filesystem::path& destination) {
    UninstallOutcome outcome;
    InstallLog log;
    if (!ReadManifest(destination, log)) return outcome;
    std::error_code ec;
    for (const auto& file : log.files) {
        // Only what is still a plain file; a link put there since is not followed.
        if (std::filesystem::is_symlink(file, ec) || !std::filesystem::is_regular_file(file, ec)) continue;
        if (std::filesystem::remove(file, ec)) ++outcome.removed;
    }
    if (!log.defaults.empty()) RemoveDefaultProgram(log.defaults, log.defaultsCreated);
    if (!log.mimeFolder.empty()) {
        // The recorded files are gone by now, so an empty packages folder means no other type is
        // left. A MIME folder the installation did not make is refreshed and stays.
        const bool madeMime = std::find(log.folders.begin(), log.folders.end(), log.mimeFolder) != log.folders.end();
        if (madeMime && std::filesystem::is_empty(log.mimeFolder / "packages", ec)) {
            // Everything left is what the MIME tool generated from our type alone.
            std::filesystem::remove_all(log.mimeFolder, ec);
        } else {
            RefreshMimeDatabase(log.mimeFolder);
        }
    }
    if (!log.pictureFolder.empty()) {
        // An equal stamp means the pictures are as the installation left them; otherwise the
        // folder stays and is reported in kept.
        if (FolderStamp(log.pictureFolder) == log.pictureStamp)
            std::filesystem::remove_all(log.pictureFolder, ec);
        else if (std::filesystem::exists(log.pictureFolder, ec))
            outcome.kept.push_back(log.pictureFolder.string());
    }
    // Goes before the folders, or the manifest itself would keep the destination from being empty.
    std::filesystem::remove(destination / kManifestName, ec);
    // Backwards, so inner folders go first: with K and K/data recorded, removing K/data is what
    // lets K become empty.
    for (auto folder = log.folders.rbegin(); folder != log.folders.rend(); ++folder) {
        if (!std::filesystem::exists(*folder, ec)) continue;
        if (std::filesystem::is_empty(*folder, ec))
            std::filesystem::remove(*folder, ec);
        else if (*folder == destination)
            outcome.kept.push_back(folder->string());
    }
    return outcome;
}

}  // namespace kinreed::setup
