// Drawing a laid-out tree in the tree window: family ovals, box frames and blocks,
// pictures, connectors and the clip test.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/family.h"
#include "tree_fixture.h"
#include "trees/familyoval.h"
#include "trees/screendrawing.h"

namespace kinreed {
namespace {

using test::DrawnLine;
using test::DrawnShape;
using test::DrawnText;
using test::NewFamily;
using test::NewPerson;
using test::RecordingCanvas;

// ---- family ovals -------------------------------------------------------------------

struct OvalCase {
    OvalPlacement placement;
    // Counted from 1 and 0 where the placement ignores it. Ovals go alternately left and right of
    // the centre by their width of 13: lefts 193, 180, 206 and 167 are offsets 0, -13, +13 and
    // -26.
    int32_t marriage;
    int left, top;
};

// Calls the oval painter on a hand-filled node, without a layout: only the device box, the line
// height, the option and the family number are set.
class TreeFamilyOvalTest : public ::testing::TestWithParam<OvalCase> {
protected:
    TreeFamilyOvalTest() {
        tree.Parm.Options[36] = 1;
        // The oval is one more than a line high, hence the 11 in the expected rectangle.
        tree.Layout.LineHeight = 10;
        node.Box = {100, 200, 300, 260};
        family.Ints[kFamilyID] = 7;  // "7" is 5 wide on the test canvas: the oval is 13 wide
    }
    TreeState tree;
    ttre5pos node;
    tfamily family;
    RecordingCanvas canvas;
};

TEST_P(TreeFamilyOvalTest, SitsWhereThePlacementPutsIt) {
    const OvalCase& c = GetParam();
    // The last argument is the device height of the line; 230 reappears as the top in the two
    // AtLine cases and has no effect on the others.
    PaintFamilyNumber(canvas, tree, node, c.placement, c.marriage, &family, 230);
    ASSERT_EQ(canvas.shapes.size(), 1u);
    EXPECT_EQ(canvas.shapes[0].kind, "ellipse");
    EXPECT_EQ(canvas.shapes[0].rect, (CanvasRect{c.left, c.top, c.left + 13, c.top + 11}));
    EXPECT_EQ(canvas.shapes[0].fill, kWhite);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].text, "7");
    // The number is centred: (13 - 5) / 2 = 4 from the left edge.
    EXPECT_EQ(canvas.texts[0].x, c.left + 4);
    EXPECT_EQ(canvas.texts[0].y, c.top - 1);
    EXPECT_EQ(canvas.texts[0].font.colour, kBlack);
    // The white fill must not stay selected, or shapes drawn later would be filled as well.
    EXPECT_EQ(canvas.Brush(), std::nullopt);
}

// Box 100..300 x 200..260, centre 200; half of 13 rounds up to 7.
INSTANTIATE_TEST_SUITE_P(Placements, TreeFamilyOvalTest,
                         ::testing::Values(OvalCase{OvalPlacement::RightAtLine, 0, 287, 230},
                                           OvalCase{OvalPlacement::LeftAtLine, 0, 100, 230},
                                           OvalCase{OvalPlacement::TopRight, 0, 287, 200},
                                           OvalCase{OvalPlacement::BottomCentre, 0, 193, 250},
                                           OvalCase{OvalPlacement::TopLeft, 0, 100, 200},
                                           OvalCase{OvalPlacement::TopCentre, 0, 193, 200},
                                           OvalCase{OvalPlacement::BottomAtMarriage, 1, 193, 250},
                                           OvalCase{OvalPlacement::BottomAtMarriage, 2, 180, 250},
                                           OvalCase{OvalPlacement::TopAtMarriage, 3, 206, 200},
                                           OvalCase{OvalPlacement::TopAtMarriage, 4, 167, 200}));

// Each call lacks exactly one condition: the option, then the family, then a nonzero family
// number. The log collects over all three, so one check at the end covers them.
TEST(TreeFamilyOval, NeedsFamilyNumbersShownAndAFamily) {
    TreeState tree;
    ttre5pos node;
    tfamily family;
    family.Ints[kFamilyID] = 7;
    RecordingCanvas canvas;
    PaintFamilyNumber(canvas, tree, node, OvalPlacement::TopLeft, 0, &family, 0);
    tree.Parm.Options[36] = 1;
    PaintFamilyNumber(canvas, tree, node, OvalPlacement::TopLeft, 0, nullptr, 0);
    family.Ints[kFamilyID] = 0;  // an empty family slot
    PaintFamilyNumber(canvas, tree, node, OvalPlacement::TopLeft, 0, &family, 0);
    EXPECT_TRUE(canvas.log.empty());
}

