/*
 * Checks the sizes a tree's boxes get before they are placed for good: padding per side, width and
 * height from text lines and picture, the stacking within a generation and the offsets of
 * marriages. BoxPadding and BoxMeasurer are called directly where a single step matters, with the
 * layout values they read set by hand; the other tests run the whole layout and read the results
 * from the nodes, persons and generations.
 */
#include "trees/boxmeasurer.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/family.h"
#include "tree_fixture.h"
#include "trees/boxpadding.h"
#include "trees/treelayouterror.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// On the recording canvas: line height 10, characters 5 wide; frame style 0 pads 2 + 5.
class MeasureTest : public test::TreeLayoutFixture {};

TEST_F(MeasureTest, PaddingGrowsWithFrameStyleAndScaleUnit) {
    ttre5pos node;
    node.Kind = 2;
    // Indexed by frame style, 0 to 4. The values do not simply rise: style 4 pads less than style
    // 3.
    const std::vector<int32_t> expected = {7, 9, 11, 12, 10};
    for (uint16_t style = 0; style < expected.size(); ++style) {
        SetStyle(kFrameStyle, style);
        for (int32_t side : {12, 6, 3, 9}) EXPECT_EQ(BoxPadding(tree, canvas, node, side), expected[style]) << style;
    }
    // The loop left style 4 behind, so style 0 is restored first. The scale unit multiplies only
    // the 5, giving 2 + 5 * 4 = 22 and not 7 * 4 = 28.
    SetStyle(kFrameStyle, 0);
    tree.Parm.ScaleUnit = 4;
    EXPECT_EQ(BoxPadding(tree, canvas, node, 3), 2 + 20);
}

struct PaddingCase {
    int32_t direction;
    uint16_t kind;
    int32_t top, bottom, right, left;
};

class FamilyNumberPadding : public MeasureTest, public ::testing::WithParamInterface<PaddingCase> {};

// With family numbers: " 1234 " is 30 wide, the line height 10.
TEST_P(FamilyNumberPadding, MakesRoomOnTheOvalsSide) {
    const PaddingCase& c = GetParam();
    SetOptions({36});
    tree.Parm.Direction = c.direction;
    // No layout runs in this test, so the line height that the padding reads has to be set here.
    tree.Layout.LineHeight = 10;
    ttre5pos node;
    node.Kind = c.kind;
    // Sides are named like hours on a clock face: 12 top, 6 bottom, 3 right, 9 left.
    EXPECT_EQ(BoxPadding(tree, canvas, node, 12), c.top);
    EXPECT_EQ(BoxPadding(tree, canvas, node, 6), c.bottom);
    EXPECT_EQ(BoxPadding(tree, canvas, node, 3), c.right);
    EXPECT_EQ(BoxPadding(tree, canvas, node, 9), c.left);
}

// The room for the number replaces the plain padding of 7 and is not added to it: 30, not 37.
// Direction 9 mirrors direction 3, and in directions 6 and 12 the room goes to top and bottom,
// leaving both sides at 7.
INSTANTIATE_TEST_SUITE_P(Directions, FamilyNumberPadding,
                         ::testing::Values(PaddingCase{3, 1, 10, 7, 30, 7},  // ancestors: oval on the right
                                           PaddingCase{3, 2, 10, 7, 7, 30},  // descendants: on the left
                                           PaddingCase{3, 3, 10, 7, 7, 7},   // the hourglass root has neither
                                           PaddingCase{9, 1, 10, 7, 7, 30},
                                           PaddingCase{9, 9, 10, 7, 30, 7},
                                           PaddingCase{6, 2, 10, 10, 7, 7},
                                           PaddingCase{12, 1, 10, 10, 7, 7}));

// The line count includes the lines a picture takes up, so it can exceed the number of texts
// shown.
struct SizeCase {
    std::vector<int> options;
    bool picture;
    int32_t lines;
    uint16_t width, height;
};

class BoxSizes : public MeasureTest, public ::testing::WithParamInterface<SizeCase> {};

// Anna: "Anna Berg" (45), "1 JAN 1900" (50), "1980" (20); pictures are 100 square.
TEST_P(BoxSizes, FollowTheLinesAndThePicture) {
    const SizeCase& c = GetParam();
    tperson& anna = NewPerson(db, "Anna", "Berg", false, "1 JAN 1900", "1980");
    for (int byte : c.options) tree.Parm.Options.at(static_cast<size_t>(byte)) = 1;
    // The layout asks this set whether a person has a picture, so it must be filled before Layout
    // runs.
    if (c.picture) withPicture.insert(&anna);
    Layout(anna, 2, 1);
    EXPECT_EQ(anna.PersonLines, c.lines);
    EXPECT_EQ(tree.Roots.At(1).Width, c.width);
    EXPECT_EQ(tree.Roots.At(1).Height, c.height);
    EXPECT_EQ(tree.Generations.At(1).MaxLines, c.lines);
}

