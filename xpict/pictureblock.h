#pragma once
// The picture library's one entry, paction, and the block that every call passes.
// The program and the library both include this header; the program keeps one
// block and loads the entry at run time.
#include <QtCore/qglobal.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

QT_BEGIN_NAMESPACE
class QImage;
class QPainter;
class QWidget;
QT_END_NAMESPACE

// A rectangle as left, top, right and bottom; right and bottom lie just outside it.
struct PictureRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// Operation codes (field Operation) and what they use:
//  1  edit a picture or register a file. Mode 0 (main window, Owner set): Number 0
//     shows the new-picture window, an existing Number its edit window. Mode 1
//     (record editors): the edit window of Number. Mode 2: registers the file
//     named by Text with Category without asking; Text may go on with
//     "|description" and "|year", and a name without a folder lies in the
//     working folder. The library tells the Kind from the file itself. Answers
//     1 when something changed; modes 0 and 2 also give the new Number.
//  3  new picture: with Owner set the picture list (add, edit, delete, choose),
//     without Owner the new-picture window. 1 and Number.
//  4  choose a picture from the mosaic; Mode 99 offers pictures only, no
//     documents. 1 and the chosen Number.
//  5  draw Number on Canvas, fitted into Rect.
//  6  describe Number: description in Text, Category, Kind, Width, Height, Size.
//  7  load Number as a picture of Rect's size (at most 4096 pixels a side, with
//     the same proportions), fitted and centred on a clear background: Graphic,
//     owned by the library until the next operation 7.
//  8  working folder in Text, with its trailing separator.
// 10  Category of Number.
// 11  import every picture file of the folder in Text.
// 12  language of the library's own windows: the language code in Text.
// 13  fit Rect to Number: Rect becomes where operation 5 draws.
// 14  export Number as JPEG to the file in Text, at most Width × Height pixels
//     (0 for no limit).
// Every operation answers 1 when done; any other answer means nothing was done
// and the block holds what it held before.
struct PictureBlock {
    unsigned char Text[81] = {};     // length byte + up to 80 Windows-1252 characters
    unsigned char Category[2] = {};  // length byte + the category letter
    int32_t Operation = 0;
    int32_t Kind = 0;  // 1 JPEG, 2 PNG, 3 BMP, 4 GIF, 5 TIFF, 6 other picture, 10 document
    int32_t Number = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Size = 0;  // bytes of the stored file
    int16_t Unused = 0;
    int16_t Mode = 0;
    QPainter* Canvas = nullptr;
    PictureRect Rect;
    QWidget* Owner = nullptr;
    QImage* Graphic = nullptr;
};

constexpr size_t PictureTextLimit = 80;

inline std::string BlockText(const PictureBlock& block) {
    return std::string(reinterpret_cast<const char*>(block.Text) + 1, block.Text[0]);
}

// Longer texts are cut to the limit.
inline void SetBlockText(PictureBlock& block, std::string_view text) {
    const size_t length = std::min(text.size(), PictureTextLimit);
    block.Text[0] = static_cast<unsigned char>(length);
    std::copy_n(text.begin(), length, block.Text + 1);
}

// The category letter, or 0 when the block holds none.
inline char BlockCategory(const PictureBlock& block) {
    return block.Category[0] == 0 ? 0 : static_cast<char>(block.Category[1]);
}

inline void SetBlockCategory(PictureBlock& block, char letter) {
    block.Category[0] = letter == 0 ? 0 : 1;
    block.Category[1] = static_cast<unsigned char>(letter);
}

#ifdef XPICT_LIBRARY
#define XPICT_ENTRY Q_DECL_EXPORT
#else
#define XPICT_ENTRY Q_DECL_IMPORT
#endif

extern "C" XPICT_ENTRY int paction(PictureBlock* block);

using PictureEntryPoint = int (*)(PictureBlock*);