// ---- whole boxes --------------------------------------------------------------------

// The window is 800 x 600 with the tree's point (100, 50) at its centre: at actual size a
// layout point lies 300 right and 250 down on the device.
class TreeScreenDrawingTest : public test::TreeLayoutFixture {
protected:
    // All different palette entries, so a line or frame painted with another style's colour does
    // not pass by chance.
    static constexpr int kMaleName = 4, kFemaleName = 5, kLines = 6, kMarriageData = 12, kFrame = 1, kFill = 10;
    static constexpr int kFirstConnector = 13;  // connector colours 13..17

    TreeScreenDrawingTest() {
        tree.Parm.ZoomFactors = {1.0, 0.5, 0.04};
        tree.Parm.OriginX = 100;
        tree.Parm.OriginY = 50;
        SetStyle(kMaleNameColour, kMaleName);
        SetStyle(kFemaleNameColour, kFemaleName);
        SetStyle(kLineColour, kLines);
        SetStyle(kMarriageColour, kMarriageData);
        for (int i = 0; i < 5; ++i) SetStyle(static_cast<BoxStyleEntry>(kFirstConnectorColour + i), kFirstConnector + i);
        SetStyle(kFrameColour, kFrame);
        SetStyle(kFillColour, kFill);
        SetStyle(kFrameStyle, 2);
    }

    // Holds at actual size only: 800 / 2 - 100 = 300 and 600 / 2 - 50 = 250. A change of the
    // origin or of the view's size needs new offsets here.
    static int DX(int32_t x) { return x + 300; }
    static int DY(int32_t y) { return y + 250; }

    // Persons are matched by address, and each one with a picture gets number 42. The lookup
    // captures the fixture, so it must not outlive the test.
    TreePictureLookup Pictures() {
        return [this](const tperson& person) -> std::optional<int32_t> {
            if (withPicture.count(&person) == 0) return std::nullopt;
            return 42;
        };
    }
    // Needs a Layout before it. The expected positions are computed from the layout coordinates,
    // which the painter turns into device coordinates.
    void Paint() { PaintTreeOnScreen(tree, db, canvas, view, CanvasFontSpec{"Arial", 10}, Pictures()); }
    // Only `node` and its subtree, on a fresh canvas.
    RecordingCanvas DrawAlone(ttre5pos& node) {
        RecordingCanvas alone;
        // DrawNodeOnScreen is called here without the font spec that Paint passes, so the new
        // canvas takes over the font of the fixture's canvas.
        alone.SetFont(canvas.Font());
        ScreenTreePainter(tree, db, alone, view, Pictures()).DrawNodeOnScreen(node);
        return alone;
    }

    const DrawnText& TextOf(const std::string& text) const {
        const auto found =
            std::find_if(canvas.texts.begin(), canvas.texts.end(), [&](const DrawnText& t) { return t.text == text; });
        // Throwing ends the test with the missing text named, instead of dereferencing the end
        // iterator. With equal texts the first one drawn is returned.
        if (found == canvas.texts.end()) throw std::logic_error("no text " + text);
        return *found;
    }
    // The copies keep the drawing order, which tests rely on when they tell a shadow from its box
    // or one oval from another.
    std::vector<DrawnShape> Shapes(const std::string& kind) const {
        std::vector<DrawnShape> out;
        std::copy_if(canvas.shapes.begin(), canvas.shapes.end(), std::back_inserter(out),
                     [&](const DrawnShape& s) { return s.kind == kind; });
        return out;
    }
    // Computed from the layout coordinates and not from the node's own Box, so it can serve as an
    // independent check of what the painter stored there.
    static CanvasRect DeviceBox(const ttre5pos& node) {
        return {DX(node.X), DY(node.Y), DX(node.X + node.Width), DY(node.Y + node.Height)};
    }

    // Mode 1 is actual size, the first of the three zoom factors; the zoom tests replace it before
    // painting.
    ScreenView view{1, 800, 600};
};

