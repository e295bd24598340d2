#pragma once
// Growing a tree: a node for a person and, depth first, every tree child its kind
// asks for (parents, children, spouses, common-ancestor links, blank parents).
#include <array>
#include <cstdint>
#include <memory>

#include "trees/treelimits.h"
#include "trees/treenode.h"

namespace kinreed {

class Database;
class TreeState;
class tperson;

// Kind of a blank ancestor box while it grows; it becomes 1 once complete.
constexpr int32_t kBlankAncestorKind = 99;

// Ancestor numbers above this are unknown (stored as 0): 2^55 - 1.
constexpr int64_t kMaxAncestorNumber = 0x00FFFFFFFFFFFFFF / 2;

// Father (side 0) or mother (side 1) of a node numbered n: 2n or 2n + 1; unknown stays unknown.
inline int64_t ParentAncestorNumber(int64_t n, int32_t side) { return n == 0 ? 0 : 2 * n + side; }

// The arguments of one node: the parent's marriage it descends through (1-based),
// its generation, the generation bound handed down, its kind, person and ancestor number.
struct NodeRequest {
    int32_t marriage = 0;
    int32_t generation = 1;
    int32_t limit = 0;
    int32_t kind = 0;
    tperson* person = nullptr;
    int64_t number = 1;
};

// One tree, or one forest, being grown. It counts the nodes of every generation as
// they appear, so that a tree that will not fit its limits (long chains, damaged
// data where someone is their own ancestor) stops with a TreeLimitError at once.
class TreeGrowth {
public:
    TreeGrowth(Database& db, TreeState& tree) : db_(db), tree_(tree) {}

    // Makes the node and all its descendants in the order of the recursive
    // definition, marking each person as in the tree; `parent` is only recorded.
    std::unique_ptr<ttre5pos> CreateNode(const NodeRequest& request, ttre5pos* parent);

private:
    struct Frame;

    std::unique_ptr<ttre5pos> MakeNode(const NodeRequest& request, ttre5pos* parent);
    void AdmitGeneration(int32_t generation, bool widensDownward);
    bool NextChild(Frame& frame, NodeRequest& request);
    bool NextParent(Frame& frame, NodeRequest& request);
    bool NextOfMarriages(Frame& frame, NodeRequest& request);
    bool NextLink(Frame& frame, NodeRequest& request);
    bool NextBlankParent(Frame& frame, NodeRequest& request);
    void TurnHourglass(Frame& frame);

    Database& db_;
    TreeState& tree_;
    // Nodes made per generation -200..200; the range check keeps generations inside.
    std::array<int32_t, 2 * kMaxTreeGenerations + 1> members_{};
};

}  // namespace kinreed
