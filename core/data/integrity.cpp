// The consistency check run before the database is replaced or saved.
//
// Codes 1 and 2 (a list that is not accessible) cannot arise: the lists are members of
// the Database object and exist as long as it does. Codes 10 and 11 (a person without
// 15 text slots or 6 events) cannot arise either: the slots and rows are fixed-size arrays
// of the record. Likewise a text slot is never unreadable for its stated length, because
// a TextBlock owns exactly the bytes its length counts.
#include "app/textutil.h"
#include "app/userinterface.h"
#include "data/database.h"

namespace kinreed {

namespace {

constexpr size_t kMostRefs = 30;

// 0.9 × n rounded, ties going to the even number.
int32_t NineTenths(int32_t n) {
    const int64_t tenths = 9LL * n;
    int64_t whole = tenths / 10;
    const int64_t rest = tenths % 10;
    if (rest > 5 || (rest == 5 && whole % 2 != 0)) ++whole;
    return static_cast<int32_t>(whole);
}

// The stored counts must describe the record: 15 texts, 6 events, an integer block of
// 13 + FamilyCount values, at most 30 picture references.
bool PersonRecordSound(const tperson& person) {
    const auto& ints = person.Ints;
    const int32_t families = ints[kPersonFamilyCount];
    return ints[kPersonTextCount] == tperson::kTextCount && ints[kPersonEventCount] == tperson::kEventCount &&
           families >= 0 && ints.size() == static_cast<size_t>(tperson::kFixedInts + families) &&
           person.Refs.size() <= kMostRefs;
}

bool FamilyRecordSound(const tfamily& family) {
    return family.ChildCount() >= 0 && family.ChildCount() <= tfamily::kMaxChildren && family.Refs.size() <= kMostRefs;
}

}  // namespace

IntegrityFailure FindIntegrityFailure(const Database& db) {
    const int32_t persons = db.Persons.Count();
    const int32_t families = db.Families.Count();
    if (persons > 100 && families > NineTenths(persons)) return {12, 0};
    if (persons > 50 && families == 0) return {13, 0};

    for (int32_t n = 1; n <= persons; ++n) {
        const tperson* person = db.Person(n);
        if (!person) return {4, n};
        // Without its fixed integers not even the record number can be read.
        if (person->Ints.size() < tperson::kFixedInts) return {5, n};
        if (!person->InUse()) continue;
        if (!PersonRecordSound(*person)) return {5, n};
        if (person->ID() != n) return {6, n};
    }
    for (int32_t n = 1; n <= families; ++n) {
        const tfamily* family = db.Family(n);
        if (!family) return {7, n};
        if (!family->InUse()) continue;
        if (!FamilyRecordSound(*family)) return {8, n};
        if (family->ID() != n) return {9, n};
    }
    return {};
}

bool CheckListIntegrity(Database& db) {
    const IntegrityFailure failure = FindIntegrityFailure(db);
    if (failure.code == 0) return true;
    UI().Beep();
    UI().ShowMessage("", IntText(failure.record) + " - " + IntText(failure.code));
    return false;
}

}  // namespace kinreed
