/*
 * Keeps added files as numbered copies in one folder, with a catalogue row for each and a memory
 * cache of the decoded images. OpenWorkingFolder has to succeed first, since paths are built on
 * folder_ and lookups go to the catalogue opened there. The picture number links row, copy and
 * cache entry, so adding and removing touch them in a fixed order.
 */
#include "archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "picturefiles.h"
#include "workingfolder.h"

namespace xpict {

namespace {

constexpr int kCachedKilobytes = 128 * 1024;
const QString kDefaultCategory = QStringLiteral("P");

}  // namespace

PictureArchive::PictureArchive() : pictures_(kCachedKilobytes) {}

bool PictureArchive::OpenWorkingFolder() {
    const QString folder = WorkingFolder();
    if (folder == folder_ && catalogue_.IsOpen())
        return true;
    // Numbers are counted per catalogue, so a cached image of number 5 would be wrong in another
    // folder.
    pictures_.clear();
    folder_ = folder;
    return QDir().mkpath(folder) && catalogue_.Open(folder + "catalogue.db");
}

std::optional<PictureEntry> PictureArchive::Find(int number) const {
    if (number <= 0)
        return std::nullopt;
    return catalogue_.Find(number);
}

std::vector<PictureEntry> PictureArchive::All() const { return catalogue_.All(); }

int PictureArchive::Register(const QString& file, const PictureEntry& details) {
    const QFileInfo source(file);
    if (!source.isFile() || !source.isReadable())
        return 0;
    PictureEntry entry = details;
    // The number names the copy and so is needed first; an add that fails later leaves a gap in
    // the numbering.
    entry.Number = catalogue_.ReserveNumber();
    if (entry.Number == 0)
        return 0;
    entry.Kind = KindOfFile(file);
    // "Photo.JPG" reserved as 7 is stored as "7.jpg".
    entry.File = QString::number(entry.Number);
    if (!source.suffix().isEmpty())
        entry.File += '.' + source.suffix().toLower();
    if (entry.Description.isEmpty())
        entry.Description = source.completeBaseName();
    if (entry.Category.isEmpty())
        entry.Category = kDefaultCategory;
    entry.Size = source.size();

    const QString copy = PathOf(entry);
    // QFile::copy does not overwrite an existing file.
    QFile::remove(copy);  // a leftover of an earlier failed add
    if (!QFile::copy(file, copy))
        return 0;
    const QImage picture = ReadPicture(copy, entry.Kind);
    entry.Width = picture.width();
    entry.Height = picture.height();
    if (!catalogue_.Insert(entry)) {
        QFile::remove(copy);
        return 0;
    }
    return entry.Number;
}

bool PictureArchive::Update(const PictureEntry& entry) { return catalogue_.Update(entry); }

bool PictureArchive::Remove(int number) {
    const std::optional<PictureEntry> entry = Find(number);
    if (!entry || !catalogue_.Remove(number))
        return false;
    QFile::remove(PathOf(*entry));
    pictures_.remove(number);
    return true;
}

QImage PictureArchive::Picture(const PictureEntry& entry) {
    if (const QImage* cached = pictures_.object(entry.Number))
        return *cached;
    QImage picture = ReadPicture(PathOf(entry), entry.Kind);
    // The cost is in kilobytes, plus one so that tiny images count too: 48,000,000 bytes cost
    // 46,876, so two such images fit.
    const auto kilobytes = static_cast<qsizetype>(picture.sizeInBytes() / 1024 + 1);
    // The cache owns its own QImage and may delete it at once if it is too costly, so the local
    // one is returned.
    pictures_.insert(entry.Number, new QImage(picture), kilobytes);
    return picture;
}

PictureArchive& Archive() {
    static PictureArchive archive;
    return archive;
}

}  // namespace xpict
