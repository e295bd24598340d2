/*
 * Lays out small family trees on the recording canvas and compares box positions, page placement
 * and fixed sizes with numbers worked out by hand. Persons come from the fixture, are linked by
 * NewFamily, placed by Layout and read back through BoxOf, so options, styles and direction have
 * to be set before Layout runs. Two tests reset the generations' positions after Layout and call
 * SpreadEvenly or AlignNodeOnPages directly, so that the paper placement starts from known values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tree_fixture.h"
#include "trees/alignnode.h"
#include "trees/spreadevenly.h"

namespace kinreed {
namespace {

using test::NewFamily;

// Name-only boxes on the recording canvas are 24 high (7 + 10 + 7), the line height is 10,
// the aligned quarter 2 and the gap 24.
class PlacementTest : public test::TreeLayoutFixture {
protected:
    // Root with A (children A1, A2) and B (child B1).
    void TwoBranches() {
        NewFamily(db, &root, nullptr, {&a, &b});
        NewFamily(db, &a, nullptr, {&a1, &a2});
        NewFamily(db, &b, nullptr, {&b1});
    }
    int32_t Y(const tperson& person) const { return BoxOf(person).Y; }

    // These references are held while later Man calls add more persons, so a record must keep its
    // address as the database grows.
    tperson& root = Man("R");
    tperson& a = Man("A");
    tperson& b = Man("B");
    tperson& a1 = Man("1");
    tperson& a2 = Man("2");
    tperson& b1 = Man("3");
};

TEST_F(PlacementTest, AlignedBoxesAreLevelWithTheirFirstChild) {
    TwoBranches();
    Layout(root, 2, 3);
    EXPECT_EQ(Y(root), 10);
    EXPECT_EQ(Y(a), 10);
    EXPECT_EQ(Y(a1), 10);
    // One step down a generation is a box and the space below it, 24 + 10 = 34: A2 is at 10 + 34
    // and B at 44 + 34.
    EXPECT_EQ(Y(a2), 44);
    EXPECT_EQ(Y(b), 78);  // B waits for its child below A2
    EXPECT_EQ(Y(b1), 78);
    // Generations are numbered from 1, but Members is a plain vector from 0. Starting at i = 1
    // gives each box a predecessor to keep 10 away from.
    for (int32_t g = 1; g <= tree.Generations.Count(); ++g) {
        const auto& members = tree.Generations.At(g).Members;
        for (size_t i = 1; i < members.size(); ++i)
            EXPECT_GE(members[i].Node->Y, members[i - 1].Node->Y + members[i - 1].Node->Height + 10);
    }
    // The lowest boxes end at 78 + 24 = 102, and 10 more below them make 112.
    EXPECT_EQ(tree.Layout.TotalHeight, 112);
}

TEST_F(PlacementTest, EvenlySpreadCentresALoneBox) {
    NewFamily(db, &root, nullptr, {&a, &b, &a1});
    // Option 39 selects even spreading; the quarter and the generation gap checked at the end are
    // the values that go with it.
    SetOptions({39});
    Layout(root, 2, 2);
    // Breadth: generation 2 stacked three boxes from 10, to 10 + 3 × 34.
    const int32_t breadth = 112;
    EXPECT_EQ(Y(root), (breadth - 24) / 2 + 10);
    // Three boxes leave four equal spaces: (112 - 72) / 4 = 10, which puts the tops at 20, 54 and
    // 88.
    const int32_t spacing = (breadth - 3 * 24) / 4;
    EXPECT_EQ(Y(a), spacing + 10);
    EXPECT_EQ(Y(b), Y(a) + 24 + spacing);
    EXPECT_EQ(Y(a1), Y(b) + 24 + spacing);
    EXPECT_EQ(tree.Layout.Quarter, 5);
    EXPECT_EQ(tree.Layout.GenerationGap, 60);
}

TEST_F(PlacementTest, SpreadingOnPaperAddsTheHeadingToTheBreadth) {
    NewFamily(db, &root, nullptr, {&a, &b, &a1});
    Layout(root, 2, 2);
    for (tgeneration& g : tree.Generations) g.Y = 0;
    // Only generation 2 carries an extent. The breadth becomes 102 + 40 = 142, and the root lands
    // at 40 + 59 = 99.
    tree.Generations.At(2).Y = 102;
    SpreadEvenly(tree, 40, 40);
    EXPECT_EQ(Y(root), 40 + (142 - 24) / 2);
}

// Page length 100, usable from 10 to 90: a box that would cross 90 moves to 110.
TEST_F(PlacementTest, PageAwareAlignmentSnapsPastASeam) {
    NewFamily(db, &root, nullptr, {&a, &b, &a1, &a2});
    Layout(root, 2, 2);
    for (tgeneration& g : tree.Generations) g.X = g.Y = 0;
    EXPECT_EQ(AlignNodeOnPages(tree, tree.Roots.At(1), -9, 0, PageAxis{100, 10, 80}), 10);
    EXPECT_EQ(Y(a), 10);
    EXPECT_EQ(Y(b), 44);
    // B ends at 68, so the next box would run from 78 to 102 and cross 90. It moves to 100 + 10,
    // and A2 follows 34 lower, since 144 + 24 stays within the second page's limit of 190.
    EXPECT_EQ(Y(a1), 110);
    EXPECT_EQ(Y(a2), 144);
}

TEST_F(PlacementTest, PageAxisFollowsTheDirection) {
    // Six different values, so that a width taken for a height, or a margin for a length, shows in
    // the comparison.
    tree.Parm.PageWidth = 1, tree.Parm.LeftMargin = 2, tree.Parm.UsableWidth = 3;
    tree.Parm.PageHeight = 4, tree.Parm.TopMargin = 5, tree.Parm.UsableHeight = 6;
    const PageAxis across = BreadthPageAxis(tree.Parm);
    EXPECT_EQ(std::vector<int32_t>({across.Length, across.Margin, across.Usable}), std::vector<int32_t>({4, 5, 6}));
    tree.Parm.Direction = 12;
    const PageAxis down = BreadthPageAxis(tree.Parm);
    EXPECT_EQ(std::vector<int32_t>({down.Length, down.Margin, down.Usable}), std::vector<int32_t>({1, 2, 3}));
}

struct GenerationCase {
    int32_t direction;
    std::vector<int32_t> positions;  // of generations 1, 2, 3 along the direction
    // Along the direction the total is 10 + 3 × 48 = 154; across it, one box with 10 on either
    // side gives 44.
    int32_t totalWidth, totalHeight;
};

class GenerationPositions : public PlacementTest, public ::testing::WithParamInterface<GenerationCase> {};

// Boxes "R ", "A ", "1 " are 24 wide and 24 high; generations step by 24 + 24 either way.
TEST_P(GenerationPositions, PutTheOldestTowardTheDirection) {
    const GenerationCase& c = GetParam();
    NewFamily(db, &root, nullptr, {&a});
    NewFamily(db, &a, nullptr, {&a1});
    tree.Parm.Direction = c.direction;
    Layout(root, 2, 3);
    const bool horizontal = c.direction == 3 || c.direction == 9;
    std::vector<int32_t> positions;
    for (tperson* person : {&root, &a, &a1}) positions.push_back(horizontal ? BoxOf(*person).X : BoxOf(*person).Y);
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(tree.Layout.TotalWidth, c.totalWidth);
    EXPECT_EQ(tree.Layout.TotalHeight, c.totalHeight);
}

INSTANTIATE_TEST_SUITE_P(Directions, GenerationPositions,
                         ::testing::Values(GenerationCase{3, {106, 58, 10}, 154, 44},
                                           GenerationCase{9, {10, 58, 106}, 154, 44},
                                           GenerationCase{6, {106, 58, 10}, 44, 154},
                                           GenerationCase{12, {10, 58, 106}, 44, 154}));

TEST_F(PlacementTest, FixedSizeGivesAGenerationItsLargestBox) {
    NewFamily(db, &root, nullptr, {&a, &b});
    tperson& wide = Man("Bartholomew");
    NewFamily(db, &a, nullptr, {&wide});
    b.Events[kBirth].Date.Set("1900");
    SetStyle(kFixedSize, 1);
    SetOptions({2});

    Layout(root, 2, 3);
    // Four characters of 5 make 20, while "A " alone would need only 10.
    EXPECT_EQ(BoxOf(a).Width, 7 + 20 + 7);  // "1900" is the widest of generation 2
    EXPECT_EQ(BoxOf(b).Width, 7 + 20 + 7);
    EXPECT_EQ(BoxOf(a).Height, 24);  // only the breadth of a column is fixed

    tree.Parm.Direction = 6;
    Layout(root, 2, 3);
    // With vertical generations the height is the shared size: the 20 is now B's two lines of 10,
    // which A gets too although it has one line.
    EXPECT_EQ(BoxOf(a).Height, 7 + 20 + 7);
    EXPECT_EQ(BoxOf(b).Height, 7 + 20 + 7);
    // The width still follows the box's own text here: 12 characters with the trailing space, 5
    // each.
    EXPECT_EQ(BoxOf(wide).Width, 7 + 60 + 7);
}

}  // namespace
}  // namespace kinreed
