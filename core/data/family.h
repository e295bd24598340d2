#pragma once
// One couple (or one parent) with up to 35 ordered children, marriage and
// pre-marriage events, the end of the union, two texts, notes and pictures.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/datefield.h"
#include "data/textblock.h"

namespace kinreed {

enum FamilyInt : int {
    kHusband = 0,
    kWife = 1,
    kChildCount = 2,
    kFamilyID = 3,
    kFirstChild = 4,  // children 1..35 at 4..38
    kEndStatus = 39,
    kStartStatus = 40,
    kFamilyRefCount = 41,
};

enum FamilyEvent : int { kMarriage = 0, kPreMarriage = 1 };
enum FamilyText : int { kFamilyNote = 0, kFamilyPrivateNote = 1 };

class tfamily {
public:
    static constexpr int kIntCount = 50;
    static constexpr int kMaxChildren = 35;

    std::array<int32_t, kIntCount> Ints{};
    std::array<EventRow, 2> Events;
    DateField EndDate;
    std::array<int32_t, 3> SharedNotes{};
    std::array<TextBlock, 2> Texts;
    std::vector<int32_t> Refs;

    int32_t ID() const { return Ints[kFamilyID]; }
    bool InUse() const { return Ints[kFamilyID] != 0; }
    int32_t Husband() const { return Ints[kHusband]; }
    int32_t Wife() const { return Ints[kWife]; }
    int32_t ChildCount() const { return Ints[kChildCount]; }
    int32_t ChildAt(int k) const { return Ints[kFirstChild + k - 1]; }  // 1-based
    int32_t EndStatus() const { return Ints[kEndStatus]; }
    // Kind of union 0..4: a stored 999 reads as 1, any other value above 4 as 0.
    int32_t StartStatus() const {
        int32_t s = Ints[kStartStatus];
        return s == 999 ? 1 : (s > 4 || s < 0) ? 0 : s;
    }

    // Working fields, never stored.
    bool Visited = false;
    // Where a rich-text field of a printed form stopped, per family field 73..76; made on first use.
    int32_t& RichContinuation(int field);

private:
    std::unique_ptr<std::array<int32_t, 4>> richContinuation_;
};

int64_t StoredSize(const tfamily& family);

}  // namespace kinreed
