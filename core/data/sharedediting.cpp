/*
 * Carries out the shared-record editor's changes on the database and names the users of a record
 * for display. The record list keeps its own indexes current; this code adds what the list cannot
 * do alone, namely choosing a free title, clearing citations in persons and families, and setting
 * Modified.
 */
#include "data/sharedediting.h"

#include "app/textutil.h"
#include "data/database.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

// Users of 100001 and above are persons, the rest families.
constexpr int32_t kPersonUserOffset = 100000;

void ClearCitation(int32_t& citation, int32_t n) {
    // 0 stands for no citation.
    if (citation == n) citation = 0;
}

void ClearCitations(EventRow& event, int32_t n) {
    ClearCitation(event.Place, n);
    ClearCitation(event.Source, n);
}

std::string SpouseName(const Database& db, int32_t person) {
    const tperson* spouse = db.Person(person);
    return spouse != nullptr && spouse->InUse() ? FullName(*spouse) : std::string();
}

}  // namespace

// With "Bergen" and "Bergen (1)" in use, the result is "Bergen (2)". Only records of the same kind
// count, and deleted ones do not block a title.
std::string UniqueSharedTitle(const tcomdatlist& list, uint16_t kind, std::string_view title) {
    if (list.FindShared(kind, title) < 0) return std::string(title);
    for (int64_t suffix = 1;; ++suffix) {
        std::string numbered = std::string(title) + " (" + IntText(suffix) + ")";
        if (list.FindShared(kind, numbered) < 0) return numbered;
    }
}

int32_t StoreSharedEdits(Database& db, uint16_t kind, int32_t shown, const SharedEdits& edits) {
    if (edits.title.size() < kShortestSharedTitle) return kNoSharedRecord;
    int32_t n = db.Shared.ValidShared(shown);
    // ValidShared gives 0 for a deleted record as well as for none, so edits made while one is
    // shown go into a new record.
    if (n == 0) {
        n = db.Shared.AppendShared(kind, UniqueSharedTitle(db.Shared, kind, edits.title));
        db.Modified = true;
    } else if (edits.titleTyped) {
        db.Shared.SetSharedText(n, 1, edits.title);
        db.Modified = true;
    }
    // An empty string here clears the long text, whereas an unset value leaves it alone. The title
    // is stored first because code 2 would turn the text into the title of an untitled record.
    if (edits.longText) {
        db.Shared.SetSharedText(n, 2, *edits.longText);
        db.Modified = true;
    }
    return n;
}

void SetSharedPicture(Database& db, int32_t n, int slot, int32_t number) {
    if (db.Shared.ValidShared(n) == 0) return;
    db.Shared.SetPicture(n, slot, number);
    db.Modified = true;
}

void DeleteSharedRecord(Database& db, int32_t n) {
    tcomdat* record = db.Shared.SharedAt(n);
    if (record == nullptr) return;
    db.Shared.DeleteShared(n);
    // The pointer is still good, since deleting blanks the record without removing it from the
    // list.
    record->Users.clear();
    // Goes through all persons and families rather than the record's Users, and includes those not
    // in use, so no citation of n is left in them.
    for (const auto& person : db.Persons) {
        if (!person) continue;
        for (EventRow& event : person->Events) ClearCitations(event, n);
        for (int32_t& note : person->SharedNotes) ClearCitation(note, n);
    }
    for (const auto& family : db.Families) {
        if (!family) continue;
        for (EventRow& event : family->Events) ClearCitations(event, n);
        for (int32_t& note : family->SharedNotes) ClearCitation(note, n);
    }
    db.Modified = true;
}

std::string SharedUserName(const Database& db, int32_t user) {
    // 100001 is person 1, while 100000 itself still counts as a family.
    if (user > kPersonUserOffset) {
        const tperson* person = db.Person(user - kPersonUserOffset);
        return person != nullptr ? PersonSortText(db, *person, db.Index.Kind()) : std::string();
    }
    const tfamily* family = db.Family(user);
    if (family == nullptr) return {};
    // A missing or unused spouse leaves its side empty and the slash stays, as in " / Anna".
    return SpouseName(db, family->Husband()) + " / " + SpouseName(db, family->Wife());
}

std::vector<std::string> SharedUserNames(const Database& db, int32_t n) {
    std::vector<std::string> names;
    if (const tcomdat* record = db.Shared.SharedAt(n)) {
        // A user that cannot be found adds an empty name, so the positions match those in Users.
        for (int32_t user : record->Users) names.push_back(SharedUserName(db, user));
    }
    return names;
}

}  // namespace kinreed
