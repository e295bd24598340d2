#pragma once
// The picture folder: copies of the added files and their catalogue.
#include <optional>
#include <vector>

#include <QCache>
#include <QImage>
#include <QString>

#include "catalogue.h"
#include "pictureentry.h"

namespace xpict {

class PictureArchive {
public:
    PictureArchive();

    // Opens the catalogue of the working folder, creating both when new; a
    // changed working folder closes the old catalogue. False when the folder
    // cannot be used.
    bool OpenWorkingFolder();
    const QString& Folder() const { return folder_; }

    std::optional<PictureEntry> Find(int number) const;
    std::vector<PictureEntry> All() const;

    // Copies the file into the folder and catalogues it with the category,
    // description and year of `details` (an empty description becomes the file's
    // name); the kind comes from the file itself. The new number, 0 when the file
    // cannot be read or copied.
    int Register(const QString& file, const PictureEntry& details);
    // Stores the category, description and year.
    bool Update(const PictureEntry& entry);
    // Forgets the picture and deletes its copy; its number stays used.
    bool Remove(int number);

    QString PathOf(const PictureEntry& entry) const { return folder_ + entry.File; }
    // The picture of an entry at its own size (a document's icon), kept for later calls.
    QImage Picture(const PictureEntry& entry);

private:
    QString folder_;
    Catalogue catalogue_;
    QCache<int, QImage> pictures_;
};

// The library's one archive.
PictureArchive& Archive();

}  // namespace xpict
