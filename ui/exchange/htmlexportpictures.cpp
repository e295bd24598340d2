/*
 * Answers the export's picture requests through the picture library; WriteJpeg must fill the
 * shared parameter block before the call, overwriting its earlier values, and only a result of 1
 * counts as success.
 */
#include "exchange/htmlexportpictures.h"

#include "entry/picturelibrary.h"

namespace kinreed {

namespace {

constexpr int kExportJpeg = 14;

}  // namespace

char TLibraryPictures::Category(int32_t number) { return PictureCategory(number); }

bool TLibraryPictures::WriteJpeg(int32_t number, const std::string& path, int width, int height) {
    PictureBlock& block = PictureParameters();
    block.Number = number;
    block.Width = width;
    block.Height = height;
    SetBlockText(block, path);
    return CallPictureLibrary(kExportJpeg) == 1;
}

}  // namespace kinreed
