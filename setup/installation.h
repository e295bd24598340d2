#pragma once
// One installation from the medium: the language packs, the two scripts, the picture
// folders handed to the picture library, the desktop entry and the file type, and the
// manifest that the uninstaller works from.
#include <filesystem>
#include <string>
#include <vector>

#include "installfiles.h"
#include "installscript.h"
#include "userplaces.h"

namespace kinreed::setup {

struct InstallRequest {
    std::filesystem::path installer;  // the medium's folder
    std::string destination;          // as typed; one trailing "/" is dropped
    int languageBase = 100;
    bool demo = true;
    std::vector<std::string> packs;  // ticked entries of the medium's "lang" folder
};

class InstallerHost : public ScriptHost {
public:
    // Operation 11 of the picture library in `destination` on `folder`; false when the library is not there.
    virtual bool ImportPictures(const std::filesystem::path& destination, const std::filesystem::path& folder) = 0;
};

struct InstallOutcome {
    bool done = false;
    std::string problem;
    std::filesystem::path destination;
    int packs = 0;
    InstallLog log;
};

// The entries of the medium's "lang" folder, sorted.
std::vector<std::string> LanguagePacks(const std::filesystem::path& installer);

InstallOutcome RunInstallation(const InstallRequest& request, InstallerHost& host, const UserPlaces& places);

}  // namespace kinreed::setup
