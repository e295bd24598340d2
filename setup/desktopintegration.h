#pragma once
// The platform's form of a program group and a file association: a desktop entry with
// the program's icon in the user's applications, a MIME type "Kinreed data" for .ge6
// files with its icon, and that entry made the default program for the type.
#include <filesystem>
#include <string>

#include "installfiles.h"
#include "userplaces.h"

namespace kinreed::setup {

constexpr const char* kMimeType = "application/x-kinreed";
constexpr const char* kDesktopFileName = "kinreed.desktop";

// The desktop entry that starts `program` on a file.
std::string DesktopEntry(const std::filesystem::path& program);
std::string MimeTypeDefinition();

// Desktop entry, icons, MIME type and default program, each recorded in the log.
void IntegrateWithDesktop(const std::filesystem::path& destination, const std::filesystem::path& icon,
                          const UserPlaces& places, InstallLog& log);

// Adds "type=kinreed.desktop;" to the default programs; `created` tells whether the file was made.
bool AddDefaultProgram(const std::filesystem::path& mimeApps, bool& created);
// Takes the line out again; a file that the installation made and that holds nothing else goes.
void RemoveDefaultProgram(const std::filesystem::path& mimeApps, bool created);

// Rebuilds the user's MIME database when the system's tool is there.
void RefreshMimeDatabase(const std::filesystem::path& mimeFolder);

}  // namespace kinreed::setup
