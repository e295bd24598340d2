#pragma once
// The record of an installation, kept in its destination: every file it wrote, every
// folder it made and its changes to the user's settings, so that the uninstaller
// removes exactly those and nothing of the user's.
#include <filesystem>
#include <string>
#include <vector>

#include "installfiles.h"

namespace kinreed::setup {

constexpr const char* kManifestName = "kinreed-install.manifest";

// An earlier manifest of the same destination is merged in, so a second installation
// over the first still uninstalls both.
bool WriteManifest(const std::filesystem::path& destination, const InstallLog& log);
bool ReadManifest(const std::filesystem::path& destination, InstallLog& log);

// A summary of a folder's files (names, sizes, times): equal stamps mean nothing changed.
std::string FolderStamp(const std::filesystem::path& folder);

struct UninstallOutcome {
    int removed = 0;
    std::vector<std::string> kept;  // what stays because the user changed or added it
};
// Removes what the manifest of `destination` names, then the manifest, then the folders
// the installation made when they are empty.
UninstallOutcome Uninstall(const std::filesystem::path& destination);

}  // namespace kinreed::setup
