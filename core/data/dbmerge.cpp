/*
 * Adds the contents of a second database file to the open one. The file is parsed into a separate
 * Database, whose links are cleaned and whose dates are rewritten, and only then does Merger touch
 * the open database, so a file that cannot be read or parsed leaves that one as it was. Shared
 * records go over first, because persons and families cite them by numbers that this step hands
 * out. The index, title lists, adoption counts and user lists are rebuilt once all records are in.
 */
#include "data/dbmerge.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/profile.h"
#include "data/database.h"
#include "data/databasedetail.h"
#include "data/dateconversion.h"
#include "data/familyops.h"
#include "data/personops.h"
#include "data/sharedusers.h"
#include "data/wholefile.h"

namespace kinreed {

using namespace detail;

namespace {

constexpr int kTextMerging = 1033;
constexpr int32_t kHighestSerial = UINT16_MAX;  // the header's serial counters are 16-bit words

bool PersonInUse(const Database& db, int32_t n) {
    const tperson* person = db.Person(n);
    return person && person->InUse();
}

bool FamilyInUse(const Database& db, int32_t n) {
    const tfamily* family = db.Family(n);
    return family && family->InUse();
}

// The records of a file that opened may still name records it does not hold, or carry a number
// that is not their slot; after renumbering such a number would point into the open database.
void DropDanglingLinks(Database& other) {
    for (int32_t n = 1; n <= other.Persons.Count(); ++n) {
        tperson& person = *other.Person(n);
        if (!person.InUse()) continue;
        person.SetInt(kPersonID, n);
        if (!FamilyInUse(other, person.ParentFamily())) person.SetInt(kPersonParentFamily, 0);
        // Walks from the last family down, so that taking one out does not shift the entries still
        // to be checked.
        for (int k = person.FamilyCount(); k >= 1; --k)
            if (!FamilyInUse(other, person.FamilyAt(k))) RemoveFamily(person, person.FamilyAt(k));
        if (!PersonInUse(other, person.AdoptiveFather())) person.SetInt(kPersonAdoptiveFather, 0);
        if (!PersonInUse(other, person.AdoptiveMother())) person.SetInt(kPersonAdoptiveMother, 0);
    }
    for (int32_t n = 1; n <= other.Families.Count(); ++n) {
        tfamily& family = *other.Family(n);
        if (!family.InUse()) continue;
        family.Ints[kFamilyID] = n;
        for (FamilyInt spouse : {kHusband, kWife})
            if (!PersonInUse(other, family.Ints[spouse])) family.Ints[spouse] = 0;
        // Children still in use close up over the dropped ones: 7, 3, 9 without a person 3 becomes
        // 7, 9 and a count of 2. The write position never passes the one being read, so no unread
        // child is overwritten.
        int kept = 0;
        for (int k = 1; k <= ChildrenHeld(family); ++k)
            if (const int32_t child = family.ChildAt(k); PersonInUse(other, child)) family.Ints[kFirstChild + kept++] = child;
        for (int k = kept; k < tfamily::kMaxChildren; ++k) family.Ints[kFirstChild + k] = 0;
        family.Ints[kChildCount] = kept;
    }
}

// Dates are stored as text in the database's date format: the other file's are rewritten in ours.
void ConvertDatesToCurrentFormat(Database& other) {
    const int theirs = other.Header.DateFormat(), ours = Profile().DateFormat();
    if (theirs == ours) return;
    // Without a correction, a text readable in neither format stays as it is and nothing can
    // cancel the run. ConvertAllDates also makes its target the profile's format, which here is
    // the format already set.
    DateConversion conversion(theirs, ours, {});
    ConvertAllDates(other, conversion);
}

// Only the added record's pictures have to be found, and numbers of zero or below are ignored:
// added 5, 0 fits a present record with 5 and 8, while added 5, 6 does not.
bool SamePictures(const tcomdat& present, const tcomdat& added) {
    return std::all_of(added.Pictures.begin(), added.Pictures.end(), [&](int32_t picture) {
        return picture <= 0 || std::find(present.Pictures.begin(), present.Pictures.end(), picture) != present.Pictures.end();
    });
}

// Our record of the same kind with exactly that title and long text and every picture, 0 when none.
int32_t MatchingShared(const tcomdatlist& ours, int32_t ourCount, const tcomdat& added) {
    if (added.Title().Text().empty()) return 0;
    const int32_t found = ours.FindShared(added.Kind, added.Title().Text());
    // Records appended during this merge lie above ourCount and are no match, so only what the
    // open database held before can stand in for an added record.
    if (found < 1 || found > ourCount) return 0;
    const tcomdat& present = *ours.SharedAt(found);
    const bool same = present.Title().Text() == added.Title().Text() && present.LongText.Text() == added.LongText.Text() &&
                      SamePictures(present, added);
    return same ? found : 0;
}

// Serves a single Run: the records are moved out of `other_`, which is not to be read afterwards.
class Merger {
public:
    Merger(Database& db, Database& other, DatabaseMergeResult& result) : db_(db), other_(other), result_(result) {}

