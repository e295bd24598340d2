#pragma once
// The media a backup set lives on: one folder per medium, the file of medium n named
// after the database with the medium number as its extension (Family.1, Family.2, ...).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace kinreed {

// The set's name: the database file's name without folder and extension, at most 30 characters.
std::string BackupSetName(const std::string& databaseFileName);
// Folder + set name + "." + medium number.
std::string BackupFilePath(const std::string& folder, const std::string& setName, int medium);

class BackupMedia {
public:
    virtual ~BackupMedia() = default;
    // Medium n put in place: its folder, or nothing when the user gives up. `again` is set when
    // the medium was asked for before and its file was not there.
    virtual std::optional<std::string> Insert(int medium, bool again) = 0;
    // Bytes that can still be written to the medium in `folder`.
    virtual uint64_t FreeBytes(const std::string& folder) const;
};

// One drive whose disks the user swaps: a medium is asked for with the prompt, which
// answers false when the user stops. A restore looks for the first disk before asking.
class SwappedDisks : public BackupMedia {
public:
    using Prompt = std::function<bool(int medium)>;
    SwappedDisks(std::string folder, Prompt prompt, bool askForFirst)
        : folder_(std::move(folder)), prompt_(std::move(prompt)), askForFirst_(askForFirst) {}
    std::optional<std::string> Insert(int medium, bool again) override;

private:
    std::string folder_;
    Prompt prompt_;
    bool askForFirst_;
};

// Media side by side in folders, for scripts and tests: medium 1 is the folder itself and
// medium n its subfolder "n". A capacity above 0 stands for the size of every medium;
// nobody is there to insert a missing one.
class FolderMedia : public BackupMedia {
public:
    FolderMedia(std::string folder, uint64_t capacity) : folder_(std::move(folder)), capacity_(capacity) {}
    std::optional<std::string> Insert(int medium, bool again) override;
    uint64_t FreeBytes(const std::string& folder) const override;

private:
    std::string folder_;
    uint64_t capacity_;
};

}  // namespace kinreed
