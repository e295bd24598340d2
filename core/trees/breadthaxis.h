#pragma once
// The axis along which one generation's boxes are stacked: y in horizontal directions
// (position y, size height, frontier g.Y), x in vertical ones (x, width, g.X).
#include <cstdint>

#include "trees/generationtable.h"
#include "trees/treenode.h"

namespace kinreed {

struct BreadthAxis {
    bool horizontal;

    int32_t& Position(ttre5pos& node) const { return horizontal ? node.Y : node.X; }
    int32_t Size(const ttre5pos& node) const { return horizontal ? node.Height : node.Width; }
    int32_t& Frontier(tgeneration& g) const { return horizontal ? g.Y : g.X; }
};

}  // namespace kinreed
