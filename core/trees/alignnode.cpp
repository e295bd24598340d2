/*
 * Places the boxes of a subtree along the breadth axis, children before parents, each parent at
 * the position of its first child. Every generation has a frontier, the first position free after
 * the box placed last in it, which pushes later boxes on. The frontiers live in the tree and carry
 * over from call to call. Given a page axis, a box that would not fit on the rest of its page is
 * moved to the next one.
 */
#include "trees/alignnode.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "trees/breadthaxis.h"
#include "trees/layoutarithmetic.h"
#include "trees/treedirection.h"
#include "trees/treelayouterror.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

// Where a node starts and the size it hands its children.
struct Start {
    int32_t position;
    int32_t handed;
};

// The post-order of the recursive layout on an explicit stack: a node's position is
// its first child's result, and its frontier moves as soon as that child is done.
class Aligner {
public:
    Aligner(TreeState& tree, const std::optional<PageAxis>& pages)
        : tree_(tree), axis_{IsHorizontalDirection(tree.Parm.Direction)}, pages_(pages) {}

    int32_t Align(ttre5pos& root, int32_t start, int32_t handed) {
        Enter(root, start, handed);
        int32_t result = 0;
        while (!stack_.empty()) {
            Frame& top = stack_.back();
            if (top.next < top.node->ChildCount()) {
                // Enter pushes onto the stack and may move its frames, so `top` must not be used
                // afterwards; the loop fetches it again.
                const Start from = top.from;
                Enter(top.node->Child(top.next), from.position, from.handed);
                continue;
            }
            if (top.node->ChildCount() == 0) Settle(*top.node, top.from.position);
            result = axis_.Position(*top.node);
            stack_.pop_back();
            if (stack_.empty()) break;
            Frame& parent = stack_.back();
            // Only the first child settles the parent. Later children are handed the same start
            // and are spread out by their generation's frontier.
            if (parent.next == 0) Settle(*parent.node, result);
            ++parent.next;
        }
        return result;
    }

private:
    struct Frame {
        ttre5pos* node;
        Start from;
        int32_t next;  // the child to lay out next
    };

    void Enter(ttre5pos& node, int32_t start, int32_t handed) {
        const int32_t frontier = axis_.Frontier(tree_.Generations.At(node.Generation));
        stack_.push_back({&node, pages_ ? OnPages(node, start, handed, frontier) : Start{std::max(start, frontier), 0}, 0});
    }

    Start OnPages(const ttre5pos& node, int32_t start, int32_t handed, int32_t frontier) const {
        const PageAxis& pages = *pages_;
        // Checked before the divisions below, which need a positive length.
        if (pages.Length <= 0) throw TreeLayoutError(TreeLayoutFault::NoPageLength, "the printed page has no length");
        int64_t size = axis_.Size(node);
        int64_t a = start;
        // The frontier pushes the node past the start its parent was fitted at. A first child's
        // position becomes the parent's, so the larger of the two sizes has to fit at the new
        // place.
        if (start < frontier) {
            size = std::max<int64_t>(size, handed);
            a = frontier;
        }
        const int64_t page = a / pages.Length;
        const int64_t pageStart = page * pages.Length;
        int64_t position;
        // With length 1000, margin 50 and usable 900, a size of 100 at 850 ends at 950 and stays.
        // At 900 it would end at 1000, so it goes to 1050 on the next page. At 1020 it fits but
        // lies in the margin, so it moves to 1050 as well.
        if (pageStart + pages.Margin + pages.Usable >= a + size)
            position = a - pageStart >= pages.Margin ? a : pageStart + pages.Margin;
        else
            position = pageStart + pages.Length + pages.Margin;
        return {CheckedPosition(position), CheckedPosition(size)};
    }

    void Settle(ttre5pos& node, int32_t position) {
        axis_.Position(node) = position;
        // A box of size 60 at 100 with a line height of 12 moves the frontier to 172. The sum is
        // made in 64 bits, so it cannot overflow before it is checked.
        axis_.Frontier(tree_.Generations.At(node.Generation)) =
            CheckedPosition(int64_t{position} + axis_.Size(node) + tree_.Layout.LineHeight);
    }

    TreeState& tree_;
    BreadthAxis axis_;
    std::optional<PageAxis> pages_;
    std::vector<Frame> stack_;
};

}  // namespace

int32_t AlignNode(TreeState& tree, ttre5pos& node, int32_t start) { return Aligner(tree, std::nullopt).Align(node, start, 0); }

// In the horizontal directions the breadth runs down the page, so height and top margin count;
// otherwise width and left margin.
PageAxis BreadthPageAxis(const ttre2parm& parm) {
    if (IsHorizontalDirection(parm.Direction)) return {parm.PageHeight, parm.TopMargin, parm.UsableHeight};
    return {parm.PageWidth, parm.LeftMargin, parm.UsableWidth};
}

int32_t AlignNodeOnPages(TreeState& tree, ttre5pos& node, int32_t start, int32_t handedSize, const PageAxis& pages) {
    return Aligner(tree, pages).Align(node, start, handedSize);
}

}  // namespace kinreed
