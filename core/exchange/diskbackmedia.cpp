/*
 * Names the files of a backup set and finds the folder of each medium, either by prompting for a
 * disk or by counting through subfolders. A caller asks Insert for a folder, then builds the file
 * path from it.
 */
#include "exchange/diskbackmedia.h"

#include <filesystem>
#include <system_error>

namespace kinreed {

namespace {

constexpr size_t kMaxSetNameLength = 30;

std::string WithSeparator(const std::string& folder) {
    // An empty folder stays empty, since a separator would turn a relative path into one from the
    // root.
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + '/';
}

}  // namespace

std::string BackupSetName(const std::string& databaseFileName) {
    return std::filesystem::path(databaseFileName).stem().string().substr(0, kMaxSetNameLength);
}

std::string BackupFilePath(const std::string& folder, const std::string& setName, int medium) {
    return WithSeparator(folder) + setName + "." + std::to_string(medium);
}

uint64_t BackupMedia::FreeBytes(const std::string& folder) const {
    // With an error code the query does not throw; a folder that cannot be queried counts as
    // having no room.
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(folder, ec);
    return ec ? 0 : space.available;
}

std::optional<std::string> SwappedDisks::Insert(int medium, bool again) {
    // Medium 1 passes without a prompt on the first try unless askForFirst_ is set.
    const bool ask = again || medium > 1 || askForFirst_;
    if (ask && !prompt_(medium)) return std::nullopt;
    return folder_;
}

std::optional<std::string> FolderMedia::Insert(int medium, bool again) {
    // Giving up here ends the retry loop of a reader that would otherwise ask for the same absent
    // file forever.
    if (again) return std::nullopt;
    if (medium == 1) return folder_;
    return WithSeparator(folder_) + std::to_string(medium);
}

uint64_t FolderMedia::FreeBytes(const std::string& folder) const {
    return capacity_ > 0 ? capacity_ : BackupMedia::FreeBytes(folder);
}

}  // namespace kinreed
