#pragma once
// One person: an integer block (identity, sex, family links), fifteen texts, six
// dated events, three shared notes and picture references, plus working fields
// that tools set and that are never stored.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/datefield.h"
#include "data/textblock.h"

namespace kinreed {

struct ttre5pos;

// Indexes of PersonInts.
enum PersonInt : int {
    kPersonID = 0,
    kPersonSex = 1,
    kPersonRefCount = 2,
    kPersonTextCount = 3,
    kPersonParentFamily = 4,
    kPersonFamilyCount = 5,
    kPersonLastRefSeq = 6,
    kPersonMark = 7,
    kPersonEventCount = 8,
    kPersonAdoptiveFather = 9,
    kPersonAdoptiveMother = 10,
    kPersonNoteCount = 11,
    kPersonLiving = 12,
    kPersonFirstFamily = 13,
};

// Text slots.
enum PersonText : int {
    kFirstName = 0,
    kReligiousName = 1,
    kChangeDate = 2,
    kOccupation = 3,
    kRefNumber = 4,
    kAddress = 5,
    kPublicNote = 6,
    kUserText1 = 7,
    kUserText2 = 8,
    kUserText3 = 9,
    kPrivateNote = 10,
    kLastName = 11,
    kYellowNote = 12,
};

// Event rows.
enum PersonEvent : int { kBirth = 0, kChristening = 1, kDeath = 2, kBurial = 3, kUserEvent1 = 4, kUserEvent2 = 5 };

class tperson {
public:
    static constexpr int kTextCount = 15;
    static constexpr int kEventCount = 6;
    static constexpr int kNoteCount = 3;
    static constexpr int kFixedInts = 13;

    tperson();

    // Stored fields.
    std::vector<int32_t> Ints;  // PersonInts: 13 + FamilyCount values
    std::array<TextBlock, kTextCount> Texts;
    std::array<EventRow, kEventCount> Events;
    std::array<int32_t, kNoteCount> SharedNotes{};
    std::vector<int32_t> Refs;

    int32_t ID() const { return Ints[kPersonID]; }
    bool InUse() const { return Ints[kPersonID] != 0; }
    int32_t Sex() const { return Ints[kPersonSex]; }
    bool IsMale() const { return Ints[kPersonSex] == 1; }
    int32_t ParentFamily() const { return Ints[kPersonParentFamily]; }
    int32_t FamilyCount() const { return Ints[kPersonFamilyCount]; }
    int32_t FamilyAt(int k) const { return Ints[kPersonFirstFamily + k - 1]; }  // 1-based
    int32_t Mark() const { return Ints[kPersonMark]; }
    int32_t AdoptiveFather() const { return Ints[kPersonAdoptiveFather]; }
    int32_t AdoptiveMother() const { return Ints[kPersonAdoptiveMother]; }
    bool Living() const { return Ints[kPersonLiving] == 1; }
    void SetInt(PersonInt index, int32_t value) { Ints[index] = value; }

    std::string_view Text(PersonText slot) const { return Texts[slot].Text(); }
    std::string_view FirstName() const { return Text(kFirstName); }
    std::string_view LastName() const { return Text(kLastName); }
    const DateField& EventDate(PersonEvent row) const { return Events[row].Date; }

    // Working fields, never stored.
    int64_t AncestorNumber = 0;
    int32_t Generation = 0;
    int32_t AdoptedChildren = 0;
    bool Visited = false;
    bool InTree = false;
    ttre5pos* TreeNode = nullptr;
    std::array<tperson*, 2> CommonLinks{};
    int32_t IndexInGeneration = 0;  // also the common-ancestor side and the timeline's birth year
    int32_t PageStamp = 0;          // also the timeline's death year
    int32_t PersonLines = 0;
    int32_t SpouseLines = 0;
    // Where a rich-text field of a printed form stopped, per person field 1..43; made on first use.
    int32_t& RichContinuation(int field);

private:
    std::unique_ptr<std::array<int32_t, 44>> richContinuation_;
};

// Bytes the record takes on disk, at least 20 integers counted.
int64_t StoredSize(const tperson& person);

}  // namespace kinreed
