/*
 * Maps the numbered boxes of the raw editor onto the integer blocks. A person's box number is the
 * index itself, while a family's goes through FamilyIntOfBox for reading and writing alike, so
 * both directions agree.
 */
#include "entry/rawrecords.h"

#include <algorithm>
#include <limits>

#include "data/family.h"
#include "data/person.h"

namespace kinreed {

namespace {

constexpr int kFamilyBoxesInOrder = 17;  // FamilyInts 0..16, then the three after the children
// A stored block counts its integers in 16 bits.
constexpr int32_t kLargestFamilyCount = std::numeric_limits<uint16_t>::max() - tperson::kFixedInts;

// Box 16 gives integer 16, box 17 jumps over the children to kEndStatus, which is 39, and box 19
// gives 41.
int FamilyIntOfBox(int box) { return box < kFamilyBoxesInOrder ? box : kEndStatus + box - kFamilyBoxesInOrder; }

}  // namespace

std::array<std::optional<int32_t>, kRawBoxes> RawPersonBoxes(const tperson& person) {
    std::array<std::optional<int32_t>, kRawBoxes> boxes;
    // A person with two families has 15 integers, so boxes 15 to 19 stay without a value.
    for (int box = 0; box < kRawBoxes && box < static_cast<int>(person.Ints.size()); ++box)
        boxes[box] = person.Ints[box];
    return boxes;
}

void WriteRawPersonBox(tperson& person, int box, int32_t value) {
    if (box < 1 || box >= static_cast<int>(person.Ints.size())) return;
    person.Ints[box] = value;
    // Raising the count from 2 to 4 appends two zero entries; lowering it to 1 drops the last
    // family number for good.
    if (box == kPersonFamilyCount)
        person.Ints.resize(tperson::kFixedInts + std::clamp(value, 0, kLargestFamilyCount), 0);
}

std::array<int32_t, kRawBoxes> RawFamilyBoxes(const tfamily& family) {
    std::array<int32_t, kRawBoxes> boxes{};
    for (int box = 0; box < kRawBoxes; ++box) boxes[box] = family.Ints[FamilyIntOfBox(box)];
    return boxes;
}

void WriteRawFamilyBox(tfamily& family, int box, int32_t value) {
    if (box >= 0 && box < kRawBoxes) family.Ints[FamilyIntOfBox(box)] = value;
}

}  // namespace kinreed
