/*
 * Moves the marriage page's data between a family and the plain texts and list positions of its
 * boxes. MarriageDataOf reads them out and StoreMarriageData writes them back, turning place
 * titles into shared place numbers on the way.
 */
#include "entry/marriagedata.h"

#include "app/textutil.h"
#include "data/database.h"

namespace kinreed {

namespace {

constexpr int32_t kStoredKindOfOldFiles = 999;  // read as a marriage

// The reason list has one entry more than the kinds the family record names.
int StartReasonOf(const tfamily& family) {
    const int32_t stored = family.Ints[kStartStatus];
    if (stored == kStoredKindOfOldFiles) return family.StartStatus();
    // The value must be a position in the reason list: 5 is the last valid one, while 6 or -1
    // shows entry 0.
    return stored >= 0 && stored < kStartReasons ? stored : 0;
}

// An unchanged text keeps the stored bytes as they are.
void SetDate(DateField& date, const std::string& text) {
    // The typed text goes through a DateField first, so both sides are compared in the form the
    // field stores.
    DateField typed;
    typed.Set(text);
    if (date.Text() != typed.Text()) date.Set(text);
}

int32_t PlaceOfTitle(Database& db, const std::string& title) {
    const std::string trimmed = TrimBlanks(title);
    // Blank text means no place; without this test an untitled shared place could be looked up or
    // made.
    return trimmed.empty() ? 0 : db.Shared.FindOrAddShared(trimmed, kPlace);
}

}  // namespace

MarriageData MarriageDataOf(const Database& db, const tfamily& family) {
    MarriageData data;
    data.startDate = family.Events[kMarriage].Date.String();
    data.endDate = family.EndDate.String();
    data.eventDate = family.Events[kPreMarriage].Date.String();
    data.startPlace = db.Shared.SharedTitle(db.Shared.ValidShared(family.Events[kMarriage].Place));
    data.eventPlace = db.Shared.SharedTitle(db.Shared.ValidShared(family.Events[kPreMarriage].Place));
    data.startReason = StartReasonOf(family);
    const int32_t end = family.EndStatus();
    data.endReason = end >= 0 && end < kEndReasons ? end : 0;
    return data;
}

// The fields are written in either case; `changed` decides only whether the database is marked as
// modified.
void StoreMarriageData(Database& db, tfamily& family, const MarriageData& data, bool changed) {
    SetDate(family.Events[kMarriage].Date, data.startDate);
    SetDate(family.EndDate, data.endDate);
    SetDate(family.Events[kPreMarriage].Date, data.eventDate);
    family.Events[kMarriage].Place = PlaceOfTitle(db, data.startPlace);
    family.Events[kPreMarriage].Place = PlaceOfTitle(db, data.eventPlace);
    family.Ints[kStartStatus] = data.startReason;
    family.Ints[kEndStatus] = data.endReason;
    if (changed) db.Modified = true;
}

// Places count through the pending numbers, not those in the family, so the marker can follow a
// choice before it is stored.
bool MarriagePageHasContent(const tfamily& family, const PendingMarriagePlaces& places) {
    for (const EventRow& event : family.Events)
        if (!event.Date.IsEmpty() || event.Source != 0) return true;
    return !family.EndDate.IsEmpty() || places[0] > 0 || places[1] > 0;
}

}  // namespace kinreed
