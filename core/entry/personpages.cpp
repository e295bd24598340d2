/*
 * Answers whether a page or a place holds anything by scanning, without changing a record. Event
 * dates come from the person, but places come from the caller's pending list, so a place counts
 * before it is stored.
 */
#include "entry/personpages.h"

#include <algorithm>

#include "data/database.h"
#include "entry/personnotes.h"
#include "entry/personsaving.h"

namespace kinreed {

bool EventsPageHasContent(const tperson& person, const PendingPlaces& places) {
    const bool dated = std::any_of(person.Events.begin(), person.Events.end(),
                                   [](const EventRow& event) { return !event.Date.IsEmpty(); });
    return dated || std::any_of(places.begin(), places.end(), [](int32_t place) { return place > 0; });
}

bool OtherDataPageHasContent(const tperson& person) {
    // An emptied text is stored as its bare terminator with length 1, so 2 is the shortest length
    // that shows something.
    return std::any_of(kOtherDataSlots.begin(), kOtherDataSlots.end(),
                       [&](PersonText slot) { return person.Texts[slot].Length() >= 2; });
}

bool NotesPageHasContent(const Database& db, const tperson& person) {
    return AnyNoteHasContent(db, PersonNoteChoices(person));
}

bool PlaceHasContent(const Database& db, int32_t place) {
    const tcomdat* record = db.Shared.SharedAt(db.Shared.ValidShared(place));
    return record && record->HasContent();
}

}  // namespace kinreed
