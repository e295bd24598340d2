// libFuzzer target: any bytes as a GEDCOM file, imported into a new database and then added to it
// once more. The import must neither crash nor hang, and what it builds must hold together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/langtext.h"
#include "app/profile.h"
#include "data/database.h"
#include "exchange/gedcomimport.h"

namespace {

using namespace kinreed;

// Month and qualifier words and their GEDCOM forms, and every user field mapped, so that every rule can run.
const tprofile& Prepare() {
    static tprofile mapping;
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* gedcomMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    std::vector<std::pair<int, std::string>> texts;
    for (int i = 0; i < 12; ++i) {
        texts.emplace_back(1 + i, months[i]);
        texts.emplace_back(512 + i, gedcomMonths[i]);
    }
    texts.insert(texts.end(), {{13, "Bef"}, {14, "Abt"}, {15, "Aft"}, {524, "BEF"}, {525, "ABT"}, {526, "AFT"}});
    SetLanguageTexts(texts);
    mapping.SetSettingWord(2, 5);   // user text 1: PHON
    mapping.SetSettingWord(3, 2);   // user text 2: NATI
    mapping.SetSettingWord(4, 1);   // user text 3: CAUS
    mapping.SetSettingWord(9, 4);   // user event 1: CONF
    mapping.SetSettingWord(10, 6);  // user event 2: IMMI
    mapping.SetSettingWord(11, 1);  // pre-marriage: ENGA
    return mapping;
}

void Require(bool condition) {
    if (!condition) std::abort();
}

// Every record in use sits in the slot of its number, and every link leads to a record of the lists.
void CheckLinks(const Database& db) {
    const int32_t persons = db.Persons.Count();
    const int32_t families = db.Families.Count();
    const int32_t shared = db.Shared.Count();
    for (int32_t n = 1; n <= persons; ++n) {
        const tperson& person = *db.Person(n);
        Require(person.ID() == n);
        Require(person.ParentFamily() >= 0 && person.ParentFamily() <= families);
        Require(person.Ints.size() == static_cast<size_t>(tperson::kFixedInts + person.FamilyCount()));
        for (int k = 1; k <= person.FamilyCount(); ++k) Require(person.FamilyAt(k) >= 1 && person.FamilyAt(k) <= families);
        for (const EventRow& event : person.Events) Require(event.Place <= shared && event.Source <= shared);
        for (int32_t note : person.SharedNotes) Require(note >= 0 && note <= shared);
    }
    for (int32_t n = 1; n <= families; ++n) {
        const tfamily& family = *db.Family(n);
        Require(family.ID() == n);
        Require(family.ChildCount() >= 0 && family.ChildCount() <= tfamily::kMaxChildren);
        Require(family.Husband() <= persons && family.Wife() <= persons);
        for (int k = 1; k <= family.ChildCount(); ++k) Require(family.ChildAt(k) >= 1 && family.ChildAt(k) <= persons);
    }
    Require(db.Index.Count() == db.PersonsInUse());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const tprofile& mapping = Prepare();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Database db;
    GedcomImportOptions options;
    options.mapping = &mapping;
    const GedcomImportResult first = ImportGedcomBytes(db, bytes, options);
    if (first.status != GedcomImportResult::Status::Imported) return 0;
    Require(db.PersonsInUse() == first.persons && db.FamiliesInUse() == first.families);
    Require(first.rejectedLines.size() == std::min<size_t>(first.rejected, GedcomImportResult::kMaxListedLines));
    CheckLinks(db);
    options.addToDatabase = true;
    const GedcomImportResult second = ImportGedcomBytes(db, bytes, options);
    Require(db.PersonsInUse() == 2 * first.persons && second.rejected == first.rejected);
    CheckLinks(db);
    return 0;
}
