/*
 * Tests the record numbers stored in persons and families in use against the sizes of the lists
 * they point into, and returns a sentence about the first one out of range. Persons are gone
 * through before families, and both end in the same routine for places, sources and notes. The
 * list counts are taken once at the start and handed down, so the lists must not change size
 * meanwhile.
 */
#include "data/recordlinks.h"

#include <span>

#include "data/database.h"

namespace kinreed {

namespace {

using Broken = std::optional<std::string>;

// A link of `record` to `what` number `link`, which must lie in lowest..count.
Broken Check(const std::string& record, const char* what, int32_t link, int32_t lowest, int32_t count) {
    // Links that may be absent are checked with a lowest of 0, entries of a counted list with 1.
    // With a count of 40, link 41 fails both ways, while 0 fails only as an entry of a family or
    // child list.
    if (link >= lowest && link <= count) return std::nullopt;
    return record + " names " + what + " " + std::to_string(link) + ", which the file does not hold (it holds " +
           std::to_string(count) + ")";
}

Broken CheckShared(const std::string& record, std::span<const EventRow> events, std::span<const int32_t> notes,
                   int32_t shared) {
    for (const EventRow& event : events) {
        if (Broken b = Check(record, "place", event.Place, 0, shared)) return b;
        if (Broken b = Check(record, "source", event.Source, 0, shared)) return b;
    }
    for (int32_t note : notes)
        if (Broken b = Check(record, "note", note, 0, shared)) return b;
    return std::nullopt;
}

Broken CheckPerson(const tperson& person, int32_t persons, int32_t families, int32_t shared) {
    const std::string record = "person " + std::to_string(person.ID());
    if (Broken b = Check(record, "parent family", person.ParentFamily(), 0, families)) return b;
    for (int k = 1; k <= person.FamilyCount(); ++k)
        if (Broken b = Check(record, "family", person.FamilyAt(k), 1, families)) return b;
    if (Broken b = Check(record, "adoptive father", person.AdoptiveFather(), 0, persons)) return b;
    if (Broken b = Check(record, "adoptive mother", person.AdoptiveMother(), 0, persons)) return b;
    return CheckShared(record, person.Events, person.SharedNotes, shared);
}

Broken CheckFamily(const tfamily& family, int32_t persons, int32_t shared) {
    const std::string record = "family " + std::to_string(family.ID());
    if (Broken b = Check(record, "husband", family.Husband(), 0, persons)) return b;
    if (Broken b = Check(record, "wife", family.Wife(), 0, persons)) return b;
    for (int k = 1; k <= family.ChildCount(); ++k)
        if (Broken b = Check(record, "child", family.ChildAt(k), 1, persons)) return b;
    return CheckShared(record, family.Events, family.SharedNotes, shared);
}

}  // namespace

std::optional<std::string> FindBrokenLink(const Database& db) {
    const int32_t persons = db.Persons.Count();
    const int32_t families = db.Families.Count();
    const int32_t shared = db.Shared.Count();
    // Records not in use are passed over, so numbers left in them are not reported. The test is by
    // range alone: a link to an emptied slot still counts as resolved.
    for (const auto& person : db.Persons)
        if (person && person->InUse())
            if (Broken b = CheckPerson(*person, persons, families, shared)) return b;
    for (const auto& family : db.Families)
        if (family && family->InUse())
            if (Broken b = CheckFamily(*family, persons, shared)) return b;
    return std::nullopt;
}

}  // namespace kinreed
