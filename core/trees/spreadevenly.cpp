/*
 * Takes one breadth from the widest generation, then gives every generation equal gaps over it.
 */
#include "trees/spreadevenly.h"

#include <algorithm>
#include <limits>

#include "trees/breadthaxis.h"
#include "trees/layoutarithmetic.h"
#include "trees/treedirection.h"
#include "trees/treestate.h"

namespace kinreed {

void SpreadEvenly(TreeState& tree, int32_t breadthExtra, int32_t firstAt) {
    const BreadthAxis axis{IsHorizontalDirection(tree.Parm.Direction)};
    int64_t breadth = std::numeric_limits<int32_t>::min();
    for (tgeneration& g : tree.Generations) breadth = std::max<int64_t>(breadth, axis.Frontier(g));
    breadth += breadthExtra;

    for (tgeneration& g : tree.Generations) {
        int64_t sizes = 0;
        for (const TreeMember& member : g.Members) sizes += axis.Size(*member.Node);
        // With breadth 100 and three boxes of 20 the spacing is 40 / 4 = 10, so from `firstAt` 10
        // the boxes start at 20, 50 and 80. The + 1 also keeps an empty generation from dividing
        // by zero.
        const int64_t spacing = (breadth - sizes) / (static_cast<int64_t>(g.Members.size()) + 1);
        int64_t next = firstAt + spacing;
        for (const TreeMember& member : g.Members) {
            axis.Position(*member.Node) = CheckedPosition(next);
            next += axis.Size(*member.Node) + spacing;
        }
    }
}

}  // namespace kinreed
