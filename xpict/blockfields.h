#pragma once
// The block's texts and rectangle as the library's Qt values.
#include <QRect>
#include <QString>

#include "pictureblock.h"

namespace xpict {

QString TextOf(const PictureBlock& block);
// Longer texts are cut; characters without a Windows-1252 byte become "?".
void PutText(PictureBlock& block, const QString& text);

// Empty when the block holds no letter.
QString CategoryOf(const PictureBlock& block);
void PutCategory(PictureBlock& block, const QString& letter);

QRect RectOf(const PictureBlock& block);
void PutRect(PictureBlock& block, const QRect& rect);

}  // namespace xpict
