#pragma once
// Putting files in place for an installation, and remembering what was written so that
// the uninstaller removes exactly that. A user's own file already at the target (a
// database, a form, the settings) is kept; program files are replaced.
#include <filesystem>
#include <string>
#include <vector>

namespace kinreed::setup {

struct InstallLog {
    std::vector<std::filesystem::path> files;    // written, created or replaced
    std::vector<std::filesystem::path> folders;  // made by the installation, outermost first
    std::filesystem::path defaults;              // the default-programs file our line was added to
    bool defaultsCreated = false;                // ... which the installation made
    std::filesystem::path mimeFolder;            // the MIME database refreshed after our type
    std::filesystem::path pictureFolder;         // the picture library's folder, when the installation made it
    std::string pictureStamp;                    // its contents right after the installation
    std::vector<std::string> notes;              // lines refused, files kept or not copied
};

// The user's own kinds of file: databases, form templates and the settings profile.
bool IsUserFile(const std::filesystem::path& name);

// Makes the folder and its missing parents, recording each one made.
void MakeFolder(const std::filesystem::path& folder, InstallLog& log);

// Copies `source` to `target` through a temporary file beside it, keeping its permissions.
// A user file already at the target is kept; a link at the target is refused.
bool InstallFile(const std::filesystem::path& source, const std::filesystem::path& target, InstallLog& log);

// Writes a text file of the installation (desktop entry, MIME type) and records it.
bool InstallText(const std::filesystem::path& target, const std::string& text, InstallLog& log);

}  // namespace kinreed::setup
