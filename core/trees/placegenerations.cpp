/*
 * Lines the generations up one after another along the tree's direction and derives the total
 * extent. ResetGenerationLayout comes before measuring, PlaceGenerations after the boxes have
 * their breadth positions, since it takes the breadth from the frontiers.
 */
#include "trees/placegenerations.h"

#include <algorithm>

#include "trees/layoutarithmetic.h"
#include "trees/treedirection.h"
#include "trees/treestate.h"

namespace kinreed {

void PlaceGenerations(TreeState& tree, int32_t start) {
    const int32_t direction = tree.Parm.Direction;
    const bool horizontal = IsHorizontalDirection(direction);
    const int32_t gap = tree.Layout.GenerationGap;
    GenerationTable& generations = tree.Generations;

    int32_t breadth = 0;
    for (tgeneration& g : generations) {
        breadth = std::max(breadth, horizontal ? g.Y : g.X);
        int32_t& extent = horizontal ? g.MaxWidth : g.MaxHeight;
        // The gap is stored in the extent itself, so placing twice without a reset and new
        // measuring would widen the tree.
        extent = CheckedPosition(int64_t{extent} + gap);
    }

    // Directions 3 and 6 put the youngest generation first, 9 and 12 the oldest.
    const bool youngestFirst = direction != 9 && direction != 12;
    const int32_t count = generations.Count();
    int64_t at = start;
    // With start 10 and extents of 150 and 200 in placing order, the generations start at 10 and
    // 160 and the total is 360.
    for (int32_t k = 1; k <= count; ++k) {
        tgeneration& g = generations.At(youngestFirst ? count + 1 - k : k);
        (horizontal ? g.X : g.Y) = CheckedPosition(at);
        at += horizontal ? g.MaxWidth : g.MaxHeight;
    }
    (horizontal ? tree.Layout.TotalHeight : tree.Layout.TotalWidth) = breadth;
    (horizontal ? tree.Layout.TotalWidth : tree.Layout.TotalHeight) = CheckedPosition(at);
}

void ResetGenerationLayout(TreeState& tree, int32_t y) {
    for (tgeneration& g : tree.Generations) {
        g.Y = y;
        g.X = 0;
        g.MaxWidth = 0;
        g.Level = 1;
        g.MaxHeight = 0;
    }
}

}  // namespace kinreed
