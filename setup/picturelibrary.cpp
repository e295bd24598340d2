/*
 * Loads the picture library from the destination at run time and passes it one request block, with
 * the folder's name as Windows-1252 text ending in a slash.
 */
#include "picturelibrary.h"

#include <QDir>
#include <QLibrary>

#include "app/codepage.h"
#include "pictureblock.h"

namespace kinreed::setup {

bool ImportPictureFolder(const std::filesystem::path& destination, const std::filesystem::path& folder, QWidget* owner) {
    QDir::setCurrent(QString::fromStdString(destination.string()));
    // QLibrary adds the platform's prefix and suffix to the name.
    QLibrary library(QString::fromStdString((destination / "xpict_2").string()));
    const auto entry = reinterpret_cast<PictureEntryPoint>(library.resolve("paction"));
    if (!entry) return false;
    PictureBlock block;
    SetBlockText(block, Utf8ToCp1252(folder.string() + "/"));
    block.Operation = 11;
    block.Owner = owner;
    // The block lives in this function's stack frame, so the pointer is good only until the
    // function returns.
    entry(&block);
    return true;
}

}  // namespace kinreed::setup
