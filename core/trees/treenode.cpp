/*
 * Takes a subtree apart with a work list in place of recursion, and inserts children while keeping
 * their parent link and the child limit.
 */
#include "trees/treenode.h"

#include <string>

#include "trees/treelimits.h"

namespace kinreed {

ttre5pos::~ttre5pos() {
    // Every node below is detached before it dies, so each destructor finds no children.
    std::vector<std::unique_ptr<ttre5pos>> pending = std::move(children_);
    while (!pending.empty()) {
        std::unique_ptr<ttre5pos> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->children_) pending.push_back(std::move(child));
        node->children_.clear();
    }
}

ttre5pos& ttre5pos::InsertChild(int32_t index, std::unique_ptr<ttre5pos> child) {
    // Checked before anything changes, so a refused child leaves the list as it was.
    if (ChildCount() >= kMaxTreeChildren)
        throw TreeLimitError(TreeLimit::Children,
                             "a tree box cannot have more than " + std::to_string(kMaxTreeChildren) + " children");
    // The index must lie between 0 and ChildCount().
    child->Parent = this;
    return **children_.insert(children_.begin() + index, std::move(child));
}

}  // namespace kinreed
