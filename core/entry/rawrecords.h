#pragma once
// The raw record editor's view of the integer blocks: twenty boxes of a person and
// twenty of a family, read and written one box at a time, as typed.
#include <array>
#include <cstdint>
#include <optional>

namespace kinreed {

class tfamily;
class tperson;

inline constexpr int kRawBoxes = 20;

// PersonInts 0..19; a box beyond the person's block (13 + family count) holds nothing.
std::array<std::optional<int32_t>, kRawBoxes> RawPersonBoxes(const tperson& person);
// Writes box 1..19 (0, the ID, is never written). A box beyond the block is skipped;
// the family count resizes the block, so that the block and the count agree.
void WriteRawPersonBox(tperson& person, int box, int32_t value);

// FamilyInts 0..16 and 39..41 as twenty boxes.
std::array<int32_t, kRawBoxes> RawFamilyBoxes(const tfamily& family);
void WriteRawFamilyBox(tfamily& family, int box, int32_t value);

}  // namespace kinreed
