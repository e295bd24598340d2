#pragma once
// The marriage page of the family editor: the start, end and family-event rows of the
// selected family as the boxes show them, written back into the family.
#include <array>
#include <cstdint>
#include <string>

namespace kinreed {

class Database;
class tfamily;

inline constexpr int kStartReasons = 6;  // language texts 490-495
inline constexpr int kEndReasons = 8;    // language texts 496-503

// The place numbers the marriage row and the family-event row point at, picked or typed but not yet stored.
using PendingMarriagePlaces = std::array<int32_t, 2>;

struct MarriageData {
    std::string startDate;
    std::string endDate;
    std::string eventDate;   // the pre-marriage event
    std::string startPlace;  // place titles as typed
    std::string eventPlace;
    int startReason = 0;
    int endReason = 0;
};

// What the boxes show for the family.
MarriageData MarriageDataOf(const Database& db, const tfamily& family);

// Writes the dates (at most 15 characters), the places (found by title or made; none for an
// empty text) and both reasons into the family. `changed` marks the database changed.
void StoreMarriageData(Database& db, tfamily& family, const MarriageData& data, bool changed);

// The page image: any date, place or source of the marriage page.
bool MarriagePageHasContent(const tfamily& family, const PendingMarriagePlaces& places);

}  // namespace kinreed
