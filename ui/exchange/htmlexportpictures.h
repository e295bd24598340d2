#pragma once
// The picture library as the web site export uses it: category letters and JPEG files,
// through the program's one parameter block.
#include "exchange/htmlpictures.h"

namespace kinreed {

class TLibraryPictures : public HtmlPictureLibrary {
public:
    char Category(int32_t number) override;
    bool WriteJpeg(int32_t number, const std::string& path, int width, int height) override;
};

}  // namespace kinreed
