#pragma once
// A picture that databases of version 4444 and the oldest format kept inside a
// person or family record: the name of its file and a short description. It is
// held only until the picture conversion moves it into the picture library.
#include <cstdint>
#include <string>
#include <vector>

namespace kinreed {

class ByteReader;

struct EmbeddedPicture {
    uint8_t Kind = 0;
    std::string ShortName;  // the file in the database's picture folder
    std::string FullPath;   // kind 13 only: the file wherever it is
    std::string Data;       // type letter, then a zero-terminated description

    // Kinds 2 and 12 stood for a picture that could not be used.
    bool Usable() const { return Kind != 2 && Kind != 12; }
    // Bitmap files; the others hold an embedded-object stream.
    bool IsBitmap() const { return Kind > 9; }
    std::string FileIn(const std::string& pictureDir) const;
    // The first data byte; 0 when there is no data.
    char TypeLetter() const;
    // The description after the type letter; empty when the data holds none.
    std::string Description() const;
};

// The embedded pictures of an old file by record number - 1, until they are converted.
struct EmbeddedPictures {
    std::vector<std::vector<EmbeddedPicture>> Persons;
    std::vector<std::vector<EmbeddedPicture>> Families;
};

// Smallest stored embedded picture: no data and not of kind 13.
constexpr size_t kMinimumEmbeddedPictureSize = 21;

// Reads one stored embedded picture; throws CorruptData when it does not fit in the file.
EmbeddedPicture ReadEmbeddedPicture(ByteReader& in);

}  // namespace kinreed
