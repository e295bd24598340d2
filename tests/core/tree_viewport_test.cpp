// The tree window's view: zoom factors, the origin and its scroll positions, the overview
// rectangle, dragging and finding the box under a point.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "trees/treestate.h"
#include "trees/treeviewport.h"

namespace kinreed {
namespace {

// A tree of hand-placed boxes in one generation whose widest box is `maxWidth`.
class TreeViewportTest : public ::testing::Test {
protected:
    TreeViewportTest() {
        tree.Generations.Reset(1);
        tree.Layout.TotalWidth = 2000;
        tree.Layout.TotalHeight = 1000;
    }
    // The generation's member list gets a bare pointer while `nodes` owns the box. Each box is
    // allocated by itself, so the returned reference stays valid when `nodes` grows. The
    // generation's MaxWidth is not touched; a test that centres on a box sets it itself.
    ttre5pos& Box(int32_t x, int32_t y, uint16_t width, uint16_t height) {
        auto node = std::make_unique<ttre5pos>();
        node->X = x;
        node->Y = y;
        node->Width = width;
        node->Height = height;
        node->Generation = 1;
        tree.Generations.At(1).Members.push_back({nullptr, node.get()});
        nodes.push_back(std::move(node));
        return *nodes.back();
    }

    // Declared before the view, which is built on it and writes zoom factors and offsets into its
    // Parm; members are constructed in the order of declaration.
    TreeState tree;
    TreeViewport view{tree};
    std::vector<std::unique_ptr<ttre5pos>> nodes;
};

TEST_F(TreeViewportTest, ZoomFactorsFitTheTreeAndPlaceModeTwoBetween) {
    ASSERT_TRUE(view.Resize(500, 400, 50));
    // min(400 / 1000, 500 / 2000) = 0.25; mode 2 halfway to 1.
    EXPECT_DOUBLE_EQ(tree.Parm.ZoomFactors[0], 1.0);
    EXPECT_DOUBLE_EQ(tree.Parm.ZoomFactors[2], 0.25);
    EXPECT_DOUBLE_EQ(tree.Parm.ZoomFactors[1], 0.625);
    // ((500 / 0.25) - 2000) / 2 = 0 across, ((400 / 0.25) - 1000) / 2 = 300 down.
    EXPECT_EQ(tree.Parm.OffsetX, 0);
    EXPECT_EQ(tree.Parm.OffsetY, 300);
}

TEST_F(TreeViewportTest, ATreeNarrowerThanTheWindowIsEnlargedByTheWholeTreeView) {
    tree.Layout.TotalWidth = 200;
    tree.Layout.TotalHeight = 100;
    // The height would allow 600 / 100 = 6, so the width decides with 800 / 200 = 4. Mode 2 then
    // lies 95 percent of the way from 4 to 1, at 1.15.
    ASSERT_TRUE(view.Resize(800, 600, 95));
    EXPECT_DOUBLE_EQ(tree.Parm.ZoomFactors[2], 4.0);
    EXPECT_NEAR(tree.Parm.ZoomFactors[1], 4.0 + 0.95 * (1.0 - 4.0), 1e-9);
    view.SetZoomMode(3, 95);
    // Offset ((800 / 4) - 200) / 2 = 0 and ((600 / 4) - 100) / 2 = 25: layout (0, 0) is at (0, 100).
    EXPECT_EQ(view.ToLayout(0, 100), (TreePoint{0, 0}));
}

TEST_F(TreeViewportTest, PaintAreasUnder100PixelsWideAreIgnored) {
    ASSERT_TRUE(view.Resize(500, 400, 50));
    EXPECT_FALSE(view.Resize(99, 400, 50));
    EXPECT_EQ(view.View().clientWidth, 500);
}

TEST_F(TreeViewportTest, RightClicksGoToTheWholeTreeAndThenToActualSize) {
    ASSERT_TRUE(view.Resize(500, 400, 50));
    view.SetZoomMode(2, 50);
    view.ToggleWholeTree(50);
    EXPECT_EQ(view.ZoomMode(), 3);
    view.ToggleWholeTree(50);
    EXPECT_EQ(view.ZoomMode(), 1);
}

struct StepCase {
    int32_t extent;
    int client;
    ScrollSteps steps;
};

class TreeScrollStepsTest : public ::testing::TestWithParam<StepCase> {};

// The rows agree with 50 divided by the number of windows the tree spans, cut to a whole number
// and kept between 4 and 50: nine windows give 5, and a quarter of that is cut to 1. Width and
// height get the same extent, so both directions expect the same steps.
TEST_P(TreeScrollStepsTest, LargeStepShrinksWithTheTreeAndSmallIsAQuarter) {
    TreeState tree;
    tree.Layout.TotalWidth = GetParam().extent;
    tree.Layout.TotalHeight = GetParam().extent;
    TreeViewport view(tree);
    ASSERT_TRUE(view.Resize(GetParam().client, GetParam().client, 50));
    EXPECT_EQ(view.HorizontalSteps(), GetParam().steps);
    EXPECT_EQ(view.VerticalSteps(), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Extents, TreeScrollStepsTest,
                         ::testing::Values(StepCase{500, 1000, {50, 12}},   // smaller than the window
                                           StepCase{2000, 1000, {25, 6}},   // two windows
                                           StepCase{9000, 1000, {5, 1}},    // nine windows
                                           StepCase{50000, 1000, {4, 1}}));  // at least 4

// Across, the centre uses half the generation's MaxWidth and not the box's own width: 100 + 300 /
// 2 = 250. Down, it is the box's own height: 200 + 60 / 2 = 230. The second box would give (-50,
// -90) and is raised to zero on both axes.
TEST_F(TreeViewportTest, FocusCentresOnTheGenerationsWidestBoxAndNeverBelowZero) {
    tree.Generations.At(1).MaxWidth = 300;
    ttre5pos& box = Box(100, 200, 120, 60);
    EXPECT_EQ(view.CentreOf(box), (TreePoint{250, 230}));
    ttre5pos& early = Box(-200, -100, 40, 20);
    EXPECT_EQ(view.CentreOf(early), (TreePoint{0, 0}));
}

TEST_F(TreeViewportTest, ScrollPositionsArePercentsOfTheExtentBothWays) {
    tree.Generations.At(1).MaxWidth = 100;
    ttre5pos& box = Box(1283, 495, 100, 40);
    view.CentreOn(box);
    EXPECT_EQ(view.Origin(), (TreePoint{1333, 515}));
    EXPECT_EQ(view.HorizontalPosition(), 67);  // 66.65 rounds up
    EXPECT_EQ(view.VerticalPosition(), 52);    // 51.5 rounds up
    // Going back from whole percents is not exact: 67 percent of 2000 is 1340, not the 1333 the
    // position came from.
    view.ScrollHorizontally(67);
    view.ScrollVertically(52);
    EXPECT_EQ(view.Origin(), (TreePoint{1340, 520}));
}

TEST_F(TreeViewportTest, DraggingMovesByTheDistanceAtTheCurrentZoom) {
    ASSERT_TRUE(view.Resize(500, 400, 50));  // factor 2 = 0.625
    view.SetOrigin({1000, 500});
    view.DragBy(50, -25);
    EXPECT_EQ(view.Origin(), (TreePoint{1050, 475}));
    view.SetZoomMode(2, 50);
    // A distance in the window is divided by the zoom factor: 50 / 0.625 = 80 and 25 / 0.625 = 40.
    view.DragBy(50, -25);
    EXPECT_EQ(view.Origin(), (TreePoint{1130, 435}));
    view.SetZoomMode(3, 50);
    // In mode 3 the origin stays as it is, since the whole tree is already in view.
    view.DragBy(50, -25);
    EXPECT_EQ(view.Origin(), (TreePoint{1130, 435}));
}

TEST_F(TreeViewportTest, TheOverviewShowsWhatActualSizeShowsAndGivesTheOriginBack) {
    ASSERT_TRUE(view.Resize(500, 400, 50));  // fit 0.25, offset (0, 300)
    view.SetOrigin({1000, 500});
    const CanvasRect overview = view.OverviewRect();
    // ((1000 - 250 + 0) * 0.25, (500 - 200 + 300) * 0.25), 125 x 100.
    EXPECT_EQ(overview, (CanvasRect{188, 150, 313, 250}));
    view.SetOrigin({0, 0});
    // The left edge was rounded from 187.5 to 188, and at 0.25 half a pixel is 2 layout units, so
    // 188 / 0.25 + 250 gives 1002 instead of 1000.
    view.OriginFromOverview(overview);
    EXPECT_EQ(view.Origin(), (TreePoint{1002, 500}));
}

TEST_F(TreeViewportTest, ADraggedOverviewKeepsItsSizeAndStaysInsideThePaintArea) {
    ASSERT_TRUE(view.Resize(500, 400, 50));
    view.SetOrigin({1000, 500});
    EXPECT_EQ(view.OverviewMovedTo({10, 20}), (CanvasRect{10, 20, 135, 120}));
    EXPECT_EQ(view.OverviewMovedTo({-30, -5}), (CanvasRect{0, 0, 125, 100}));
    // The size stays 125 x 100, so the last possible corner is 500 - 125 = 375 across and 400 -
    // 100 = 300 down.
    EXPECT_EQ(view.OverviewMovedTo({480, 390}), (CanvasRect{375, 300, 500, 400}));
}

TEST_F(TreeViewportTest, TheBoxUnderAPointExcludesItsEdgesAndTheLastOfOverlappingBoxesWins) {
    ASSERT_TRUE(view.Resize(500, 400, 50));
    view.SetOrigin({250, 200});  // actual size: device = layout
    ttre5pos& first = Box(100, 100, 50, 30);
    ttre5pos& overlapping = Box(140, 110, 50, 30);
    // The first box spans x 100 to 150 and y 100 to 130, the second x 140 to 190 and y 110 to 140,
    // so (145, 120) lies in both and the one added last is found.
    EXPECT_EQ(view.HitTest(101, 101), &first);
    EXPECT_EQ(view.HitTest(100, 110), nullptr);
    EXPECT_EQ(view.HitTest(150, 110), nullptr);  // right edge of the first, left of the second
    EXPECT_EQ(view.HitTest(145, 120), &overlapping);
    EXPECT_EQ(view.HitTest(189, 139), &overlapping);
    EXPECT_EQ(view.HitTest(190, 120), nullptr);
}

TEST_F(TreeViewportTest, HitTestFollowsEveryZoomMode) {
    ttre5pos& box = Box(1000, 500, 100, 50);
    ASSERT_TRUE(view.Resize(500, 400, 50));
    view.SetOrigin({1050, 525});
    EXPECT_EQ(view.HitTest(250, 200), &box);  // the centre of the window
    view.SetZoomMode(2, 50);                   // 0.625: the box is 62 wide around the centre
    EXPECT_EQ(view.HitTest(250 + 30, 200), &box);
    // 100 * 0.625 = 62.5, so the box reaches 31.25 pixels to each side of 250: 280 is inside and
    // 283 outside.
    EXPECT_EQ(view.HitTest(250 + 33, 200), nullptr);
    view.SetZoomMode(3, 50);  // 0.25 with offset (0, 300): x 250..275, y 200..212
    EXPECT_EQ(view.HitTest(260, 205), &box);
    EXPECT_EQ(view.HitTest(240, 205), nullptr);
}

TEST_F(TreeViewportTest, PointsOutsideTheTreeFindNothing) {
    Box(0, 0, 3000, 2000);  // larger than the extent claims
    ASSERT_TRUE(view.Resize(500, 400, 50));
    view.SetOrigin({0, 0});
    EXPECT_EQ(view.HitTest(249, 199), nullptr);  // layout (-1, -1)
    EXPECT_NE(view.HitTest(251, 201), nullptr);
}

struct ClickCase {
    TreePoint release;
    bool click;
};

class TreeClickTest : public ::testing::TestWithParam<ClickCase> {};

// Each axis is measured by itself: (105, 95) is 5 off on both and still a click, although the
// straight distance is about 7, while 6 on one axis alone is too far.
TEST_P(TreeClickTest, AReleaseWithinFivePixelsIsAClick) {
    EXPECT_EQ(IsClick({100, 100}, GetParam().release), GetParam().click);
}

INSTANTIATE_TEST_SUITE_P(Releases, TreeClickTest,
                         ::testing::Values(ClickCase{{100, 100}, true}, ClickCase{{105, 95}, true},
                                           ClickCase{{106, 100}, false}, ClickCase{{100, 94}, false}));

}  // namespace
}  // namespace kinreed
