#pragma once
// The aligned layout: every node level with its first tree child along the breadth
// axis, and no box overlapping an earlier box of its generation.
#include <cstdint>

namespace kinreed {

class TreeState;
struct ttre2parm;
struct ttre5pos;

// Places `node` and its subtree from `start` on; gives the node's position. The generation
// frontiers must be set (10 on the screen) before the first root, and the line height measured.
int32_t AlignNode(TreeState& tree, ttre5pos& node, int32_t start);

// The page grid along the breadth axis: page length, the margin before the usable
// area, and the usable length.
struct PageAxis {
    int32_t Length = 0;
    int32_t Margin = 0;
    int32_t Usable = 0;
};
// Page height, top margin, usable height in horizontal directions; width, left, usable width in vertical ones.
PageAxis BreadthPageAxis(const ttre2parm& parm);

// AlignNode for a multi-page print: a box that would cross a page seam moves to the start
// of the next page's usable area. `handedSize` is the size a parent hands its children.
int32_t AlignNodeOnPages(TreeState& tree, ttre5pos& node, int32_t start, int32_t handedSize, const PageAxis& pages);

}  // namespace kinreed
