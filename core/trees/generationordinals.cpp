#include "trees/generationordinals.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "trees/treestate.h"

namespace kinreed {

void NumberInGeneration(TreeState& tree, ttre5pos& root) {
    // Depth first, each node before its children, as the members were filled.
    std::vector<std::pair<ttre5pos*, int32_t>> pending{{&root, 0}};
    while (!pending.empty()) {
        auto [node, ordinal] = pending.back();
        pending.pop_back();
        node->ParentOrdinal = ordinal;
        const int32_t own = ++tree.Counters.At(node->Generation);
        const auto children = node->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) pending.emplace_back(child->get(), own);
    }
}

}  // namespace kinreed
