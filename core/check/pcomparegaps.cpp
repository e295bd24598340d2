/*
 * Copies single fields between two persons wherever one has a value and the other has none. One
 * table pairs the number a field is read by with the code it is written by, and the labels, the
 * comparison and both filling functions work from that table. The range of the setter code tells
 * whether a field is a date, a place, a source or a text. Places and sources travel as record
 * numbers, the rest as text.
 */
#include "check/pcomparegaps.h"

#include "app/langtext.h"
#include "data/database.h"
#include "data/personfields.h"
#include "data/personops.h"

namespace kinreed {

// The order of the pairs is the order in which filled fields are reported. Field 2 is written by
// setter 31, which the label code reads as the date of event row 0, born.
const std::array<GapPair, 26> kGapPairs = {{
    {2, 31}, {3, 41}, {4, 32}, {5, 42}, {6, 33}, {7, 43}, {8, 34}, {9, 44}, {10, 22},
    {11, 24}, {12, 25}, {13, 28}, {14, 29}, {15, 30}, {17, 26}, {18, 27}, {19, 61}, {21, 62},
    {23, 63}, {25, 64}, {30, 35}, {31, 45}, {32, 36}, {33, 46}, {34, 65}, {36, 66},
}};

namespace {

constexpr int kTextDate = 909, kTextPlace = 910, kTextSource = 178;
constexpr int kEventTexts[] = {159, 160, 161, 162};  // born, christened, died, buried
constexpr int kTextReligiousName = 163, kTextOccupation = 164, kTextRefNumber = 165;
constexpr int kTextAddress = 169, kTextNote = 170;
constexpr int kUserTextCaption = 1, kUserEventCaption = 4;
// Setters that take a record by number instead of a text: places 101..106, sources 111..116.
constexpr int kPlaceByNumber = 101 - 41, kSourceByNumber = 111 - 61;

bool IsDateSetter(int setter) { return setter >= 31 && setter <= 36; }
bool IsPlaceSetter(int setter) { return setter >= 41 && setter <= 46; }
bool IsSourceSetter(int setter) { return setter >= 61 && setter <= 66; }

const GapPair* PairOfField(int field) {
    for (const GapPair& pair : kGapPairs)
        if (pair.field == field) return &pair;
    return nullptr;
}

std::string EventLabel(const Database& db, int row) {
    // Rows below kUserEvent1 have fixed language texts; the later ones take their captions from
    // the database header, starting at caption 4.
    return row < kUserEvent1 ? LangText(kEventTexts[row]) : db.Header.Caption(kUserEventCaption + row - kUserEvent1);
}

bool Has(const Database& db, const tperson& person, int field) { return !PersonFieldText(db, person, field, false).empty(); }

// The caller has made sure that `from` holds the field. Field 3 has setter 41, so its place is
// written through 41 + 60 = 101; field 19 has setter 61 and goes through 61 + 50 = 111.
void Receive(Database& db, tperson& into, const tperson& from, const GapPair& pair) {
    if (IsPlaceSetter(pair.setter) || IsSourceSetter(pair.setter)) {
        const int byNumber = pair.setter + (IsPlaceSetter(pair.setter) ? kPlaceByNumber : kSourceByNumber);
        SetPersonField(db, into, byNumber, SharedRecordOfField(from, pair.field));
    } else {
        // The view points into a temporary string, which lives until the call has returned.
        SetPersonField(db, into, pair.setter, std::string_view(PersonFieldText(db, from, pair.field, false)));
    }
}

// A person that received fields: changed today, and its key in the name index made current.
void Touch(Database& db, tperson& person) {
    TouchPerson(db, person);
    // A person who is not in the index is not added to it here.
    if (db.Index.IndexOf(person.ID()) >= 0) db.Index.UpdateInIndex(db, person);
}

}  // namespace

std::string GapFieldLabel(const Database& db, int field) {
    // A field outside the table gets an empty label.
    const GapPair* pair = PairOfField(field);
    if (!pair) return {};
    const int setter = pair->setter;
    // The distance from the start of the range is the event row: setter 33 gives row 2, died.
    if (IsDateSetter(setter)) return EventLabel(db, setter - 31) + ", " + LangText(kTextDate);
    if (IsPlaceSetter(setter)) return EventLabel(db, setter - 41) + ", " + LangText(kTextPlace);
    if (IsSourceSetter(setter)) return EventLabel(db, setter - 61) + ", " + LangText(kTextSource);
    // The remaining setters are 21 plus the number of the text slot.
    switch (setter - 21) {
        case kReligiousName: return LangText(kTextReligiousName);
        case kOccupation: return LangText(kTextOccupation);
        case kRefNumber: return LangText(kTextRefNumber);
        case kAddress: return LangText(kTextAddress);
        case kPublicNote: return LangText(kTextNote);
        case kUserText1: case kUserText2: case kUserText3: return db.Header.Caption(kUserTextCaption + setter - 21 - kUserText1);
        default: return {};
    }
}

bool SameGapValue(const Database& db, const tperson& a, const tperson& b, int field) {
    // Different texts settle the matter; the record numbers and long texts matter only when the
    // short texts agree.
    if (PersonFieldText(db, a, field, false) != PersonFieldText(db, b, field, false)) return false;
    const int32_t recordA = SharedRecordOfField(a, field), recordB = SharedRecordOfField(b, field);
    // Equal titles of two different records: the same only when their long texts agree too.
    return recordA == recordB || db.Shared.SharedLongText(recordA) == db.Shared.SharedLongText(recordB);
}

std::vector<int> FillGapsFrom(Database& db, tperson& into, const tperson& from) {
    std::vector<int> filled;
    for (const GapPair& pair : kGapPairs) {
        // The planner in the merge applies the same two conditions to this table, so that its
        // announced fields match what is written here. Change them together.
        if (Has(db, into, pair.field) || !Has(db, from, pair.field)) continue;
        Receive(db, into, from, pair);
        filled.push_back(pair.field);
    }
    // Nothing filled means the person keeps its change date and index entry.
    if (!filled.empty()) Touch(db, into);
    return filled;
}

int FillGapsFromEachOther(Database& db, tperson& a, tperson& b) {
    // Each decision is taken on the persons as they were: what b receives must not come back to a.
    std::vector<const GapPair*> toA, toB;
    for (const GapPair& pair : kGapPairs) {
        const bool aHas = Has(db, a, pair.field), bHas = Has(db, b, pair.field);
        // Both having a value, or both lacking one, leaves the pair out even when the values
        // differ. If only `a` has an occupation, the pair goes to toB.
        if (aHas != bHas) (aHas ? toB : toA).push_back(&pair);
    }
    // The stored pointers stay valid because they point into the constant table.
    for (const GapPair* pair : toA) Receive(db, a, b, *pair);
    for (const GapPair* pair : toB) Receive(db, b, a, *pair);
    if (!toA.empty()) Touch(db, a);
    if (!toB.empty()) Touch(db, b);
    return static_cast<int>(toA.size() + toB.size());
}

}  // namespace kinreed
