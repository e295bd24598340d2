#pragma once
// The library's own words, in English or German after the program's language.
#include <QString>

namespace xpict {

enum class Text {
    NewPicture,
    EditPicture,
    PictureList,
    PictureMosaic,
    File,
    Browse,
    Description,
    Category,
    Year,
    New,
    Edit,
    Delete,
    Choose,
    Ok,
    Cancel,
    Close,
    ConfirmDelete,  // %1: the description
    Number,
    Kind,
    Size,
    PictureFiles,
    AllFiles,
    CannotAdd,
};

// The language code of the program's language file ("englis", "deutsch", ...).
// Codes without texts of their own get English.
void SetLanguage(const QString& code);
QString Tr(Text text);

}  // namespace xpict
