#pragma once
// Which pages of the person editor hold something: the page images and the note
// selectors show it, and the place buttons show whether a place has content.
#include <array>
#include <cstdint>

#include "data/person.h"

namespace kinreed {

class Database;

// The place numbers the editor's event rows point at, picked or typed but not yet stored.
using PendingPlaces = std::array<int32_t, tperson::kEventCount>;

// Any event date, or any row with a place.
bool EventsPageHasContent(const tperson& person, const PendingPlaces& places);
// Any text of the other-data page stored with at least one character.
bool OtherDataPageHasContent(const tperson& person);
// Any of the six notes has content.
bool NotesPageHasContent(const Database& db, const tperson& person);
// The place record has a long text or a picture.
bool PlaceHasContent(const Database& db, int32_t place);

}  // namespace kinreed
