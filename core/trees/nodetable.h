#pragma once
// The roots of the current tree: one, or one per forest tree (all relatives and
// blood relatives). Entries are numbered from 1; at most 9000.
#include <cstdint>
#include <memory>
#include <vector>

#include "trees/treenode.h"

namespace kinreed {

class NodeTable {
public:
    int32_t Count() const { return static_cast<int32_t>(roots_.size()); }
    // Entry n, 1..Count; any other number is a range error.
    ttre5pos& At(int32_t n) const;
    // Appends a root; the 9001st is a range error.
    ttre5pos& Append(std::unique_ptr<ttre5pos> root);
    // Frees every tree.
    void Clear() { roots_.clear(); }

    auto begin() const { return roots_.begin(); }
    auto end() const { return roots_.end(); }

private:
    std::vector<std::unique_ptr<ttre5pos>> roots_;
};

}  // namespace kinreed
