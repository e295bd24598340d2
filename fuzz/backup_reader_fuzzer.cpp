// libFuzzer target: any bytes as the files of a backup set, spread over up to three media. The
// restore must refuse what does not hold together without crashing, and the database file it
// makes of what it accepts is loaded, so that the loader meets it too.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "data/database.h"
#include "exchange/diskbackmedia.h"
#include "exchange/diskbackread.h"

namespace {

namespace fs = std::filesystem;
using namespace kinreed;

const std::string kSetName = "Fuzzed";

const fs::path& MediaFolder() {
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("kinreed-backup-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

void WriteMedium(int medium, const std::string& bytes) {
    const fs::path folder = medium == 1 ? MediaFolder() : MediaFolder() / std::to_string(medium);
    fs::create_directories(folder);
    std::ofstream(BackupFilePath(folder.string(), kSetName, medium), std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte says over how many media the rest is spread.
    const int media = 1 + data[0] % 3;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    fs::remove_all(MediaFolder());
    const size_t share = rest.size() / static_cast<size_t>(media);
    for (int medium = 1; medium <= media; ++medium) {
        const size_t from = share * static_cast<size_t>(medium - 1);
        WriteMedium(medium, medium == media ? rest.substr(from) : rest.substr(from, share));
    }
    FolderMedia folders(MediaFolder().string(), 0);
    const RestoreOutcome restored = ReadBackupSet(folders, kSetName);
    if (!restored.done) return 0;
    Database db;
    LoadDatabaseBytes(db, restored.image);
    return 0;
}
