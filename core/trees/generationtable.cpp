/*
 * Keeps generation g at index g - 1 and checks each lookup against the current count, so an empty
 * table throws for any number.
 */
#include "trees/generationtable.h"

#include <string>

#include "trees/treelimits.h"

namespace kinreed {

namespace {

[[noreturn]] void GenerationOutOfRange(int32_t g) {
    throw TreeLimitError(TreeLimit::Generations, "generation " + std::to_string(g) + " is outside the tree");
}

}  // namespace

tgeneration& GenerationTable::At(int32_t g) {
    if (g < 1 || g > Count()) GenerationOutOfRange(g);
    return generations_[static_cast<size_t>(g - 1)];
}

const tgeneration& GenerationTable::At(int32_t g) const {
    if (g < 1 || g > Count()) GenerationOutOfRange(g);
    return generations_[static_cast<size_t>(g - 1)];
}

// Checked before anything changes, so a refused count keeps the old records. Otherwise the records
// are replaced, and references taken from At earlier no longer hold.
void GenerationTable::Reset(int32_t count) {
    if (count < 0 || count > kMaxTreeGenerations)
        throw TreeLimitError(TreeLimit::Generations, "a tree cannot span " + std::to_string(count) + " generations");
    generations_.assign(static_cast<size_t>(count), tgeneration{});
}

}  // namespace kinreed
