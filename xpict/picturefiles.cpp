/*
 * Sorts files into kind numbers by what Qt's image readers make of them, and loads them as images,
 * with an icon standing in where no picture can be read.
 */
#include "picturefiles.h"

#include <QFileInfo>
#include <QImageReader>

#include "documenticon.h"

namespace xpict {

int KindOfFile(const QString& path) {
    QImageReader reader(path);
    if (!reader.canRead())
        return DocumentKind;
    const QByteArray format = reader.format();
    if (format == "jpeg" || format == "jpg")
        return 1;
    if (format == "png")
        return 2;
    if (format == "bmp")
        return 3;
    if (format == "gif")
        return 4;
    if (format == "tiff" || format == "tif")
        return 5;
    return 6;
}

QImage ReadPicture(const QString& path, int kind) {
    if (kind != DocumentKind) {
        QImageReader reader(path);
        // Must be set before read() for the rotation to apply.
        reader.setAutoTransform(true);
        QImage picture = reader.read();
        // A failed read falls through to the icon.
        if (!picture.isNull())
            return picture;
    }
    return DocumentIcon(QFileInfo(path).suffix());
}

}  // namespace xpict
