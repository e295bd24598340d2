#pragma once
// The picture library in the destination, loaded by name: operation 11 hands it a
// folder whose pictures it takes in.
#include <QString>
#include <filesystem>

class QWidget;

namespace kinreed::setup {

// False when the library or its entry is not there; what the library answers is not looked at.
bool ImportPictureFolder(const std::filesystem::path& destination, const std::filesystem::path& folder, QWidget* owner);

}  // namespace kinreed::setup