    void Run() {
        // Both offsets are taken before anything is appended: with 100 persons here, their person
        // 5 becomes 105.
        personOffset_ = db_.Persons.Count();
        familyOffset_ = db_.Families.Count();
        AddShared();
        AddPersons();
        AddFamilies();
        db_.Index.RebuildIndex(db_, Profile().SortMode());
        db_.Shared.RebuildTitleLists();
        RecountAdoptedChildren(db_);
        RebuildUsers(db_);
        db_.Modified = true;
    }

private:
    // Their shared records in use are found in ours or appended and get their new numbers; deleted
    // ones are appended as they are, and what cites them cites nothing.
    void AddShared() {
        const int32_t ourCount = db_.Shared.Count();
        std::vector<std::unique_ptr<tcomdat>> records = other_.Shared.TakeAll();
        // Record numbers start at 1, so entry 0 stays unused; deleted and missing records keep the
        // 0 that means no citation.
        sharedNumbers_.assign(records.size() + 1, 0);
        for (size_t k = 0; k < records.size(); ++k) {
            std::unique_ptr<tcomdat>& record = records[k];
            if (!record) continue;
            if (record->InUse == 0) {
                db_.Shared.AppendRecord(std::move(record));
                continue;
            }
            if (const int32_t found = MatchingShared(db_.Shared, ourCount, *record)) {
                sharedNumbers_[k + 1] = found;
                ++result_.sharedMatched;
                continue;
            }
            // Their serials stay; our counters move past them, so that no new record repeats one.
            const uint16_t kind = record->Kind;
            // With our counter at 40, a serial of 52 moves it to 52 and one of 30 leaves it; 70000
            // is held to 65535, because the cast to 16 bits would otherwise wrap it.
            if (kind >= kPlace && kind <= kNote && record->Serial > db_.Header.Serial(kind))
                db_.Header.SetSerial(kind, static_cast<uint16_t>(std::min(record->Serial, kHighestSerial)));
            // The user list belongs to the other file's numbering; RebuildUsers makes it anew at
            // the end of Run.
            record->Users.clear();
            sharedNumbers_[k + 1] = db_.Shared.AppendRecord(std::move(record));
            ++result_.shared;
        }
    }

    // Zero, negative numbers and numbers past the other file's last record all give 0, so a bad
    // citation is dropped and not carried over.
    int32_t SharedNumber(int32_t theirs) const {
        return theirs >= 1 && static_cast<size_t>(theirs) < sharedNumbers_.size() ? sharedNumbers_[theirs] : 0;
    }

    void AddPersons() {
        db_.Persons.Reserve(static_cast<size_t>(personOffset_ + other_.Persons.Count()));
        for (auto& person : other_.Persons) {
            if (person->InUse()) {
                RenumberPerson(*person, personOffset_, familyOffset_, 0);
                for (EventRow& event : person->Events) {
                    event.Place = SharedNumber(event.Place);
                    event.Source = SharedNumber(event.Source);
                }
                for (int32_t& note : person->SharedNotes) note = SharedNumber(note);
                ++result_.persons;
            }
            // Unused slots are moved over as well: leaving one out would shift every later person
            // off the number its offset gave it.
            db_.Persons.Append(std::move(person));
        }
    }

    void AddFamilies() {
        db_.Families.Reserve(static_cast<size_t>(familyOffset_ + other_.Families.Count()));
        for (auto& family : other_.Families) {
            if (family->InUse()) {
                RenumberFamily(*family, personOffset_, familyOffset_, 0);
                for (EventRow& event : family->Events) {
                    event.Place = SharedNumber(event.Place);
                    event.Source = SharedNumber(event.Source);
                }
                for (int32_t& note : family->SharedNotes) note = SharedNumber(note);
                ++result_.families;
            }
            db_.Families.Append(std::move(family));
        }
    }

    Database& db_;
    Database& other_;
    DatabaseMergeResult& result_;
    int32_t personOffset_ = 0;
    int32_t familyOffset_ = 0;
    std::vector<int32_t> sharedNumbers_;  // their record number -> ours, 0 for none
};

}  // namespace

DatabaseMergeResult MergeDatabaseBytes(Database& db, const std::string& bytes) {
    BusyCursor cursor;
    // Held until return, since the background validation may dissolve a family while records are
    // being renumbered. ConvertAllDates takes its own pause inside this one.
    ValidationPause pause;
    DatabaseMergeResult result;
    Database other;
    {
        BusyMessage busy(1177);
        if (ReadDatabaseRecords(other, bytes, &result.droppedPictures, &result.problem) != LoadResult::Loaded) {
            result.status = DatabaseMergeResult::Status::Damaged;
            return result;
        }
        DropDanglingLinks(other);
        ConvertDatesToCurrentFormat(other);
    }
    BusyMessage busy(kTextMerging);
    Merger(db, other, result).Run();
    return result;
}

DatabaseMergeResult MergeDatabaseFile(Database& db, const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        DatabaseMergeResult result;
        result.status = DatabaseMergeResult::Status::CannotOpen;
        return result;
    }
    return MergeDatabaseBytes(db, *bytes);
}

}  // namespace kinreed
