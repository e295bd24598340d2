/*
 * Owns the root trees through pointers, so a root keeps its address while the table grows, and
 * numbers them from 1.
 */
#include "trees/nodetable.h"

#include <string>

#include "trees/treelimits.h"

namespace kinreed {

ttre5pos& NodeTable::At(int32_t n) const {
    if (n < 1 || n > Count())
        throw TreeLimitError(TreeLimit::Roots, "tree root " + std::to_string(n) + " does not exist");
    return *roots_[static_cast<size_t>(n - 1)];
}

// Takes ownership; when the table is full the passed tree is freed as the exception leaves.
ttre5pos& NodeTable::Append(std::unique_ptr<ttre5pos> root) {
    if (Count() >= kMaxTreeRoots)
        throw TreeLimitError(TreeLimit::Roots,
                             "a tree cannot have more than " + std::to_string(kMaxTreeRoots) + " roots");
    roots_.push_back(std::move(root));
    return *roots_.back();
}

}  // namespace kinreed
