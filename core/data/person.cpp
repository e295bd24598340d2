/*
 * Builds an empty person whose integer block already holds its own section counts, and adds up a
 * record's size from those same counts.
 */
#include "data/person.h"

#include <algorithm>

namespace kinreed {

tperson::tperson() : Ints(kFixedInts, 0) {
    Ints[kPersonTextCount] = kTextCount;
    Ints[kPersonEventCount] = kEventCount;
    Ints[kPersonNoteCount] = kNoteCount;
}

// A new array starts zeroed, so a field never written reads 0; an index outside 0..43 throws
// std::out_of_range.
int32_t& tperson::RichContinuation(int field) {
    if (!richContinuation_) richContinuation_ = std::make_unique<std::array<int32_t, 44>>();
    return richContinuation_->at(static_cast<size_t>(field));
}

int64_t StoredSize(const tperson& person) {
    // The backup estimate counts at least 20 integers, as the oldest format reserved them.
    constexpr int64_t kMinimumInts = 20;
    constexpr int64_t kMarkerAndIntCount = 6;
    // With two families, 13 + 2 = 15 integers count as 20; from eight families on, the real number
    // (21) is larger.
    int64_t size = 4 * std::max<int64_t>(tperson::kFixedInts + person.FamilyCount(), kMinimumInts) + kMarkerAndIntCount +
                   4 * int64_t{person.Ints[kPersonNoteCount]} + 24 * int64_t{person.Ints[kPersonEventCount]} +
                   8 * int64_t{person.Ints[kPersonTextCount]} + 4 * static_cast<int64_t>(person.Refs.size());
    for (const TextBlock& text : person.Texts) size += text.Length();
    return size;
}

}  // namespace kinreed
