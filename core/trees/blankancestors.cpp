/*
 * Walks the tree once and completes the parents of ancestor nodes, so that a node it fills ends
 * with two children, the father first and the mother second.
 */
#include "trees/blankancestors.h"

#include "data/person.h"
#include "trees/createnode.h"
#include "trees/treestate.h"
#include "trees/treewalk.h"

namespace kinreed {

namespace {

constexpr int32_t kYoungestBlankParentGeneration = -7;  // parents of this generation sit at -8
constexpr int32_t kBlankLimit = 90;

}  // namespace

void AddBlankAncestors(TreeGrowth& growth, TreeState& tree, ttre5pos& root) {
    WalkTree(root, [&](ttre5pos& node) {
        // Generation numbers fall going back from the root at 1, so a node at -7 still gets
        // parents and one at -8 does not. A node already in the oldest generation is left alone,
        // so blanks open no generation older than that.
        if (node.Kind != 1 || node.Generation < kYoungestBlankParentGeneration ||
            node.Generation <= tree.MinGeneration)
            return;
        auto blankParent = [&](int32_t side) {
            return growth.CreateNode({0, node.Generation - 1, kBlankLimit, kBlankAncestorKind, &tree.BlankPerson,
                                      ParentAncestorNumber(node.Number, side)},
                                     &node);
        };
        if (node.ChildCount() == 0) {
            node.AddChild(blankParent(0));
            node.AddChild(blankParent(1));
        } else if (node.ChildCount() == 1) {
            // The known parent keeps its side: a father first, a mother second.
            if (node.Child(0).Person->IsMale())
                node.AddChild(blankParent(1));
            else
                node.InsertChild(0, blankParent(0));
        }
    });
}

}  // namespace kinreed
