// The library's entry: one operation per call, chosen by the block's code.
#include <climits>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include "archive.h"
#include "blockfields.h"
#include "boxdrawing.h"
#include "fitting.h"
#include "librarytexts.h"
#include "picturebrowserdialog.h"
#include "picturedetailsdialog.h"
#include "picturefiles.h"
#include "pictureblock.h"

namespace xpict {

namespace {

constexpr int kBackgroundMode = 99;
constexpr int kJpegQuality = 90;
// Bounds the memory of a loaded graphic: 4096 x 4096 at 4 bytes a pixel is 64 MB.
constexpr int kLargestGraphicSide = 4096;

// Windows of the library need a widget application; a program without one gets
// "nothing done" instead of a crash.
bool CanShowWindows() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

std::optional<PictureEntry> EntryOf(const PictureBlock& block) { return Archive().Find(block.Number); }

// Text "file|description|year"; description and year may be left out.
bool RegisterFile(PictureBlock& block) {
    // "scan.jpg||1998" gives the file, an empty description and the year 1998. Parts left out read
    // as empty, and a year that is no number becomes 0.
    const QStringList parts = TextOf(block).split('|');
    PictureEntry details;
    details.Category = CategoryOf(block);
    details.Description = parts.value(1).trimmed();
    details.Year = parts.value(2).trimmed().toInt();
    // An absolute name passes unchanged; a relative one is resolved against the working folder,
    // not the program's current one.
    const int number = Archive().Register(QDir(Archive().Folder()).absoluteFilePath(parts.value(0).trimmed()), details);
    if (number == 0)
        return false;
    block.Number = number;
    return true;
}

// Mode 2 is handled before the check for windows because it shows none. After that a Number above
// 0 opens its edit window in any other mode, while without a Number only mode 0 may add a picture.
bool EditOrRegister(PictureBlock& block) {
    if (block.Mode == 2)
        return RegisterFile(block);
    if (!CanShowWindows())
        return false;
    if (block.Number > 0)
        return EditPictureByDialog(block.Owner, block.Number);
    if (block.Mode != 0)
        return false;
    // A result of 0 means nothing was added, and the block's Number stays as it was.
    const int number = AddPictureByDialog(block.Owner);
    if (number == 0)
        return false;
    block.Number = number;
    return true;
}

bool NewPicture(PictureBlock& block) {
    if (!CanShowWindows())
        return false;
    // The owner decides the window: with one the whole list opens, documents included; without one
    // only the window for a new picture.
    const int number = block.Owner != nullptr
                           ? ChoosePictureByDialog(block.Owner, PictureBrowserDialog::View::List, false)
                           : AddPictureByDialog(nullptr);
    if (number == 0)
        return false;
    block.Number = number;
    return true;
}

bool ChoosePicture(PictureBlock& block) {
    if (!CanShowWindows())
        return false;
    // Mode 99 leaves documents out of the mosaic.
    const int number = ChoosePictureByDialog(block.Owner, PictureBrowserDialog::View::Mosaic, block.Mode == kBackgroundMode);
    if (number == 0)
        return false;
    block.Number = number;
    return true;
}

// The checks come before any painting, so a refused call leaves the canvas untouched.
bool Draw(const PictureBlock& block) {
    const std::optional<PictureEntry> entry = EntryOf(block);
    const QRect box = RectOf(block);
    if (!entry || block.Canvas == nullptr || !block.Canvas->isActive() || box.isEmpty())
        return false;
    DrawIntoBox(*block.Canvas, Archive().Picture(*entry), box);
    return true;
}

// Writes to the block only once the entry is found, so an unknown number leaves it unchanged.
bool Describe(PictureBlock& block) {
    const std::optional<PictureEntry> entry = EntryOf(block);
    if (!entry)
        return false;
    PutText(block, entry->Description);
    PutCategory(block, entry->Category);
    block.Kind = entry->Kind;
    block.Width = entry->Width;
    block.Height = entry->Height;
    // The block's field has 32 bits: a file of 3,000,000,000 bytes is reported as 2,147,483,647.
    block.Size = static_cast<int32_t>(std::min<qint64>(entry->Size, INT32_MAX));
    return true;
}

bool LoadGraphic(PictureBlock& block) {
    // The caller draws the graphic right away; it lives until the next load.
    static QImage graphic;
    const std::optional<PictureEntry> entry = EntryOf(block);
    if (!entry)
        return false;
    const QImage picture = Archive().Picture(*entry);
    // A wish of 8192 x 2048 becomes 4096 x 1024; expandedTo keeps a very thin one at least one
    // pixel wide and high.
    QSize wanted = RectOf(block).size();
    // Callers stretch the graphic into their rectangle, so a poster-sized one
    // may come smaller with the same proportions.
    if (wanted.width() > kLargestGraphicSide || wanted.height() > kLargestGraphicSide)
        wanted = wanted.scaled(kLargestGraphicSide, kLargestGraphicSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // An empty rectangle asks for the picture at its own size.
    graphic = wanted.isEmpty() ? picture : PictureInBox(picture, wanted);
    // The block gets the address of the static image, so the next load replaces what an earlier
    // Graphic pointer shows.
    block.Graphic = &graphic;
    return true;
}

bool TellWorkingFolder(PictureBlock& block) {
    // A folder that the block's text cannot hold unchanged would send the caller elsewhere.
    PictureBlock probe;
    // Writing to a probe and reading back shows whether the path survives the 80 character limit
    // and Windows-1252, while the caller's block is still untouched.
    PutText(probe, Archive().Folder());
    if (TextOf(probe) != Archive().Folder())
        return false;
    PutText(block, Archive().Folder());
    return true;
}

bool Category(PictureBlock& block) {
    const std::optional<PictureEntry> entry = EntryOf(block);
    if (!entry)
        return false;
    PutCategory(block, entry->Category);
    return true;
}

bool ImportFolder(const PictureBlock& block) {
    const QDir folder(TextOf(block));
    // The text is checked as well because an empty path makes QDir stand for the current
    // directory.
    if (TextOf(block).isEmpty() || !folder.exists())
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Files are taken in name order, so numbers follow the names. Subfolders and documents are
    // skipped, and a file that cannot be added does not stop the rest. The empty entry lets
    // Register fill in description and category.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Readable, QDir::Name))
        if (KindOfFile(file.filePath()) != DocumentKind)
            Archive().Register(file.filePath(), PictureEntry{});
    QGuiApplication::restoreOverrideCursor();
    return true;
}

bool FitBox(PictureBlock& block) {
    const std::optional<PictureEntry> entry = EntryOf(block);
    if (!entry)
        return false;
    // Works from the catalogued size without loading the picture. A 400 x 300 entry in the
    // rectangle 0, 0, 200, 100 gives 33, 0, 166, 100.
    const QRect fitted = FitIntoBox(QSize(entry->Width, entry->Height), RectOf(block));
    if (fitted.isEmpty())
        return false;
    PutRect(block, fitted);
    return true;
}

bool ExportJpeg(const PictureBlock& block) {
    const std::optional<PictureEntry> entry = EntryOf(block);
    const QString target = TextOf(block);
    // Documents are refused, since Picture would deliver only their icon.
    if (!entry || entry->Kind == DocumentKind || target.isEmpty())
        return false;
    const QImage picture = Archive().Picture(*entry);
    // Here Width and Height are input; a value of 0 or less lifts the limit on that side.
    const QSize limit(block.Width > 0 ? block.Width : INT_MAX, block.Height > 0 ? block.Height : INT_MAX);
    // Pictures are only made smaller: 1600 x 900 with a limit of 800 x 600 becomes 800 x 450, and
    // a smaller one keeps its size.
    const QSize size = picture.width() > limit.width() || picture.height() > limit.height()
                           ? picture.size().scaled(limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                           : picture.size();
    // JPEG keeps no transparency: clear parts become white.
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        // The inner scope ends the painter before the writer reads the image.
        QPainter canvas(&out);
        DrawIntoBox(canvas, picture, out.rect());
    }
    QImageWriter writer(target, "jpeg");
    writer.setQuality(kJpegQuality);
    return writer.write(out);
}

// Checks what all operations share before choosing one: a Qt GUI application, as fonts, pixmaps
// and cursors need it, and an open working folder.
bool RunOperation(PictureBlock& block) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    // The language needs no folder, so it can be set before the working folder is usable.
    if (block.Operation == 12) {
        SetLanguage(TextOf(block));
        return true;
    }
    // Asked again on each call, so that a changed working folder takes effect with the next
    // operation.
    if (!Archive().OpenWorkingFolder())
        return false;
    switch (block.Operation) {
        case 1: return EditOrRegister(block);
        case 3: return NewPicture(block);
        case 4: return ChoosePicture(block);
        case 5: return Draw(block);
        case 6: return Describe(block);
        case 7: return LoadGraphic(block);
        case 8: return TellWorkingFolder(block);
        case 10: return Category(block);
        case 11: return ImportFolder(block);
        case 13: return FitBox(block);
        case 14: return ExportJpeg(block);
        default: return false;
    }
}

}  // namespace

}  // namespace xpict

// A null block answers 0 like any operation that did nothing.
extern "C" int paction(PictureBlock* block) { return block != nullptr && xpict::RunOperation(*block) ? 1 : 0; }
