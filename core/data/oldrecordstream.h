#pragma once
// The person and family lists of databases written by older versions: 16-bit
// integers, places and sources as inline texts, no shared-record list. They are
// converted while they are read; nothing is ever written in these layouts.
#include <cstdint>
#include <optional>

#include "data/bytestream.h"
#include "data/embeddedpicture.h"
#include "data/familylist.h"
#include "data/personlist.h"
#include "data/shared.h"

namespace kinreed {

enum class OldLayout {
    Version5555,  // references are picture numbers
    Version4444,  // references are embedded pictures
    Oldest,       // no version word and no header; one name text; families without texts, references and second event
};

// The old layout that a file's first word names; nothing for the current version.
// A word that is no version at all is the start of a file of the oldest format.
std::optional<OldLayout> OldLayoutOf(uint16_t versionWord);

// Reads the person list and the family list. Place and source texts become shared records;
// embedded pictures are handed back for the picture conversion. Throws CorruptData on anything that does not fit.
EmbeddedPictures ReadOldLists(ByteReader& in, OldLayout layout, TPersonList& persons, TFamilyList& families,
                              tcomdatlist& shared);

}  // namespace kinreed
