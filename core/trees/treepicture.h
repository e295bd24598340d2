#pragma once
// Whether a person's box shows a picture: the person has a picture reference that
// the trees' picture keyword of the settings selects.
#include <cstdint>
#include <functional>

namespace kinreed {

class Database;
class tperson;

using TreePictureTest = std::function<bool(const tperson&)>;
// The category letter the picture library keeps for a picture number.
using PictureTypeLetter = std::function<char(int32_t)>;

// Selects by the database's tree picture pattern (header pattern 2) and the library's
// category letters. Without a library no letter is known, so only the pattern "*"
// (the first reference, whatever its category) finds a picture.
TreePictureTest KeywordPictureTest(const Database& db, PictureTypeLetter typeLetter = {});

}  // namespace kinreed
