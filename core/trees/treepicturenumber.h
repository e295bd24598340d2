#pragma once
// Which picture a person's box shows: the reference that the trees' picture keyword of
// the settings selects, as the box measuring counted it (see treepicture.h).
#include <cstdint>
#include <functional>
#include <optional>

#include "trees/treepicture.h"

namespace kinreed {

class Database;
class tperson;

// The picture number to hand the picture library, none when the person shows no picture.
using TreePictureLookup = std::function<std::optional<int32_t>(const tperson&)>;

TreePictureLookup KeywordPictureLookup(const Database& db, PictureTypeLetter typeLetter = {});

}  // namespace kinreed
