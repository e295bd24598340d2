/*
 * Carries out one installation: it checks the typed folder and the language choice, copies the
 * packs, runs the scripts, hands over the pictures, ties in the desktop and writes the manifest.
 * One log inside the outcome passes through these steps, and the manifest is written from it last.
 * A bad folder or an empty choice returns before anything is copied. A script that fails skips
 * pictures and desktop but still reaches the manifest.
 */
#include "installation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "desktopintegration.h"
#include "installtexts.h"
#include "manifest.h"

namespace kinreed::setup {

namespace {

bool IsEnglish(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "english";
}

// Where the picture library keeps its pictures, as the library itself decides.
std::filesystem::path PictureLibraryFolder(const UserPlaces& places) {
    const char* folder = std::getenv("XPICT_FOLDER");
    // A variable that is set but empty counts as not set.
    return folder && *folder ? std::filesystem::path(folder) : places.dataHome / "xpict_2";
}

void ImportPictureFolders(const InstallRequest& request, const std::filesystem::path& destination, InstallerHost& host,
                          const UserPlaces& places, InstallLog& log) {
    const std::filesystem::path library = PictureLibraryFolder(places);
    std::error_code ec;
    // Asked before the import, because afterwards the folder may exist either way. A library that
    // was there already is not recorded as the installation's.
    const bool existed = std::filesystem::exists(library, ec);
    // The folders above the library's are made here, so that they are recorded as the installation's.
    MakeFolder(library.parent_path(), log);
    // Without the picture library there is nothing more to import or record.
    if (!host.ImportPictures(destination, request.installer / "PICTS2")) return;
    if (request.demo) host.ImportPictures(destination, request.installer / "PICTS1");
    if (!existed && std::filesystem::exists(library, ec)) {
        log.pictureFolder = library;
        // Taken after both imports, so that the stamp covers the demo pictures too.
        log.pictureStamp = FolderStamp(library);
    }
}

}  // namespace

std::vector<std::string> LanguagePacks(const std::filesystem::path& installer) {
    std::vector<std::string> packs;
    std::error_code ec;
    // A medium without a "lang" folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(installer / "lang", ec)) {
        std::error_code entryError;
        if (entry.is_directory(entryError) && !entry.is_symlink(entryError)) packs.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order; sorting settles the order in which RunInstallation
    // copies the packs.
    std::sort(packs.begin(), packs.end());
    return packs;
}

InstallOutcome RunInstallation(const InstallRequest& request, InstallerHost& host, const UserPlaces& places) {
    InstallOutcome outcome;
    const char letter = LanguageOfBase(request.languageBase).letter;
    std::string typed = request.destination;
    // Normalising would keep a trailing slash and leave the path without a last name, so
    // "/opt/kinreed/" is cut to "/opt/kinreed" first. A lone "/" becomes empty and is refused
    // below.
    if (!typed.empty() && typed.back() == '/') typed.pop_back();
    const std::filesystem::path destination = std::filesystem::path(typed).lexically_normal();
    if (typed.empty() || !destination.is_absolute()) {
        outcome.problem = "The installation folder must be a full path.";
        return outcome;
    }
    outcome.destination = destination;

    std::vector<std::string> chosen;
    // The loop runs over the medium's packs, not the ticked ones: a ticked name that is not on the
    // medium is ignored, and English comes along whether ticked or not.
    for (const std::string& pack : LanguagePacks(request.installer))
        if (IsEnglish(pack) || std::find(request.packs.begin(), request.packs.end(), pack) != request.packs.end())
            chosen.push_back(pack);
    if (chosen.empty()) {
        outcome.problem = "Select at least ONE language";
        return outcome;
    }

    // A reference into the outcome, so an early return below still hands back what was logged.
    InstallLog& log = outcome.log;
    MakeFolder(destination, log);
    std::error_code ec;
    // MakeFolder reports no failure, so the result is tested here; this also catches a path that
    // names a file.
    if (!std::filesystem::is_directory(destination, ec)) {
        outcome.problem = "The installation folder " + destination.string() + " cannot be made.";
        return outcome;
    }
    // All packs share one flat folder. Where two hold a file of the same name, the later one in
    // sorted order replaces the earlier, except for files that IsUserFile names.
    for (const std::string& pack : chosen) {
        for (const auto& entry : std::filesystem::directory_iterator(request.installer / "lang" / pack, ec)) {
            std::error_code fileError;
            if (entry.is_regular_file(fileError) && !entry.is_symlink(fileError))
                InstallFile(entry.path(), destination / entry.path().filename(), log);
        }
        // Counts the packs gone through, not the files that were placed.
        ++outcome.packs;
    }

    const ScriptPlaces scriptPlaces{request.installer, destination, request.languageBase, letter};
    bool scripts = RunInstallScript("setup1.ins", scriptPlaces, host, log, outcome.problem);
    // The demo script runs only after the first one succeeded, and its result then decides the
    // steps below.
    if (scripts && request.demo) scripts = RunInstallScript("setup2.ins", scriptPlaces, host, log, outcome.problem);
    if (scripts) {
        ImportPictureFolders(request, destination, host, places, log);
        // Prefers the icon already in the destination and falls back on the medium's.
        const std::filesystem::path icon = std::filesystem::exists(destination / "kinreed.png", ec)
                                               ? destination / "kinreed.png"
                                               : request.installer / "kinreed.png";
        IntegrateWithDesktop(destination, icon, places, log);
    }
    // Whatever was written is recorded, also when a script stopped the installation.
    if (!WriteManifest(destination, log) && outcome.problem.empty())
        outcome.problem = "The record of the installation cannot be written in " + destination.string() + ".";
    // A manifest that could not be written leaves its text in `problem`, which turns `done` off
    // even though the scripts ran.
    outcome.done = scripts && outcome.problem.empty();
    return outcome;
}

}  // namespace kinreed::setup
