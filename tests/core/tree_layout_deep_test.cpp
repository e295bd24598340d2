#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tree_fixture.h"
#include "trees/alignnode.h"
#include "trees/boxmeasurer.h"
#include "trees/finishnode.h"

namespace kinreed {
namespace {

// Trees made node by node: shapes that building does not make as easily, and depths that
// a recursive layout could not take.
class DeepLayoutTest : public test::TreeLayoutFixture {
protected:
    ttre5pos& NewNode(ttre5pos* parent, int32_t generation) {
        auto node = std::make_unique<ttre5pos>();
        node->Kind = 9;
        node->Generation = generation;
        node->Person = &tree.BlankPerson;
        return parent ? parent->AddChild(std::move(node)) : tree.Roots.Append(std::move(node));
    }
    void Measure() {
        for (tgeneration& g : tree.Generations) g.X = 0, g.Y = 10;
        BoxMeasurer measurer(tree, db, canvas, {});
        for (const auto& root : tree.Roots) measurer.MeasureNode(*root);
        for (tgeneration& g : tree.Generations) g.X = g.Y = 10;
    }
    // The aligned layout as it reads: recursive, on the breadth axis y.
    int32_t AlignRecursively(ttre5pos& node, int32_t start) {
        tgeneration& g = tree.Generations.At(node.Generation);
        const int32_t b = std::max(start, g.Y);
        if (node.ChildCount() == 0) {
            node.Y = b;
            g.Y = b + node.Height + tree.Layout.LineHeight;
            return b;
        }
        for (int32_t i = 0; i < node.ChildCount(); ++i) {
            const int32_t r = AlignRecursively(node.Child(i), b);
            if (i == 0) {
                node.Y = r;
                g.Y = r + node.Height + tree.Layout.LineHeight;
            }
        }
        return node.Y;
    }
    std::vector<int32_t> Positions() const {
        std::vector<int32_t> ys;
        for (ttre5pos* node : Nodes()) ys.push_back(node->Y);
        return ys;
    }
};

// Two forest trees over five generations; children are added in a generation that is not
// always the next, as all-relatives trees do, so frontiers interleave between branches.
TEST_F(DeepLayoutTest, AlignedLayoutGivesTheRecursiveResult) {
    tree.Generations.Reset(5);
    for (int32_t r = 0; r < 2; ++r) {
        ttre5pos& root = NewNode(nullptr, 1 + r);
        std::vector<ttre5pos*> level{&root};
        for (int32_t depth = 0; depth < 4; ++depth) {
            std::vector<ttre5pos*> next;
            for (size_t i = 0; i < level.size(); ++i) {
                const int32_t children = static_cast<int32_t>(1 + (i + depth + r) % 3);
                for (int32_t c = 0; c < children; ++c) {
                    const int32_t generation = std::clamp<int32_t>(level[i]->Generation + (c == 1 ? -1 : 1), 1, 5);
                    next.push_back(&NewNode(level[i], generation));
                }
            }
            level = next;
        }
    }
    ASSERT_GT(Nodes().size(), 20u);
    Measure();
    for (const auto& root : tree.Roots) AlignNode(tree, *root, 10);
    const std::vector<int32_t> iterative = Positions();
    Measure();
    for (const auto& root : tree.Roots) AlignRecursively(*root, 10);
    EXPECT_EQ(iterative, Positions());
}

// A chain 100,000 boxes deep in two alternating generations.
TEST_F(DeepLayoutTest, AChainThousandsDeepIsLaidOutWithoutRecursion) {
    tree.Generations.Reset(2);
    ttre5pos* node = &NewNode(nullptr, 1);
    for (int32_t depth = 1; depth < 100000; ++depth) node = &NewNode(node, 1 + depth % 2);
    Measure();
    // Measuring stacked the chain in turns: the deepest box lies far down its generation.
    EXPECT_EQ(node->Y, 10 + (100000 / 2 - 1) * (node->Height + 10));
    AlignNode(tree, tree.Roots.At(1), 10);
    tree.Layout.GenerationGap = 24;
    FinishNode(tree, tree.Roots.At(1));
    // Nothing was settled before the deepest box, so every box is level with it.
    for (ttre5pos* each : Nodes()) ASSERT_EQ(each->Y, 10);
    EXPECT_EQ(node->SideCode, 3);
    EXPECT_EQ(node->ParentPointY, 10 + tree.Layout.LineHeight / 2);
}

TEST_F(DeepLayoutTest, AGenerationOutsideTheTableIsARangeError) {
    tree.Generations.Reset(1);
    NewNode(&NewNode(nullptr, 1), 2);
    try {
        Measure();
        FAIL() << "measuring succeeded";
    } catch (const TreeLimitError& error) {
        EXPECT_EQ(error.Limit(), TreeLimit::Generations);
    }
}

}  // namespace
}  // namespace kinreed
