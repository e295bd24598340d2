#pragma once
// Kinds of stored files and reading them as pictures.
#include <QImage>
#include <QString>

namespace xpict {

// Kind numbers: 1 JPEG, 2 PNG, 3 BMP, 4 GIF, 5 TIFF, 6 any other picture that
// the installed image readers load, 10 any other document.
constexpr int DocumentKind = 10;

int KindOfFile(const QString& path);

// The picture in a file, turned upright as its camera data says; documents
// and unreadable files give the generic document icon of the file's suffix.
QImage ReadPicture(const QString& path, int kind);

}  // namespace xpict
