// The pieces of tree drawing that stand alone: box frames, the screen and paper
// transforms, and the labels at page seams.
#include <gtest/gtest.h>

#include "recording_canvas.h"
#include "trees/treeframe.h"
#include "trees/treepagelabel.h"
#include "trees/treetransform.h"

namespace kinreed {
namespace {

using test::DrawnShape;
using test::RecordingCanvas;

struct FrameCase {
    int style;
    std::vector<std::pair<CanvasRect, int>> boxes;  // rectangle and pen width, in drawing order
};

class TreeFrameTest : public ::testing::TestWithParam<FrameCase> {};

// At 254 pixels per inch the frame unit is 2.
TEST_P(TreeFrameTest, StyleDrawsItsNestedBoxesWithTheirPens) {
    RecordingCanvas canvas(254);
    // The two flags, shadow and rounded corners, are off; 4 and 15 are the palette numbers of pen
    // and filling.
    DrawFrame(canvas, {100, 100, 200, 160}, {GetParam().style, false, false, 4, 15});
    ASSERT_EQ(canvas.shapes.size(), GetParam().boxes.size());
    for (size_t i = 0; i < canvas.shapes.size(); ++i) {
        const DrawnShape& shape = canvas.shapes[i];
        EXPECT_EQ(shape.kind, "rectangle");
        EXPECT_EQ(shape.rect, GetParam().boxes[i].first) << i;
        EXPECT_EQ(shape.pen.width, GetParam().boxes[i].second) << i;
        EXPECT_EQ(shape.pen.colour, PaletteRgb(4));
        EXPECT_EQ(shape.fill, PaletteRgb(15));
    }
    // The wider pens must not carry over into later drawing, so the pen is back at width 1.
    EXPECT_EQ(canvas.Pen().width, 1);
}

// Style 2 in units: a pen of 1 at the edge, a pen of 3 moved in by 3, and a pen of 1 moved in by
// 4.5, which is 9 pixels. Style 5 draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Styles, TreeFrameTest,
    ::testing::Values(FrameCase{0, {{{100, 100, 200, 160}, 2}}},
                      FrameCase{1, {{{100, 100, 200, 160}, 2}, {{104, 104, 196, 156}, 2}, {{108, 108, 192, 152}, 2}}},
                      FrameCase{2, {{{100, 100, 200, 160}, 2}, {{106, 106, 194, 154}, 6}, {{109, 109, 191, 151}, 2}}},
                      FrameCase{3, {{{100, 100, 200, 160}, 4}, {{112, 112, 188, 148}, 8}}},
                      FrameCase{4, {{{100, 100, 200, 160}, 6}, {{110, 110, 190, 150}, 2}}},
                      FrameCase{5, {}}));

TEST(TreeFrame, ShadowLiesBehindAndRoundedCornersFollowTheUnit) {
    RecordingCanvas canvas(96);  // unit 1; the test canvas's "a" is 10 high
    DrawFrame(canvas, {10, 10, 50, 30}, {0, true, true, 0, 19});
    ASSERT_EQ(canvas.shapes.size(), 2u);
    // The shadow is the box moved 5 pixels right and down. It has to be drawn first, or it would
    // cover the box.
    EXPECT_EQ(canvas.shapes[0].rect, (CanvasRect{15, 15, 55, 35}));
    EXPECT_EQ(canvas.shapes[0].fill, kGrey);
    EXPECT_EQ(canvas.shapes[0].pen.colour, kBlack);
    EXPECT_EQ(canvas.shapes[1].kind, "roundrect");
    EXPECT_EQ(canvas.shapes[1].corner, 15);
    EXPECT_EQ(canvas.shapes[1].fill, kWhite);
}

TEST(TreeScreenTransform, CentresTheOriginOrShiftsByTheOffsetAndClampsFarPoints) {
    ttre2parm parm;
    parm.OriginX = 500;
    parm.OriginY = 300;
    parm.OffsetX = 20;
    parm.OffsetY = 40;
    parm.ZoomFactors = {1.0, 0.5, 0.25};
    // The first value is the zoom step, which picks the factor and the way a point is placed; the
    // others are the window's width and height.
    const ScreenView actual{1, 800, 600}, between{2, 800, 600}, whole{3, 800, 600};
    EXPECT_EQ(ScreenX(parm, actual, 500), 400);
    EXPECT_EQ(ScreenY(parm, actual, 310), 310);
    // (700 - 500) * 0.5 + 400 = 500, with the origin in the middle of the window.
    EXPECT_EQ(ScreenX(parm, between, 700), 500);
    // The third step uses the offset and not the origin: (100 + 20) * 0.25 = 30.
    EXPECT_EQ(ScreenX(parm, whole, 100), 30);
    EXPECT_EQ(ScreenY(parm, whole, 100), 35);
    // The point would land at 4900 and is pulled in to 2000.
    EXPECT_EQ(ScreenX(parm, actual, 5000), 2000);
    EXPECT_EQ(ScreenX(parm, actual, -900), -1000);
    // This lands at -1001, one past the -1000 that the line above still keeps, and jumps to -2000.
    EXPECT_EQ(ScreenX(parm, actual, -901), -2000);
    EXPECT_EQ(ScreenX(parm, actual, -400), -500);  // -500 is still drawn where it is
}

TEST(TreePaperTransform, FollowsTheScalingModeAndKeepsOtherPagesJustOutside) {
    ttre2parm parm;
    parm.OriginX = 100;
    parm.OriginY = 50;
    parm.OffsetX = 7;
    parm.OffsetY = 9;
    parm.PageHeight = 1000;
    parm.PrintFactors = {0, 2.0, 3.0, 0.5, 0.25};
    EXPECT_EQ(PaperX(parm, 10), 110);
    EXPECT_EQ(PaperY(parm, 10, false), 60);
    parm.PrintScaling = 1;
    // Scaling 1 stretches before the origin is added: 10 * 2 + 100 across and 10 * 3 + 50 down.
    EXPECT_EQ(PaperX(parm, 10), 120);
    EXPECT_EQ(PaperY(parm, 10, false), 80);
    parm.PrintScaling = 2;
    // Scaling 2 takes the last two factors and the offset: 10 * 0.5 + 7 = 12, and 10 * 0.25 + 9 =
    // 11.5, rounded to 12.
    EXPECT_EQ(PaperX(parm, 10), 12);
    EXPECT_EQ(PaperY(parm, 10, false), 12);
    parm.PrintScaling = 0;
    EXPECT_EQ(PaperX(parm, 90000), 31000);
    EXPECT_EQ(PaperX(parm, -9000), -3000);
    // With the flag on, 5050 and -450 are pulled to just outside a page 1000 high; with it off,
    // 5050 stays.
    EXPECT_EQ(PaperY(parm, 5000, true), 1200);
    EXPECT_EQ(PaperY(parm, -500, true), -100);
    EXPECT_EQ(PaperY(parm, 5000, false), 5050);
}

struct LabelCase {
    int x, y;
    SeamSide side;
    const char* label;
};

class TreePageLabelTest : public ::testing::TestWithParam<LabelCase> {};

// Pages 625 x 1250 units, three across, numbering from 10 (page offset 9): a step of 2 units per letter.
TEST_P(TreePageLabelTest, NamesThePageAndThePlaceAlongTheSeam) {
    ttre2parm parm;
    parm.PageWidth = 625;
    parm.PageHeight = 1250;
    parm.PagesAcross = 3;
    parm.PageOffset = 9;
    const LabelCase& c = GetParam();
    EXPECT_EQ(PageLabel(parm, c.x, c.y, c.side), c.label);
}

// The point (700, 1300) lies in the second row and second column: page 3 + 2 + 9 = 14, and the
// pages above and below differ by 3. The letters count in base 25 from A: 75 units into the page
// make 37 steps = 1 * 25 + 12, so BM. The left and right seams use y, where 1424 makes 174 / 2 =
// 87 = 3 * 25 + 12, so DM.
INSTANTIATE_TEST_SUITE_P(Seams, TreePageLabelTest,
                         ::testing::Values(LabelCase{700, 1300, SeamSide::Here, "14-BM "},
                                           LabelCase{700, 1300, SeamSide::Above, "11-BM "},
                                           LabelCase{700, 1300, SeamSide::Below, "17-BM "},
                                           LabelCase{700, 1424, SeamSide::Right, "15-DM "},
                                           LabelCase{700, 1300, SeamSide::Left, "13-BA "}));

TEST(TreePageLabel, TinyPagesStillGetLetters) {
    ttre2parm parm;
    parm.PageWidth = 100;
    parm.PageHeight = 100;
    parm.PagesAcross = 1;
    // With one page across, y 250 is on page 3. The step is down to one unit, so 30 = 1 * 25 + 5
    // gives BF.
    EXPECT_EQ(PageLabel(parm, 30, 250, SeamSide::Here), "3-BF ");
}

}  // namespace
}  // namespace kinreed
