#include "exchange/htmlpictures.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "app/textutil.h"

namespace kinreed {

namespace {

constexpr int kPictureDigits = 6;

// Moves a file, across file systems when need be; an older file of that name is replaced.
bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (!ec) return true;
    const bool copied = std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    std::filesystem::remove(from, ec);
    return copied;
}

}  // namespace

std::string PictureFileName(int32_t number) { return "pi" + ZeroPadded(number, kPictureDigits) + ".jpg"; }

bool WritePictureFile(HtmlPictureLibrary& library, int32_t number, const std::string& folder,
                      const std::string& name, int width, int height) {
    const std::string path = folder + name;
    if (path.size() <= kPictureTextLimit) return library.WriteJpeg(number, path, width, height);
    // A folder of its own, so that nobody else's file can stand where the library writes.
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "kinreed-XXXXXX").string();
    if (ec || pattern.size() + 1 + name.size() > kPictureTextLimit || !::mkdtemp(pattern.data())) return false;
    const std::filesystem::path temporary = std::filesystem::path(pattern) / name;
    const bool written = library.WriteJpeg(number, temporary.string(), width, height) && MoveFile(temporary, path);
    std::filesystem::remove_all(pattern, ec);
    return written;
}

}  // namespace kinreed
