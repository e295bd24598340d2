// Trees on paper: the poster's page grid, its boxes kept off the seams and its lines
// cut and labelled there; sheets; and the fan charts' rings, arcs and text rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "app/langtext.h"
#include "data/personfields.h"
#include "tree_fixture.h"
#include "trees/fanchart.h"
#include "trees/paperdrawing.h"
#include "trees/paperlayout.h"
#include "trees/paperpreview.h"
#include "trees/treeprintout.h"

namespace kinreed::test {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

class TreePaperTest : public TreeLayoutFixture {
protected:
    TreePaperTest() {
        SetLanguageTexts({{155, "Page "}});
        tree.Parm.Direction = 3;
    }
    ~TreePaperTest() override { SetLanguageTexts({}); }

    // 10 printer pixels to the millimetre, no margins of its own.
    static PaperSetup Page(int32_t width, int32_t height) {
        return {width, height, width / 10.0, height / 10.0, 0, 0, 0, 0, 10};
    }
    void LayOut(tperson& root, int32_t kind, int32_t generations, int32_t mode, const PaperSetup& setup) {
        tree.Parm.OutputMode = mode;
        Build(root, kind, generations);
        LayoutTreeOnPaper(tree, db, canvas, {}, setup);
    }
    // The texts that printing sheet `page` writes.
    std::vector<std::string> PrintSheet(int32_t page) {
        RecordingCanvas sheet;
        taprintout printout(tree, db, {{}, {}}, {});
        printout.SetOutput(sheet, tree.Parm.PageWidth, tree.Parm.PageHeight);
        printout.PrintPage(page);
        return sheet.Texts();
    }
};

// A root and two children in direction 3 on pages 600 x 100 pixels: the margins hold the
// labels ("999-MM" is 30 wide, 10 high), so the usable area is 540 x 50 from (30, 30), and
// each 44-high box takes a page row of its own.
class PosterTest : public TreePaperTest {
protected:
    PosterTest() : root(Man("R")), first(Man("C1")), second(Woman("C2")) { NewFamily(db, &root, &Woman("W"), {&first, &second}); }

    void LayOutPoster() { LayOut(root, 2, 5, 20, Page(600, 100)); }

