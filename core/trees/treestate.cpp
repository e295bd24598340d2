#include "trees/treestate.h"

#include "trees/treewalk.h"

namespace kinreed {

void TreeState::FreeTree() {
    for (const auto& root : Roots) WalkTree(*root, [](ttre5pos& node) { node.Person->TreeNode = nullptr; });
    Roots.Clear();
    Generations.Clear();
}

TreeState& CurrentTree() {
    static TreeState tree;
    return tree;
}

}  // namespace kinreed