TEST_F(TreeScreenDrawingTest, BoxHasItsFrameAndColouredLinesBelowThePadding) {
    // These two options bring the birth and death lines below the name, three lines in all.
    SetOptions({2, 6});
    tperson& anna = NewPerson(db, "Anna", "Berg", false, "1900", "1970");
    Layout(anna, 2, 1);
    Paint();

    const ttre5pos& box = BoxOf(anna);
    const CanvasRect device = DeviceBox(box);
    // Painting also records the device rectangle in the node itself.
    EXPECT_EQ(box.Box.Left, device.left);
    EXPECT_EQ(box.Box.Bottom, device.bottom);
    // Frame style 2 at unit 2: thin, thick, thin.
    const auto frames = Shapes("rectangle");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].rect, device);
    EXPECT_EQ(frames[1].rect, device.Inset(6));
    for (const DrawnShape& frame : frames) {
        EXPECT_EQ(frame.pen.colour, PaletteRgb(kFrame));
        EXPECT_EQ(frame.fill, PaletteRgb(kFill));
    }
    // Padding of frame style 2 is 6 + 5; lines are 10 apart.
    ASSERT_EQ(canvas.Texts(), (std::vector<std::string>{"Anna Berg", "1900", "1970"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(canvas.texts[i].x, DX(box.X + 11)) << i;
        EXPECT_EQ(canvas.texts[i].y, DY(box.Y + 11 + 10 * i)) << i;
    }
    EXPECT_EQ(canvas.texts[0].font.colour, PaletteRgb(kFemaleName));
    EXPECT_EQ(canvas.texts[1].font.colour, PaletteRgb(kLines));
    EXPECT_EQ(canvas.texts[0].font.height, -10);
    // The brush that filled the frames must be cleared again once the tree is painted.
    EXPECT_EQ(canvas.Brush(), std::nullopt);
}

TEST_F(TreeScreenDrawingTest, FrameTakesTheConnectorColourAndShadowAndCornersFromTheStyle) {
    SetStyle(kFrameInConnectorColour, 1);
    SetStyle(kShadow, 1);
    SetStyle(kRoundedCorners, 1);
    SetStyle(kFrameStyle, 0);
    tperson& bert = Man("Bert");
    Layout(bert, 2, 1);
    Paint();
    // A root's lane is (0 + 0) mod 10 + 1 = 1: the first connector colour.
    const auto boxes = Shapes("roundrect");
    ASSERT_EQ(boxes.size(), 2u);
    // The shadow comes first, so that the box drawn after it covers all but the protruding part.
    EXPECT_EQ(boxes[0].fill, kGrey);
    EXPECT_EQ(boxes[1].rect, DeviceBox(BoxOf(bert)));
    EXPECT_EQ(boxes[1].pen.colour, PaletteRgb(kFirstConnector));
}

struct ZoomCase {
    int mode;
    // Style 2 draws three rectangles at actual size; in the smaller modes a single one is left.
    size_t framesPerBox;
    bool ovals;
    // Negative as in the font itself: 10 × 0.5 gives -5, while 10 × 0.04 = 0.4 is raised to one
    // pixel, -1.
    int fontHeight;
};

class TreeScreenZoomTest : public TreeScreenDrawingTest, public ::testing::WithParamInterface<ZoomCase> {};

// A father with one child, family numbers and marriages shown, frame style 2.
TEST_P(TreeScreenZoomTest, DecorationsShowOnlyAtActualSize) {
    SetOptions({22, 36});
    tperson& father = Man("Carl");
    tperson& son = Man("Dirk");
    NewFamily(db, &father, nullptr, {&son});
    Layout(father, 2, 2);
    // Set after Layout: only the painting sees the mode, so the three cases share the same layout.
    view.zoomMode = GetParam().mode;
    Paint();
    // Two boxes, father and son, each with its own frames.
    EXPECT_EQ(Shapes("rectangle").size(), 2 * GetParam().framesPerBox);
    // The marriage's oval in the father's spouse block and the joining oval on the son.
    EXPECT_EQ(Shapes("ellipse").size(), GetParam().ovals ? 2u : 0u);
    for (const DrawnText& text : canvas.texts) EXPECT_EQ(text.font.height, GetParam().fontHeight) << text.text;
}

// Zoom factors 1, 0.5 and 0.04 of a 10-high tree font; never below one pixel.
INSTANTIATE_TEST_SUITE_P(Modes, TreeScreenZoomTest,
                         ::testing::Values(ZoomCase{1, 3, true, -10}, ZoomCase{2, 1, false, -5}, ZoomCase{3, 1, false, -1}));

TEST_F(TreeScreenDrawingTest, SpouseBlockWithoutSpouseShowsOneBlackQuestionMark) {
    SetOptions({14, 22});
    tperson& carl = Man("Carl");
    tperson& son = Man("Dirk");
    tfamily& family = NewFamily(db, &carl, nullptr, {&son});
    family.Events[kMarriage].Date.Set("1920");  // not shown without a spouse
    // One generation only: the son gets no box and no connector, which leaves the divider as the
    // only line.
    Layout(carl, 2, 1);
    Paint();

    const ttre5pos& box = BoxOf(carl);
    ASSERT_EQ(canvas.Texts(), (std::vector<std::string>{"Carl ", "?"}));
    const DrawnText& mark = canvas.texts[1];
    EXPECT_EQ(mark.font.colour, kBlack);
    EXPECT_EQ(mark.x, DX(box.X + 11));
    // The block begins after the padding of 11 and one name line of 10, so the mark and the
    // divider share the offset 21.
    EXPECT_EQ(mark.y, DY(box.Y + 21));
    // The divider runs across the text area at the top of the block.
    ASSERT_EQ(canvas.lines.size(), 1u);
    const DrawnLine& divider = canvas.lines[0];
    EXPECT_EQ(divider.fromX, DX(box.X + 11));
    EXPECT_EQ(divider.toX, DX(box.X + box.Width - 11));
    EXPECT_EQ(divider.fromY, DY(box.Y + 21));
    EXPECT_EQ(divider.toY, divider.fromY);
    EXPECT_EQ(divider.pen.colour, PaletteRgb(kFrame));
}

TEST_F(TreeScreenDrawingTest, PictureRightOfAThreeLinePersonMakesATenLineBlock) {
    SetOptions({2, 6, 22, 24});
    tperson& anna = NewPerson(db, "Anna", "Berg", false, "1900", "1970");
    tperson& bert = Man("Bert");
    NewFamily(db, &bert, &anna);
    withPicture.insert(&anna);
    Layout(anna, 2, 1);
    Paint();

    const ttre5pos& box = BoxOf(anna);
    const int32_t blockStart = box.Y + 11, right = box.X + box.Width - 11;
    // Ten lines of 10 make a block of 100. The picture's outline keeps 2 free at top and bottom,
    // is 100 wide and ends at the right edge of the text area; the picture lies 3 inside it.
    const CanvasRect outline{DX(right - 100), DY(blockStart + 2), DX(right), DY(blockStart + 98)};
    ASSERT_EQ(canvas.pictures.size(), 1u);
    EXPECT_EQ(canvas.pictures[0].number, 42);
    EXPECT_EQ(canvas.pictures[0].rect, outline.Inset(3));
    const DrawnShape& last = canvas.shapes.back();
    EXPECT_EQ(last.rect, outline);
    EXPECT_EQ(last.pen.colour, kBlack);
    // The outline is unfilled, so it cannot paint over the picture.
    EXPECT_EQ(last.fill, std::nullopt);
    // The person's lines keep their usual spacing beside the picture; it is the spouse's block
    // that moves down.
    EXPECT_EQ(TextOf("1970").y, DY(blockStart + 20));
    // The spouse's block starts ten lines down, below the picture.
    EXPECT_EQ(canvas.lines.at(0).fromY, DY(blockStart + 100));
    EXPECT_EQ(TextOf("Bert ").y, DY(blockStart + 100));
    EXPECT_EQ(TextOf("Bert ").font.colour, PaletteRgb(kMaleName));
}

TEST_F(TreeScreenDrawingTest, PictureAboveSpansTheBoxBelowTheName) {
    // Option 24 shows pictures and 37 puts them between the name and the other lines.
    SetOptions({2, 24, 37});
    tperson& anna = NewPerson(db, "Anna", "Berg", false, "1900");
    withPicture.insert(&anna);
    Layout(anna, 2, 1);
    Paint();

    const ttre5pos& box = BoxOf(anna);
    const int32_t nameY = box.Y + 11;
    // Here the outline spans the full box, padding included, and starts one line below the name.
    // The birth line is pushed 100 further down, from 10 to 110 below the name.
    const CanvasRect outline{DX(box.X), DY(nameY + 10), DX(box.X + box.Width), DY(nameY + 110)};
    ASSERT_EQ(canvas.pictures.size(), 1u);
    EXPECT_EQ(canvas.pictures[0].rect, outline.Inset(3));
    EXPECT_EQ(TextOf("Anna Berg").y, DY(nameY));
    EXPECT_EQ(TextOf("1900").y, DY(nameY + 110));
}

TEST_F(TreeScreenDrawingTest, NoPictureWhenPicturesAreOff) {
    // The person does have a picture, so the missing option 24 alone has to suppress it.
    SetOptions({22});
    tperson& anna = Woman("Anna");
    withPicture.insert(&anna);
    Layout(anna, 2, 1);
    Paint();
    EXPECT_TRUE(canvas.pictures.empty());
}

// Direction 6: older generations below, so the father's children stand above him and
// marriage blocks run along x at offsets 0, -W, +W.
TEST_F(TreeScreenDrawingTest, SecondMarriageChildrenAttachAtCentreMinusWWithTheOvalThere) {
    SetOptions({22, 36});
    tree.Parm.Direction = 6;
    tperson& carl = Man("Carl");
    tperson& first = Man("Dirk");
    tperson& second = Man("Emil");
    NewFamily(db, &carl, &Woman("Fay"), {&first});
    NewFamily(db, &carl, &Woman("Gina"), {&second});
    Layout(carl, 2, 2);
    Paint();

    const ttre5pos& root = BoxOf(carl);
    const int centre = DX(root.X + root.Width / 2);
    const int w = 5 + 8;  // family number "2" and 8
    // Indexed by the marriage's ordinal, so entry 0 belongs to no marriage: the first attaches at
    // the centre and the second 13 to the left of it.
    ASSERT_EQ(root.MarriageOffsets, (std::vector<int32_t>{0, 0, -w}));
    // The ovals of the two marriages on the father's top edge, centred where their children attach.
    std::vector<int> rootOvals;
    // The children's boxes have joining ovals too; comparing the top edge keeps just those on the
    // father's box.
    for (const DrawnShape& oval : Shapes("ellipse"))
        if (oval.rect.top == DY(root.Y)) rootOvals.push_back(oval.rect.left);
    EXPECT_EQ(rootOvals, (std::vector<int>{centre - 7, centre - w - 7}));

    // Lanes (parent ordinal 1 + marriage) mod 10 + 1, a quarter (2) each above the father,
    // in the connector colour of the lane.
    const struct {
        tperson* child;
        // Worked out for parent ordinal 1: marriage 1 gives (1 + 1) mod 10 + 1 = 3 and marriage 2
        // gives 4, so the elbows lie 6 and 8 above the father.
        int lane;
        int attachX;
    } children[] = {{&first, 3, centre}, {&second, 4, centre - w}};
    for (const auto& c : children) {
        ttre5pos& node = BoxOf(*c.child);
        const RecordingCanvas alone = DrawAlone(node);
        // Both children share one generation but expect different lanes, so Level holds the lane
        // of the connector drawn last. It has to be read after this child's drawing and before the
        // next one's.
        EXPECT_EQ(tree.Generations.At(node.Generation).Level, c.lane);
        const int fromX = DX(node.ParentPointX), elbow = DY(root.Y - 2 * c.lane);
        // The father stands below in this direction, so the child's connector leaves from its
        // bottom edge.
        EXPECT_EQ(node.ParentPointY, node.Y + node.Height);
        // The last stroke runs from the elbow down to the father's top edge; as the final log
        // entry it also shows that nothing is drawn after the connector.
        ASSERT_EQ(alone.log.back(), "line " + std::to_string(c.attachX) + "," + std::to_string(elbow) + "-" +
                                        std::to_string(c.attachX) + "," + std::to_string(DY(root.Y)));
        // Three strokes make a connector: out of the child to the elbow, along it to the
        // attachment, and on to the parent.
        ASSERT_EQ(alone.lines.size(), 3u) << NameOf(*c.child);
        EXPECT_EQ(alone.lines[0].fromX, fromX);
        EXPECT_EQ(alone.lines[0].fromY, DY(node.Y + node.Height));
        EXPECT_EQ(alone.lines[0].toY, elbow);
        EXPECT_EQ(alone.lines[1].toX, c.attachX);
        // Lane 1 has the first connector colour, so lanes 3 and 4 use entries 15 and 16.
        EXPECT_EQ(alone.lines[2].pen.colour, PaletteRgb(kFirstConnector + c.lane - 1));
    }
}

// Direction 3: the hourglass root's ancestors lie right of it and its descendants left.
TEST_F(TreeScreenDrawingTest, HourglassDescendantsStartAtTheRootsParentPoint) {
    tperson& carl = Man("Carl");
    tperson& father = Man("Adam");
    tperson& son = Man("Dirk");
    NewFamily(db, &father, nullptr, {&carl});
    NewFamily(db, &carl, nullptr, {&son});
    Layout(carl, 3, 2);
    const ttre5pos& root = BoxOf(carl);
    // The kind matters to the connectors: in a plain descendant tree children end at the root's
    // child point, but in the hourglass that point serves the ancestors and the descendants use
    // the parent point.
    ASSERT_EQ(root.Kind, 3);

    const struct {
        tperson* person;
        int endX, endY;
    } cases[] = {{&son, DX(root.ParentPointX), DY(root.ParentPointY)},
                 {&father, DX(root.ChildPointX), DY(root.ChildPointY)}};
    for (const auto& c : cases) {
        const RecordingCanvas alone = DrawAlone(BoxOf(*c.person));
        // Guards the calls to back() below, which are undefined on an empty vector.
        ASSERT_FALSE(alone.lines.empty());
        EXPECT_EQ(alone.lines.back().toX, c.endX) << NameOf(*c.person);
        EXPECT_EQ(alone.lines.back().toY, c.endY) << NameOf(*c.person);
    }
    // If the two points coincided, the end checks above could not tell them apart.
    EXPECT_NE(root.ParentPointX, root.ChildPointX);
}

TEST_F(TreeScreenDrawingTest, BoxesOffTheClipAreSkippedButKeepTheirConnectors) {
    tperson& carl = Man("Carl");
    tperson& son = Man("Dirk");
    NewFamily(db, &carl, nullptr, {&son});
    Layout(carl, 2, 2);
    const ttre5pos& root = BoxOf(carl);
    const ttre5pos& child = BoxOf(son);
    // Set after Layout because it is taken from the root's finished box; the son's box lies wholly
    // outside it.
    canvas.clipRect = DeviceBox(root);
    Paint();

    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"Carl "}));
    for (const DrawnShape& shape : canvas.shapes) EXPECT_TRUE(shape.rect.Intersects(DeviceBox(root)));
    // The clip test applies to boxes only: all three strokes from the hidden son to the father are
    // still drawn, in order from child to parent.
    ASSERT_EQ(canvas.lines.size(), 3u);
    EXPECT_EQ(canvas.lines[0].fromX, DX(child.ParentPointX));
    EXPECT_EQ(canvas.lines[2].toX, DX(root.ChildPointX));
    // The device box is kept even for a box that was not drawn.
    EXPECT_EQ(child.Box.Left, DX(child.X));
}

