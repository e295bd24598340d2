#pragma once
// What the shared-record editor stores: a new record under a title of its own,
// changed titles and texts, pictures, and the deletion of a record together
// with every citation of it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinreed {

class Database;
class tcomdatlist;

// A title shorter than this names no record.
constexpr size_t kShortestSharedTitle = 2;
constexpr int32_t kNoSharedRecord = -1;

// `title`, or when a record in use of the kind already has it (ignoring case),
// the title followed by " (n)" with the lowest n that is free.
std::string UniqueSharedTitle(const tcomdatlist& list, uint16_t kind, std::string_view title);

// The editor's state when it stores.
struct SharedEdits {
    std::string title;                    // what the title box holds
    bool titleTyped = false;              // the user typed into the title box
    std::optional<std::string> longText;  // the text as stored, only when it was changed
};

// Stores the edits into record `shown`; when no record in use is shown, a record of
// `kind` is created under UniqueSharedTitle. Sets Modified when anything changed.
// Returns the record now shown, or kNoSharedRecord (nothing stored) when the title
// is shorter than kShortestSharedTitle.
int32_t StoreSharedEdits(Database& db, uint16_t kind, int32_t shown, const SharedEdits& edits);

// Puts a picture number (0 empties the slot) into slot 0..3 of record n; touches its
// change date and sets Modified.
void SetSharedPicture(Database& db, int32_t n, int slot, int32_t number);

// Deletes record n and clears every place, source and shared note of persons and
// families that cites it. Sets Modified.
void DeleteSharedRecord(Database& db, int32_t n);

// A user of a shared record as the editors list it: a person (100000 + its ID) by its
// name-index text, a family (its ID) as "husband / wife".
std::string SharedUserName(const Database& db, int32_t user);
// The users of record n in that form, in their registered order.
std::vector<std::string> SharedUserNames(const Database& db, int32_t n);

}  // namespace kinreed
