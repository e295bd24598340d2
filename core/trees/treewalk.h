#pragma once
// Visits a tree depth first, each node before its children, on an explicit stack
// so that trees thousands of boxes deep do not exhaust the call stack.
#include <vector>

#include "trees/treenode.h"

namespace kinreed {

// `visit(node)` may add children to the node it is given; they are visited next.
template <class Visit>
void WalkTree(ttre5pos& root, Visit visit) {
    std::vector<ttre5pos*> pending{&root};
    while (!pending.empty()) {
        ttre5pos& node = *pending.back();
        pending.pop_back();
        visit(node);
        const auto children = node.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back(child->get());
    }
}

}  // namespace kinreed
