/*
 * Reads the pictures that old files kept inside a record and tells where each picture's file lies.
 * The parts are taken strictly in stored order, and only kind 13 is followed by an 80-byte path.
 */
#include "data/embeddedpicture.h"

#include "app/binaryio.h"
#include "data/bytestream.h"

namespace kinreed {

namespace {

constexpr uint8_t kFullPathKind = 13;
constexpr size_t kShortNameSize = 14;
constexpr size_t kFullPathSize = 80;
// A short name that starts with "W" was written as a zero-terminated text, any other with a length byte.
constexpr char kZeroTerminatedNameMark = 'W';

std::string ShortNameOf(const std::string& stored) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(stored.data());
    // As a length, "W" would be 87, far beyond the 13 characters the field has room for, so the
    // first byte tells the two forms apart.
    if (stored.front() == kZeroTerminatedNameMark) return GetZeroString(bytes, stored.size());
    return GetShortString(bytes, stored.size() - 1);
}

}  // namespace

std::string EmbeddedPicture::FileIn(const std::string& pictureDir) const {
    return Kind == kFullPathKind ? FullPath : pictureDir + ShortName;
}

char EmbeddedPicture::TypeLetter() const { return Data.empty() ? 0 : Data.front(); }

std::string EmbeddedPicture::Description() const {
    if (Data.size() < 2) return {};
    return GetZeroString(reinterpret_cast<const uint8_t*>(Data.data()) + 1, Data.size() - 1);
}

EmbeddedPicture ReadEmbeddedPicture(ByteReader& in) {
    EmbeddedPicture picture;
    picture.Kind = in.Byte();
    const uint16_t dataLength = in.UInt16();
    in.Skip(4);
    picture.ShortName = ShortNameOf(in.Bytes(kShortNameSize));
    picture.Data = in.Bytes(dataLength);
    // Reading the path for another kind would consume bytes that belong to whatever follows.
    if (picture.Kind == kFullPathKind) {
        const std::string path = in.Bytes(kFullPathSize);
        picture.FullPath = GetShortString(reinterpret_cast<const uint8_t*>(path.data()), kFullPathSize - 1);
    }
    return picture;
}

}  // namespace kinreed
