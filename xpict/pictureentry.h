#pragma once
#include <QString>

namespace xpict {

// One catalogued picture or document.
struct PictureEntry {
    int Number = 0;
    QString Category;  // one letter
    int Kind = 0;
    QString Description;
    int Year = 0;      // 0 when unknown
    QString File;      // name inside the picture folder
    int Width = 0;
    int Height = 0;
    qint64 Size = 0;   // bytes of the file
};

}  // namespace xpict