    tperson& root;
    tperson& first;
    tperson& second;
};

TEST_F(PosterTest, MarginsHoldTheLabelsAndBoxesKeepOffTheSeams) {
    LayOutPoster();
    const ttre2parm& parm = tree.Parm;
    EXPECT_TRUE(parm.PageReferences);
    EXPECT_EQ(parm.LeftMargin, 30);
    EXPECT_EQ(parm.RightMargin, 30);
    EXPECT_EQ(parm.TopMargin, 30);
    EXPECT_EQ(parm.BottomMargin, 20);
    EXPECT_EQ(parm.UsableHeight, 50);
    EXPECT_EQ(parm.ScaleUnit, 3);  // a quarter millimetre, rounded
    const ttre5pos& c1 = BoxOf(first);
    const ttre5pos& c2 = BoxOf(second);
    ASSERT_EQ(c1.Height, 44);  // 17 padding above and below one 10-high line
    EXPECT_EQ(c1.Y, 30);       // the first box starts at the top margin
    // After C1 the frontier is 84, where C2 would cross the seam at 80: it moves to the next page.
    EXPECT_EQ(c2.Y, 130);
    EXPECT_EQ(BoxOf(root).Y, 30);  // level with its first child
    // Generations: the children at the left margin, the root one box and one gap further.
    EXPECT_EQ(c1.X, 30);
    EXPECT_EQ(BoxOf(root).X, 30 + tree.Generations.At(2).MaxWidth);
    EXPECT_EQ(parm.PagesAcross, 1);
    EXPECT_EQ(parm.PagesDown, 2);
}

TEST_F(PosterTest, ALineAcrossASeamIsCutAndLabelledWithThePageItContinuesOn) {
    LayOutPoster();
    // C2's connector climbs at the elbow, two lane quarters (2 x 5) left of the root's box.
    const int32_t elbow = BoxOf(root).X - 10;
    const std::string letters{static_cast<char>('A' + elbow / 25), static_cast<char>('A' + elbow % 25)};
    const std::vector<std::string> sheet1 = PrintSheet(1);
    const std::vector<std::string> sheet2 = PrintSheet(2);
    EXPECT_NE(std::find(sheet1.begin(), sheet1.end(), "2-" + letters + " "), sheet1.end());
    EXPECT_NE(std::find(sheet2.begin(), sheet2.end(), "1-" + letters + " "), sheet2.end());
    EXPECT_NE(std::find(sheet2.begin(), sheet2.end(), "Page 2   "), sheet2.end());
    EXPECT_EQ(first.PageStamp, 1);
    EXPECT_EQ(second.PageStamp, 2);
}

TEST_F(PosterTest, ThePreviewOfAllSheetsFitsThemIntoTheWindow) {
    LayOutPoster();
    SetAllSheetsPreview(tree, 1240, 240);
    // The block is 60 x 20 mm; (240 - 40) / 20 = 10 pixels a millimetre, the smaller scale.
    EXPECT_DOUBLE_EQ(tree.Parm.PrintFactors[1], 1.0);
    EXPECT_EQ(tree.Parm.OriginX, (1240 - 600) / 2 - 5);
    const CanvasRect second = PreviewSheetRect(tree.Parm, 2);
    EXPECT_EQ(second.top - PreviewSheetRect(tree.Parm, 1).top, 100);
    EXPECT_EQ(PreviewSheetAt(tree.Parm, second.left + 5, second.top + 5), 2);
    EXPECT_EQ(PreviewSheetAt(tree.Parm, -100, -100), 0);
}

// Three generations of descendants on sheets far smaller than the tree, in both output
// modes and a horizontal and a vertical direction: every sheet drawn from its own nodes
// draws exactly what the walk over the whole tree draws on it.
TEST_F(TreePaperTest, EachSheetDrawsFromItsOwnNodesWhatTheWholeTreeDrawsOnIt) {
    tperson& root = Man("Root");
    std::vector<tperson*> children;
    for (int i = 0; i < 4; ++i) {
        tperson& child = i % 2 ? Woman("Child" + std::to_string(i)) : Man("Child" + std::to_string(i));
        NewFamily(db, i % 2 ? &Man("Husband" + std::to_string(i)) : &child, i % 2 ? &child : &Woman("Wife" + std::to_string(i)),
                  {&Man("Grandson" + std::to_string(i)), &Woman("Granddaughter" + std::to_string(i))});
        children.push_back(&child);
    }
    NewFamily(db, &root, &Woman("Wife"), {children[0], children[1], children[2], children[3]});
    tree.Parm.Options[22] = 1;  // marriages shown: connectors start at the marriage places
    for (const auto& [mode, direction] : {std::pair{10, 3}, {20, 3}, {10, 6}, {20, 12}}) {
        SCOPED_TRACE("mode " + std::to_string(mode) + ", direction " + std::to_string(direction));
        tree.Parm.Direction = direction;
        LayOut(root, 2, 5, mode, Page(300, 200));
        ttre2parm& parm = tree.Parm;
        const int32_t sheets = parm.PagesAcross * parm.PagesDown;
        ASSERT_GE(sheets, 6);
        const SheetNodes bySheet = NodesBySheet(tree);
        ASSERT_EQ(bySheet.size(), static_cast<size_t>(sheets));
        std::set<std::string> drawn;
        for (int32_t sheet = 1; sheet <= sheets; ++sheet) {
            parm.PrintScaling = 0;
            parm.OriginX = -parm.PageWidth * ((sheet - 1) % parm.PagesAcross);
            parm.OriginY = -parm.PageHeight * ((sheet - 1) / parm.PagesAcross);
            RecordingCanvas whole, own;
            PaintTreeOnPaper(tree, db, whole, {});
            PaintSheetNodes(tree, db, own, {}, bySheet[static_cast<size_t>(sheet - 1)]);
            EXPECT_EQ(own.log, whole.log) << "sheet " << sheet;
            for (const std::string& text : own.Texts()) drawn.insert(text);
        }
        EXPECT_EQ(drawn.count("Granddaughter3 "), 1u);  // the last box is on some sheet
        EXPECT_EQ(drawn.count("Root "), 1u);
        for (ttre5pos* node : Nodes()) EXPECT_EQ(node->Person->PageStamp, node->Page);
    }
}

TEST_F(TreePaperTest, ATreeSmallerThanASheetTakesOneSheet) {
    tperson& root = Man("R");
    LayOut(root, 1, 5, 10, Page(2100, 2970));
    EXPECT_EQ(tree.Parm.PagesAcross, 1);
    EXPECT_EQ(tree.Parm.PagesDown, 1);
    EXPECT_EQ(tree.Parm.PageWidth, 2100 - 5);  // a sheet is an "M" narrower
}

class FanTest : public TreePaperTest {
protected:
    int32_t NameWidth(const tperson& person) { return static_cast<int32_t>(std::lround(canvas.TextWidth(FullName(person)) * 1.1)); }
};

TEST_F(FanTest, AncestorRingsArcsAndRotationAsMeasured) {
    tperson& root = Man("Root");
    tperson& father = Man("Father");
    tperson& mother = Woman("Mo");
    tperson& grandfather = Man("Gf");
    tperson& grandmother = Woman("Grandmother");
    NewFamily(db, &father, &mother, {&root});
    NewFamily(db, &grandfather, &grandmother, {&father});
    LayOut(root, 6, 3, 40, Page(2100, 2970));
    const ttre2parm& parm = tree.Parm;
    ASSERT_EQ(parm.FanRings, 3);
    const int32_t r2 = NameWidth(root);
    const int32_t r3 = r2 + NameWidth(father) + 20;  // ring 2 as deep as its widest line, 2 mm apart
    EXPECT_EQ(tree.Generations.At(2).X, r2);
    EXPECT_EQ(tree.Generations.At(3).X, r3);
    EXPECT_EQ(FanOuterRadius(tree), r3 + NameWidth(grandmother));
    const int32_t units = static_cast<int32_t>(std::lround(kTwoPi * r3));
    EXPECT_EQ(parm.FanAngleUnits, units);
    EXPECT_EQ(BoxOf(father).Y, 0);  // father's line before mother's
    EXPECT_EQ(BoxOf(mother).Y, std::lround(units / 2.0));
    EXPECT_EQ(BoxOf(grandmother).Y, std::lround(units / 4.0));
    EXPECT_DOUBLE_EQ(tree.Generations.At(2).RingScale, static_cast<double>(r3) / r2);
    // Half and a quarter of the circle, less the rounding of the arc positions to whole units.
    EXPECT_EQ(FanEscapement(parm, BoxOf(mother).Y), 3600 - std::lround(BoxOf(mother).Y * 3600.0 / units));
    EXPECT_NEAR(FanEscapement(parm, BoxOf(mother).Y), 1800, 3);
    EXPECT_NEAR(FanEscapement(parm, BoxOf(grandmother).Y), 2700, 3);
    ttre2parm exact;
    exact.PrintFactors[0] = 1.0;  // a circle of 3600 units
    EXPECT_EQ(FanEscapement(exact, 900), 2700);
    EXPECT_EQ(FanEscapement(exact, 1800), 1800);
    // The centre lies in the middle of the sheets the circle needs.
    EXPECT_EQ(parm.FanCentreX, parm.PagesAcross * 2100 / 2);
    const FanPoint quarter = FanPolar(parm, 100, BoxOf(grandmother).Y);
    EXPECT_EQ(quarter, (FanPoint{parm.FanCentreX, parm.FanCentreY + 100}));
}

TEST_F(FanTest, AnAncestorFanEndsAtTheLastRingWithRoomForItsPersons) {
    // A line of fathers with one-letter names: ring g needs 2^(g-1) x 10 of its circumference.
    tperson* child = &Man("A");
    tperson& root = *child;
    for (const char* name : {"B", "C", "D", "E", "F", "G"}) {
        tperson& father = Man(name);
        NewFamily(db, &father, nullptr, {child});
        child = &father;
    }
    LayOut(root, 6, 7, 40, {2100, 2970, 2100, 2970, 0, 0, 0, 0, 10});  // 1 pixel a millimetre
    // Radii 11, 24, 37, 50, 63, 76 (each name 11 deep, 2 apart): ring 7 would need 640 > 2 pi 76.
    EXPECT_EQ(tree.Generations.At(6).X, 63);
    EXPECT_EQ(tree.Parm.FanRings, 6);
    RecordingCanvas paper;
    paper.SetFont({"", -10});
    tree.Parm.PrintScaling = 0;
    PaintTreeOnPaper(tree, db, paper, {});
    for (const std::string& text : paper.Texts()) EXPECT_NE(text, "G ");  // beyond the last ring
}

TEST_F(FanTest, ADescendantFanWithAWideRootTakesOneAndAHalfRootsAsItsFirstRadius) {
    tperson& root = Man("Rootwithalongname");
    tperson& a = Man("A");
    tperson& b = Woman("B");
    tperson& c = Man("C");
    NewFamily(db, &root, nullptr, {&a, &b});
    NewFamily(db, &b, nullptr, {&c});
    LayOut(root, 5, 3, 30, Page(2100, 2970));
    // The stacks: A at 0 and B at 10 in ring 2; C from its mother's arc on, at 10.
    EXPECT_EQ(BoxOf(a).Y, 0);
    EXPECT_EQ(BoxOf(b).Y, 10);
    EXPECT_EQ(BoxOf(c).Y, 10);
    EXPECT_EQ(tree.Parm.FanAngleUnits, 20);
    EXPECT_EQ(tree.Generations.At(2).X, std::lround(1.5 * NameWidth(root)));
    EXPECT_EQ(tree.Generations.At(3).X, tree.Generations.At(2).X + NameWidth(a) + 20);
}

// A fan wider than the paper transform's x limits reach beside a sheet: printed sheet by
// sheet, each ring is still a circle, centred where the layout put it.
TEST_F(FanTest, RingsStayRoundOnEverySheetOfALargeFan) {
    tperson& root = Man(std::string(100, 'R'));
    NewFamily(db, &root, nullptr, {&Man("A"), &Woman("B")});
    canvas.SetFont({"", -40});  // 20 pixels a character
    LayOut(root, 5, 2, 30, Page(600, 800));
    ttre2parm& parm = tree.Parm;
    ASSERT_GT(tree.Generations.At(2).X, 3000);
    ASSERT_GE(parm.PagesAcross, 8);
    int ellipses = 0;
    for (int32_t sheet = 1; sheet <= parm.PagesAcross * parm.PagesDown; ++sheet) {
        RecordingCanvas paper;
        taprintout printout(tree, db, {{"", -10}, {"", -10}}, {});
        printout.SetOutput(paper, parm.PageWidth, parm.PageHeight);
        printout.PrintPage(sheet);
        for (const DrawnShape& shape : paper.shapes) {
            if (shape.kind != "ellipse") continue;
            ++ellipses;
            EXPECT_EQ(shape.rect.right - shape.rect.left, shape.rect.bottom - shape.rect.top) << "sheet " << sheet;
            EXPECT_EQ((shape.rect.left + shape.rect.right) / 2, parm.FanCentreX + parm.OriginX) << "sheet " << sheet;
        }
    }
    EXPECT_EQ(ellipses, 2 * parm.PagesAcross * parm.PagesDown);  // ring 2 and the outer circle on each
}

TEST_F(FanTest, ARootWithoutParentsIsOnlyTheCentreText) {
    tperson& root = Man("Alone");
    LayOut(root, 6, 5, 40, Page(2100, 2970));
    RecordingCanvas paper;
    paper.SetFont({"", -10});
    tree.Parm.PrintScaling = 0;
    PaintTreeOnPaper(tree, db, paper, {});
    EXPECT_EQ(paper.Texts(), std::vector<std::string>{"Alone "});
    EXPECT_TRUE(paper.shapes.empty());  // no rings
}

}  // namespace
}  // namespace kinreed::test
