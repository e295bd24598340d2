/*
 * Checks how FinishNode completes a measured box: it takes one coordinate from the generation and
 * derives the side code and the two connection points from direction and kind. A table runs it on
 * a single hand-made node, and the later tests go through the whole layout to see the offset
 * applied and neighbouring boxes meet.
 */
#include "trees/finishnode.h"

#include <gtest/gtest.h>

#include "tree_fixture.h"
#include "trees/sidecode.h"

namespace kinreed {
namespace {

using test::NewFamily;

struct FinishCase {
    int32_t direction;
    uint16_t kind;
    uint16_t sideCode;
    int32_t childX, childY, parentX, parentY;
};

// GoogleTest makes a new fixture for every case, so the direction and generation table set by one
// case do not reach the next.
class FinishTable : public test::TreeLayoutFixture, public ::testing::WithParamInterface<FinishCase> {};

// A 60 × 40 box whose generation lies at (100, 200); line height 10, so h = 5 and w = 30.
TEST_P(FinishTable, SetsSideCodeAndConnectionPoints) {
    const FinishCase& c = GetParam();
    tree.Parm.Direction = c.direction;
    tree.Layout.LineHeight = 10;
    // Generations are numbered from 1, and the table must hold the node's generation before
    // FinishNode looks it up. The node itself is never added to the tree.
    tree.Generations.Reset(1);
    tree.Generations.At(1).X = 100;
    tree.Generations.At(1).Y = 200;
    ttre5pos node;
    node.Generation = 1;
    node.Kind = c.kind;
    node.Width = 60;
    node.Height = 40;
    // The breadth-axis position stays; the other comes from the generation.
    const bool horizontal = c.direction == 3 || c.direction == 9;
    (horizontal ? node.Y : node.X) = horizontal ? 200 : 100;
    // In direction 3, for example, only Y was preset to 200, so an X of 100 must come from the
    // generation.
    FinishNode(tree, node);
    EXPECT_EQ(node.X, 100);
    EXPECT_EQ(node.Y, 200);
    EXPECT_EQ(node.SideCode, c.sideCode);
    EXPECT_EQ(node.ChildPointX, c.childX);
    EXPECT_EQ(node.ChildPointY, c.childY);
    EXPECT_EQ(node.ParentPointX, c.parentX);
    EXPECT_EQ(node.ParentPointY, c.parentY);
}

// The box spans 100 to 160 across and 200 to 240 down. Sideways points lie at y = 200 + 5, half a
// line below the top and not at mid-height 220; vertical ones at x = 100 + 30. Kinds 2, 9 and 22
// swap the two points of kind 1, while kind 3 keeps kind 1's points under a code of its own.
INSTANTIATE_TEST_SUITE_P(
    DirectionsAndKinds, FinishTable,
    ::testing::Values(FinishCase{3, 1, 9, 160, 205, 100, 205}, FinishCase{3, 2, 3, 100, 205, 160, 205},
                      FinishCase{3, 9, 3, 100, 205, 160, 205}, FinishCase{3, 3, 21, 160, 205, 100, 205},
                      FinishCase{6, 1, 12, 130, 240, 130, 200}, FinishCase{6, 22, 6, 130, 200, 130, 240},
                      FinishCase{6, 3, 22, 130, 240, 130, 200}, FinishCase{9, 1, 3, 100, 205, 160, 205},
                      FinishCase{9, 2, 9, 160, 205, 100, 205}, FinishCase{9, 3, 20, 100, 205, 160, 205},
                      FinishCase{12, 1, 6, 130, 200, 130, 240}, FinishCase{12, 9, 12, 130, 240, 130, 200},
                      FinishCase{12, 3, 23, 130, 200, 130, 240},
                      // Kinds without connectors keep code 0 and no points.
                      FinishCase{3, 4, 0, 0, 0, 0, 0}, FinishCase{6, 5, 0, 0, 0, 0, 0}));

// Kind 1 has a code in directions 3, 6, 9 and 12, so the 0 here is due to the direction alone.
TEST(SideCodeTest, UnknownDirectionsGiveNoCode) { EXPECT_EQ(SideCodeFor(4, 1), 0); }

class FinishTest : public test::TreeLayoutFixture {};

TEST_F(FinishTest, LayoutOffsetMovesBoxesAndPoints) {
    tperson& root = Man("R");
    Layout(root, 2, 1);
    // Copied by value, since the second layout writes to the same node.
    const int32_t x = tree.Roots.At(1).X, y = tree.Roots.At(1).Y;
    const int32_t childX = tree.Roots.At(1).ChildPointX;
    tree.Parm.LayoutOffset = 7;
    // Lays out the same built tree again. The positions must be worked out afresh, so that the box
    // moves by exactly 7 on both axes.
    LayoutTreeOnScreen(tree, db, canvas, {});
    EXPECT_EQ(tree.Roots.At(1).X, x + 7);
    EXPECT_EQ(tree.Roots.At(1).Y, y + 7);
    EXPECT_EQ(tree.Roots.At(1).ChildPointX, childX + 7);
}

// Direction 3: the root's father lies to the right and meets the root's child point; its
// son lies to the left and meets the root's parent point.
TEST_F(FinishTest, HourglassRootConnectsBothWays) {
    tperson& father = Man("F");
    tperson& root = Man("R");
    tperson& son = Man("S");
    NewFamily(db, &father, nullptr, {&root});
    NewFamily(db, &root, nullptr, {&son});
    Layout(root, 3, 2);
    // BoxOf throws unless the person has exactly one box, so this also checks that nobody is drawn
    // twice.
    const ttre5pos& r = BoxOf(root);
    const ttre5pos& f = BoxOf(father);
    const ttre5pos& s = BoxOf(son);
    EXPECT_EQ(r.SideCode, 21);
    EXPECT_EQ(r.ChildPointX, r.X + r.Width);
    EXPECT_EQ(r.ParentPointX, r.X);
    // The points must not touch: the space between them is where the connecting line runs.
    EXPECT_GT(f.ParentPointX, r.ChildPointX);
    EXPECT_EQ(f.ParentPointX, f.X);
    EXPECT_LT(s.ParentPointX, r.ParentPointX);
    EXPECT_EQ(s.ParentPointX, s.X + s.Width);
    EXPECT_EQ(f.ParentPointY, r.ChildPointY);  // the father is level with the root
}

}  // namespace
}  // namespace kinreed
