#pragma once
// The pictures of a web site: the picture library writes them as JPEG files into the
// web folder. The core knows the library only through this interface.
#include <cstdint>
#include <string>

namespace kinreed {

class HtmlPictureLibrary {
public:
    virtual ~HtmlPictureLibrary() = default;
    // The category letter of a picture, 0 when the library cannot tell.
    virtual char Category(int32_t number) = 0;
    // Writes the picture as a JPEG file at `path`, at most width × height pixels (0 × 0: its own
    // size). `path` is never longer than kPictureTextLimit. False when nothing was written.
    virtual bool WriteJpeg(int32_t number, const std::string& path, int width, int height) = 0;
};

// The most characters of a file name the library's parameter block holds.
inline constexpr size_t kPictureTextLimit = 80;

// "pi" and the picture number in six digits, ".jpg".
std::string PictureFileName(int32_t number);

// Writes picture `number` to `folder` + `name`. A path too long for the library's block is
// written under a short name in the temporary folder and moved into place, so that the picture
// never lands under a cut name outside the web folder. False when no file came of it.
bool WritePictureFile(HtmlPictureLibrary& library, int32_t number, const std::string& folder,
                      const std::string& name, int width, int height);

}  // namespace kinreed