// Direction 3: an ancestor's parents lie right of it.
TEST_F(TreeScreenDrawingTest, AncestorOvalsNameTheParentsFamilyOnBothBoxes) {
    SetOptions({36});
    tperson& carl = Man("Carl");
    tperson& father = Man("Adam");
    NewFamily(db, &father, nullptr, {&carl});
    Layout(carl, 1, 2);
    Paint();

    const ttre5pos& root = BoxOf(carl);
    const ttre5pos& parent = BoxOf(father);
    const auto ovals = Shapes("ellipse");
    ASSERT_EQ(ovals.size(), 2u);
    // Width of the oval for the one-digit family number: 5 for the text and 8 around it.
    const int c = 5 + 8;
    const int rootRight = DX(root.X + root.Width);
    // The ovals sit on the facing sides of the two boxes, at the top right of the child and the
    // top left of the father. The child's is drawn first.
    EXPECT_EQ(ovals[0].rect, (CanvasRect{rootRight - c, DY(root.Y), rootRight, DY(root.Y) + 11}));
    EXPECT_EQ(ovals[1].rect, (CanvasRect{DX(parent.X), DY(parent.Y), DX(parent.X) + c, DY(parent.Y) + 11}));
    EXPECT_EQ(TextOf("1").font.colour, kBlack);
}

}  // namespace
}  // namespace kinreed