// Beside the text a picture adds its width, 50 + 100 = 150, and the taller part sets the height:
// 100 units are 10 lines against 3 of text. Above the text the wider part counts, 100 against 50,
// and the lines add up to 10 + 3 = 13.
INSTANTIATE_TEST_SUITE_P(
    Lines, BoxSizes,
    ::testing::Values(SizeCase{{}, false, 1, 7 + 45 + 7, 7 + 10 + 7},
                      SizeCase{{2, 6}, false, 3, 7 + 50 + 7, 7 + 30 + 7},
                      SizeCase{{2, 6}, true, 3, 7 + 50 + 7, 7 + 30 + 7},              // pictures off
                      SizeCase{{2, 6, 24}, true, 10, 7 + 150 + 7, 7 + 100 + 7},       // to the right: 10 lines
                      SizeCase{{2, 6, 24, 37}, true, 13, 7 + 100 + 7, 7 + 130 + 7},   // above: 10 more lines
                      SizeCase{{2, 6, 24}, false, 3, 7 + 50 + 7, 7 + 30 + 7}));        // no picture of the keyword

TEST_F(MeasureTest, MeasuringStacksAGenerationAlongTheBreadthAxis) {
    tperson& root = Man("Root");
    tperson& longName = Man("Christopher");
    tperson& shortName = Woman("Al");
    NewFamily(db, &root, nullptr, {&longName, &shortName});
    Build(root, 2, 2);
    // Measuring uses X and Y of a generation as running positions, so they need their start values
    // before the first node is measured.
    for (tgeneration& g : tree.Generations) g.Y = 10, g.X = 0;
    // Only the root is passed; measuring reaches the children from there.
    BoxMeasurer(tree, db, canvas, {}).MeasureNode(tree.Roots.At(1));

    const ttre5pos& first = BoxOf(longName);
    const ttre5pos& second = BoxOf(shortName);
    EXPECT_EQ(first.Y, 10);
    EXPECT_EQ(second.Y, 10 + 24 + 10);
    EXPECT_EQ(first.X, 0);
    const tgeneration& g = tree.Generations.At(2);
    EXPECT_EQ(g.MaxWidth, 7 + 60 + 7);  // "Christopher ": the blank before the empty last name counts
    EXPECT_EQ(g.MaxHeight, 24);
    // Y moves on by box height plus one line height: 10, then 44, and 78 for a box that would come
    // next.
    EXPECT_EQ(g.Y, second.Y + 24 + 10);
    EXPECT_EQ(g.X, second.X + second.Width + 20);
}

// Three marriages: the first with a spouse showing her marriage date, the second without
// a spouse, the third with a spouse. Family numbers 1, 2, 3 are 5 wide, so W = 13.
class MarriageOffsets : public MeasureTest {
protected:
    // The order of these calls fixes the family numbers. The members root, first and third are
    // initialised before the body runs, although they are declared after it.
    MarriageOffsets() {
        NewFamily(db, &root, &first).Events[kMarriage].Date.Set("1925");
        NewFamily(db, &root, nullptr);
        NewFamily(db, &root, &third);
        SetOptions({kShowMarriages, 14});
    }
    tperson& root = Man("Root");
    tperson& first = Woman("Ann");
    tperson& third = Woman("Eve");
};

TEST_F(MarriageOffsets, RunAlongXInVerticalDirections) {
    tree.Parm.Direction = 6;
    Layout(root, 2, 1);
    const ttre5pos& box = tree.Roots.At(1);
    // Four entries for three marriages: entry 0 is unused and marriage n is at index n. The first
    // stays at 0, the second goes one W to the left and the third one W to the right.
    EXPECT_EQ(box.MarriageOffsets, (std::vector<int32_t>{0, 0, -13, 13}));
    EXPECT_EQ(first.SpouseLines, 2);
    EXPECT_EQ(third.SpouseLines, 1);
    // One line for the root's name, two for Ann's name and date, and one each for the other
    // marriages: even the one without a spouse takes a line.
    EXPECT_EQ(box.Height, 7 + (1 + 2 + 1 + 1) * 10 + 7);
}

TEST_F(MarriageOffsets, FollowTheLinesAboveInHorizontalDirections) {
    Layout(root, 2, 1);
    // The second marriage lies 20 below the first, which has two lines, and the third 10 below the
    // second, which has one.
    EXPECT_EQ(tree.Roots.At(1).MarriageOffsets, (std::vector<int32_t>{0, 20, 40, 50}));
}

TEST_F(MarriageOffsets, AreNotMadeWithoutMarriagesShown) {
    // Option 14 stays on from the constructor but has no effect alone: the height is back to a
    // single name line.
    tree.Parm.Options[kShowMarriages] = 0;
    Layout(root, 2, 1);
    EXPECT_TRUE(tree.Roots.At(1).MarriageOffsets.empty());
    EXPECT_EQ(tree.Roots.At(1).Height, 7 + 10 + 7);
}

TEST_F(MeasureTest, ABoxWiderThan65535IsARangeError) {
    tperson& root = Man("Maximilian");
    // Ten letters at 8000 already make 80000, more than a 16-bit width can hold. The layout must
    // throw, not store a wrapped value.
    canvas.SetFont({"", 16000});  // characters 8000 wide
    try {
        Layout(root, 2, 1);
        FAIL() << "the layout succeeded";
    } catch (const TreeLayoutError& error) {
        EXPECT_EQ(error.Fault(), TreeLayoutFault::BoxTooLarge);
    }
}

}  // namespace
}  // namespace kinreed
