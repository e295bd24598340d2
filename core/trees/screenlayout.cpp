/*
 * Lays the tree out for the window in a fixed order: reset, measure, position across the breadth,
 * place the generations, finish the nodes. Each step builds on values that the earlier ones left
 * in the tree.
 */
#include "trees/screenlayout.h"

#include "app/canvas.h"
#include "trees/alignnode.h"
#include "trees/boxmeasurer.h"
#include "trees/finishnode.h"
#include "trees/placegenerations.h"
#include "trees/spreadevenly.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int kEvenlySpread = 39;
constexpr int32_t kScreenStart = 10;

}  // namespace

void LayoutTreeOnScreen(TreeState& tree, Database& db, Canvas& canvas, const TreePictureTest& hasPicture) {
    ResetGenerationLayout(tree, kScreenStart);
    BoxMeasurer measurer(tree, db, canvas, hasPicture);
    for (const auto& root : tree.Roots) measurer.MeasureNode(*root);

    const bool spread = tree.Parm.Option(kEvenlySpread);
    if (spread) {
        SpreadEvenly(tree);
    } else {
        // Puts the frontiers back to the start after measuring, so that AlignNode begins from
        // there.
        for (tgeneration& g : tree.Generations) g.X = g.Y = kScreenStart;
        for (const auto& root : tree.Roots) AlignNode(tree, *root, kScreenStart);
    }
    // The quarter is the unit of the connector lanes; spread trees get lanes twice as wide.
    tree.Layout.Quarter = canvas.TextHeight("0") / (spread ? 2 : 4);
    // PlaceGenerations reads this gap, so it must be set first. A text height of 16 gives 48 when
    // aligned and 96 when spread.
    tree.Layout.GenerationGap = 12 * tree.Layout.Quarter;
    PlaceGenerations(tree, kScreenStart);
    for (const auto& root : tree.Roots) FinishNode(tree, *root);
}

}  // namespace kinreed
