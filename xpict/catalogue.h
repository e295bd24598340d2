#pragma once
// The SQLite catalogue of the picture folder.
#include <optional>
#include <vector>

#include <QString>

#include "pictureentry.h"

struct sqlite3;

namespace xpict {

class Catalogue {
public:
    Catalogue() = default;
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Opens or creates the catalogue file; false when it cannot be used.
    bool Open(const QString& file);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // A number never handed out before, also when pictures were deleted; 0 on failure.
    int ReserveNumber();
    bool Insert(const PictureEntry& entry);
    // Stores the category, description and year of the entry.
    bool Update(const PictureEntry& entry);
    bool Remove(int number);

    std::optional<PictureEntry> Find(int number) const;
    // Every entry in number order.
    std::vector<PictureEntry> All() const;

private:
    bool CreateTables();

    sqlite3* db_ = nullptr;
};

}  // namespace xpict
