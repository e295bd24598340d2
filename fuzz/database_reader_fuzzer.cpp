// libFuzzer target: any bytes as a database file, opened as the program opens one. The first word
// chooses the version (the current one, 5555, 4444, anything else the oldest format), so one target
// reads them all. A file the reader refuses must leave an empty database, a reason and the settings
// as they were; a file it takes must hold together and save to bytes that read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/profile.h"
#include "data/database.h"

namespace {

using namespace kinreed;

void Require(bool condition) {
    if (!condition) std::abort();
}

bool Within(int32_t link, int32_t lowest, int32_t count) { return link >= lowest && link <= count; }

void CheckEvents(const auto& events, int32_t shared) {
    for (const EventRow& event : events) Require(Within(event.Place, 0, shared) && Within(event.Source, 0, shared));
}

// Every record in use sits in the slot of its number, and every link leads to a record of the lists.
void CheckRecords(const Database& db) {
    const int32_t persons = db.Persons.Count();
    const int32_t families = db.Families.Count();
    const int32_t shared = db.Shared.Count();
    for (int32_t n = 1; n <= persons; ++n) {
        const tperson* person = db.Person(n);
        Require(person != nullptr);
        Require(person->Ints.size() == static_cast<size_t>(tperson::kFixedInts + person->FamilyCount()));
        if (!person->InUse()) continue;
        Require(person->ID() == n);
        Require(Within(person->ParentFamily(), 0, families));
        for (int k = 1; k <= person->FamilyCount(); ++k) Require(Within(person->FamilyAt(k), 1, families));
        Require(Within(person->AdoptiveFather(), 0, persons) && Within(person->AdoptiveMother(), 0, persons));
        CheckEvents(person->Events, shared);
        for (int32_t note : person->SharedNotes) Require(Within(note, 0, shared));
    }
    for (int32_t n = 1; n <= families; ++n) {
        const tfamily* family = db.Family(n);
        Require(family != nullptr);
        Require(Within(family->ChildCount(), 0, tfamily::kIntCount - kFirstChild));
        if (!family->InUse()) continue;
        Require(family->ID() == n);
        Require(Within(family->Husband(), 0, persons) && Within(family->Wife(), 0, persons));
        for (int k = 1; k <= family->ChildCount(); ++k) Require(Within(family->ChildAt(k), 1, persons));
        CheckEvents(family->Events, shared);
        for (int32_t note : family->SharedNotes) Require(Within(note, 0, shared));
    }
    for (int32_t n = 1; n <= shared; ++n) Require(db.Shared.SharedAt(n) != nullptr);
    Require(db.Index.Count() == db.PersonsInUse());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Profile().SetDefaults();
    const tprofile before = Profile();
    Database db;
    std::string problem;
    if (LoadDatabaseBytes(db, bytes, &problem) != LoadResult::Loaded) {
        Require(!problem.empty());
        Require(db.Persons.Count() == 0 && db.Families.Count() == 0 && db.Shared.Count() == 0);
        Require(Profile().Bytes() == before.Bytes());
        return 0;
    }
    CheckRecords(db);
    // Saved and read again, the database must give the very same file.
    const std::string saved = WriteDatabaseBytes(db);
    Database again;
    Require(LoadDatabaseBytes(again, saved, &problem) == LoadResult::Loaded);
    CheckRecords(again);
    Require(WriteDatabaseBytes(again) == saved);
    return 0;
}
