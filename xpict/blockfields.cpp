/*
 * Translates between the block's Windows-1252 bytes and edge coordinates and Qt's strings and
 * rectangles. Reading and writing are paired, so a value that fits the block comes back unchanged.
 */
#include "blockfields.h"

#include "app/codepage.h"

namespace xpict {

namespace {

QString FromCp1252(std::string_view bytes) {
    const std::u16string text = kinreed::Cp1252ToUtf16(bytes);
    return QString::fromStdU16String(text);
}

std::string ToCp1252(const QString& text) { return kinreed::Utf16ToCp1252(text.toStdU16String()); }

}  // namespace

QString TextOf(const PictureBlock& block) { return FromCp1252(BlockText(block)); }

void PutText(PictureBlock& block, const QString& text) { SetBlockText(block, ToCp1252(text)); }

QString CategoryOf(const PictureBlock& block) {
    const char letter = BlockCategory(block);
    return letter == 0 ? QString() : FromCp1252(std::string_view(&letter, 1));
}

void PutCategory(PictureBlock& block, const QString& letter) {
    // An empty string gives no byte, which is stored as 0, the mark for no letter.
    const std::string bytes = ToCp1252(letter.left(1));
    SetBlockCategory(block, bytes.empty() ? 0 : bytes[0]);
}

QRect RectOf(const PictureBlock& block) {
    const PictureRect& r = block.Rect;
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void PutRect(PictureBlock& block, const QRect& rect) {
    // QRect::right() is left + width - 1, so it is not used: left 10 and width 100 must give Right
    // 110.
    block.Rect = {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

}  // namespace xpict
