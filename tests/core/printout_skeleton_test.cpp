// The report skeleton on one page: millimetres to device units, mirrored margins, the
// three fonts, the header band and the single-line primitives.
#include <gtest/gtest.h>

#include "printout_fixture.h"
#include "reports/pagelabel.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::DrawnText;
using test::LinesReport;
using test::RecordingCanvas;

// Derived suites add parameters on top of this fixture. The one item of one line in the report is
// not what gets drawn: the tests call the skeleton's primitives themselves and read the recorded
// canvas.
class PrintSkeletonTest : public test::ReportFixture {
protected:
    PrintSkeletonTest() : pages(3, RecordingPages(), host), report(job, db, pages, {1}) {}

    // The report on page `page`, at the start of its body.
    void StartPage(int32_t page) {
        // Follows the order of RunReport, but the qualified PrintPage call skips the LinesReport
        // override, which would already print a header and the item. The columns which that
        // override sets must therefore be set here: 10 and 300 units on the fixture's paper, so
        // columns 0 and 1 lie at 210 and 500 from a left edge of 200.
        job.Page = page;
        report.BeginPage();
        report.StartPrint();
        report.tskelprint::PrintPage(page);
        Columns()[0] = report.MmToX(1);
        Columns()[1] = report.MmToX(30);
    }
    // The cast holds because the slots are filled by RecordingPages. The canvas is looked up in
    // the job on each call, so it is the page being printed now.
    RecordingCanvas& Canvas() { return static_cast<RecordingCanvas&>(*job.PageCanvas); }

    // Must stay declared before the report, which is constructed with a reference to it.
    PreviewPages pages;
    LinesReport report;
};

TEST_F(PrintSkeletonTest, MillimetresBecomeDeviceUnitsPerAxis) {
    // Unequal factors show up a mix of the axes: 12.34 mm is 123.4 units across but 148.08 down,
    // both rounded to the nearest unit. The paper is set before StartPage because the columns are
    // converted with it there.
    job.SetPaper(PageGeometry{2000, 3600, 200.0, 300.0});  // 10 units to the mm across, 12 down
    StartPage(2);
    EXPECT_EQ(report.MmToX(12.34), 123);
    EXPECT_EQ(report.MmToY(12.34), 148);
    EXPECT_EQ(report.TopPlus(5), 300);  // top margin 20 + 5 mm
    EXPECT_EQ(report.XToTwips(100), 567);  // 56.7 twips to the millimetre
    Columns()[3] = 55;
    EXPECT_EQ(report.ColumnX(3), 255);
    EXPECT_EQ(job.BodyTop, 240);
    AlternateColumns()[1] = 30;
    ColumnsToTwips(job.Paper.HorizontalFactor());
    // 55 units are 5.5 mm, and 5.5 * 56.7 = 311.85 rounds to 312. Column 0, 1 mm in, gives 56.7
    // and so 57.
    EXPECT_EQ(TwipColumns()[3], 312);  // 55 units of a tenth of a millimetre
    EXPECT_EQ(TwipColumns()[0], 57);
    EXPECT_EQ(AlternateTwipColumns()[1], 170);
    // Out of range, also in a release build: the nearest column, the largest device value.
    Columns()[100] = 70;
    EXPECT_EQ(report.ColumnX(101), report.ColumnX(100));
    EXPECT_EQ(report.ColumnX(-1), report.ColumnX(0));
    // 7000 mm at 10 units each would be 70000, so the result is held at the largest 16-bit value;
    // negative millimetres end at 0.
    EXPECT_EQ(report.MmToX(7000), 65535);  // beyond 16 bits
    EXPECT_EQ(report.MmToY(-5), 0);
}

struct MarginCase {
    bool mirror;
    int32_t page;
    int32_t leftEdge;
    int32_t rightEdge;
};

class PrintMarginsTest : public PrintSkeletonTest, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(PrintMarginsTest, OddPagesSwapTheMarginsWhenMirrored) {
    const MarginCase& c = GetParam();
    // On a mirrored odd page the 10 mm margin is on the left and the 20 mm one on the right: 2000
    // - 200 - 30 = 1770. Otherwise the right edge is 2000 - 100 - 30 = 1870, so the width between
    // the edges is 1670 either way.
    job.Margins.SetMirror(c.mirror);
    StartPage(c.page);
    EXPECT_EQ(report.LeftEdge(), c.leftEdge);
    EXPECT_EQ(report.ColumnX(0), c.leftEdge + 10);  // column 0 lies 1 mm in
    EXPECT_EQ(report.RightEdge(), c.rightEdge);
    // Before the first NewLine the current line has no height and sits at the body top.
    EXPECT_EQ(report.CurrentLine(), (CanvasRect{0, 200, c.rightEdge, 200}));
}

// Left margin 20 mm, right 10 mm, on 200 mm: the right edge lies 3 mm inside the margin.
INSTANTIATE_TEST_SUITE_P(Pages, PrintMarginsTest,
                         ::testing::Values(MarginCase{true, 1, 100, 1770}, MarginCase{true, 2, 200, 1870},
                                           MarginCase{false, 1, 200, 1870}, MarginCase{false, 2, 200, 1870}));

TEST_F(PrintSkeletonTest, FontsAreTheReportFontScaledWithLinesOfOnePointTwoCharacters) {
    StartPage(1);
    EXPECT_EQ(report.NormalFont(), (CanvasFontSpec{"Arial", -50, 0, 0, kBlack}));
    EXPECT_EQ(report.BoldFont(), (CanvasFontSpec{"Arial", -50, 0, kFontBold, kBlack}));
    EXPECT_EQ(report.LargeFont(), (CanvasFontSpec{"Arial", -100, 0, 0, kBlack}));
    EXPECT_EQ(report.LineHeight(), 60);
    EXPECT_EQ(job.LineHeight, 60);
    // Ten units to the millimetre make 254 dots per inch, hence 50 * 72 / 254 points.
    EXPECT_DOUBLE_EQ(report.NormalPointSize(), 50 * 72 / 254.0);
    EXPECT_EQ(Canvas().Font(), report.NormalFont());

    // Without a stored height the size in points counts, 10 points without either; the
    // stored colour has blue in its high byte.
    const std::vector<std::pair<FontDesc, CanvasFontSpec>> unscaled = {
        {FontDesc{0x0000FF, 0, 12, "Serif", 0, kFontItalic}, CanvasFontSpec{"Serif", -42, 0, kFontItalic, 0xFF0000}},
        {FontDesc{0, 0, 0, "", 0, 0}, CanvasFontSpec{"", -35, 0, 0, kBlack}},
        // A height of the other sign is the same size: lines never get a negative height.
        {FontDesc{0, 25, 0, "Arial", 0, 0}, CanvasFontSpec{"Arial", -50, 0, 0, kBlack}}};
    // StartPrint reads the profile font anew, so no new page is needed for each case. A size in
    // points is converted without the font scale: 12 * 254 / 72 gives 42 and the default 10 points
    // give 35, while a stored height of 25 is still doubled to 50. The fixture's destructor puts
    // the profile font back.
    for (const auto& [stored, expected] : unscaled) {
        Profile().SetFont(1, stored);
        report.StartPrint();
        EXPECT_EQ(report.NormalFont(), expected);
        EXPECT_GT(report.LineHeight(), 0);
    }
}

TEST_F(PrintSkeletonTest, HeaderShowsDateTitleAndPageAboveARule) {
    job.HeaderDate = job.HeaderTitle = job.HeaderPageNumber = true;
    job.FirstPageNumber = 5;
    StartPage(2);
    report.PrintHeader(2);
    const std::vector<DrawnText>& texts = Canvas().texts;
    ASSERT_EQ(texts.size(), 3u);
    const CanvasRect band{210, 200, 1870, 260};
    EXPECT_EQ(texts[0].text, "01-02-2003");
    EXPECT_EQ(texts[0].x, 210);
    EXPECT_EQ(texts[1].text, "Page 6");  // counted from the first page number
    // The recorded characters are half the font height wide, 25 units, so six of them end at the
    // right edge. The title is centred between column 0 and that edge, not on the paper.
    EXPECT_EQ(texts[1].x, 1870 - 6 * 25);
    EXPECT_EQ(texts[2].text, "Report title");
    EXPECT_EQ(texts[2].x, (210 + 1870 - 12 * 25) / 2);
    EXPECT_EQ(texts[2].font, report.BoldFont());
    for (const DrawnText& text : texts) {
        EXPECT_EQ(text.y, 200);
        EXPECT_EQ(text.clip, band);
    }
    ASSERT_EQ(Canvas().lines.size(), 1u);
    // The rule is drawn last, on the band's bottom unit row, 260 - 1.
    EXPECT_EQ(Canvas().log.back(), "line 210,259-1870,259");
    // The line after the header starts 5 units below the band and already has its full height,
    // unlike the empty one on a page without header.
    EXPECT_EQ(report.CurrentLine().top, 265);
    EXPECT_EQ(report.CurrentLine().bottom, 325);
}

TEST_F(PrintSkeletonTest, BookHeaderAlsoRulesTheFooterAndTheIndexCountsInRomanNumerals) {
    job.HeaderPageNumber = true;
    job.Kind = kBookReport;
    StartPage(1);
    report.PrintHeader(1);
    EXPECT_EQ(Canvas().log.back(), "line 210,499-1870,499");  // above the body bottom

    job.Kind = kClosingIndexReport;
    job.FirstPageNumber = 5;  // the index numbers its own pages
    // Counting from the first page number would give 18 here; the index takes the page as it is,
    // 14.
    report.PrintHeader(14);
    EXPECT_EQ(Canvas().texts.back().text, "Page XIV");
}

TEST_F(PrintSkeletonTest, WithoutHeaderFlagsNothingIsDrawnAndTheFirstLineStartsAtTheTopMargin) {
    StartPage(1);
    report.PrintHeader(1);
    EXPECT_TRUE(Canvas().log.empty());
    ASSERT_TRUE(report.NewLine());
    report.PrintText(0, "first", 'N');
    ASSERT_EQ(Canvas().texts.size(), 1u);
    // The empty line at 200 is what NewLine goes on from, so the first band is 200 to 260.
    EXPECT_EQ(Canvas().texts[0].y, 200);
    EXPECT_EQ(Canvas().texts[0].clip, (CanvasRect{210, 200, 1870, 260}));
}

struct StyleCase {
    char style;
    bool field;                 // through PrintField, which does not take the large font
    int expectedHeight;
    uint8_t expectedStyle;
};

class PrintStyleTest : public PrintSkeletonTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(PrintStyleTest, SelectsTheFontOrKeepsTheCurrentOne) {
    const StyleCase& c = GetParam();
    StartPage(1);
    // Bold is chosen beforehand so that a style which selects no font shows up as bold in the
    // result. That is expected for 'x', for a blank, and for 'L' through PrintField.
    report.UseBold();  // the current font before the text
    tperson& person = test::NewPerson(db, "Anna", "Berg", false);
    if (c.field)
        report.PrintField(1, person, c.style, 40);
    else
        report.PrintText(1, "Anna", c.style);
    ASSERT_EQ(Canvas().texts.size(), 1u);
    EXPECT_EQ(Canvas().texts[0].text, "Anna");
    // Left edge 200 plus the 300 units of column 1.
    EXPECT_EQ(Canvas().texts[0].x, 500);  // column 1
    EXPECT_EQ(Canvas().texts[0].font.height, c.expectedHeight);
    EXPECT_EQ(Canvas().texts[0].font.style, c.expectedStyle);
}

INSTANTIATE_TEST_SUITE_P(Styles, PrintStyleTest,
                         ::testing::Values(StyleCase{'N', false, -50, 0}, StyleCase{'n', true, -50, 0},
                                           StyleCase{'B', false, -50, kFontBold}, StyleCase{'b', true, -50, kFontBold},
                                           StyleCase{'L', false, -100, 0}, StyleCase{'l', false, -100, 0},
                                           StyleCase{'L', true, -50, kFontBold}, StyleCase{'x', false, -50, kFontBold},
                                           StyleCase{' ', true, -50, kFontBold}));

TEST_F(PrintSkeletonTest, SpansAreClippedToTheirColumnsAndRulesAreDottedAtTheLineBottom) {
    StartPage(1);
    report.NewLine();
    report.PrintSpan(0, 1, 'N', "a text wider than its span");
    // The text is not shortened or wrapped; the clip from column 0 to column 1 cuts it off.
    EXPECT_EQ(Canvas().texts.back().clip, (CanvasRect{210, 200, 500, 260}));
    EXPECT_EQ(Canvas().texts.back().x, 210);

    report.UseBold();
    // An unusual pen and the bold font are set first to tell what the rules restore. The pen comes
    // back, but the font does not: after a rule the normal font is current, so bold must be
    // selected again.
    Canvas().SetPen(PaletteRgb(13), 3);
    report.DotRule(0, 1);
    report.DotRuleToEdge(1);
    ASSERT_EQ(Canvas().lines.size(), 2u);
    EXPECT_EQ(Canvas().log[1], "line 210,259-500,259 dotted");
    EXPECT_EQ(Canvas().log[2], "line 500,259-1870,259 dotted");
    EXPECT_EQ(Canvas().lines[0].pen, (CanvasPen{kBlack, 1, PenStyle::Dotted}));
    EXPECT_EQ(Canvas().Pen(), (CanvasPen{PaletteRgb(13), 3, PenStyle::Solid}));  // the pen is given back
    EXPECT_EQ(Canvas().Font(), report.NormalFont());
}

TEST_F(PrintSkeletonTest, ShadedBandsAreSilverAndLeaveTheBrushClear) {
    StartPage(1);
    // The flag chooses the shape: a rounded rectangle when true, a plain fill when false. Both
    // must leave no brush behind for what is drawn next.
    report.ShadeBand({100, 200, 900, 380}, true);
    report.ShadeBand({100, 400, 900, 460}, false);
    ASSERT_EQ(Canvas().shapes.size(), 2u);
    EXPECT_EQ(Canvas().shapes[0].kind, "roundrect");
    EXPECT_EQ(Canvas().shapes[0].fill, kSilver);
    EXPECT_EQ(Canvas().shapes[1].kind, "fill");
    EXPECT_EQ(Canvas().shapes[1].fill, kSilver);
    EXPECT_EQ(Canvas().shapes[1].rect, (CanvasRect{100, 400, 900, 460}));
    EXPECT_EQ(Canvas().Brush(), std::nullopt);
}

TEST_F(PrintSkeletonTest, RoomForCountsWholeLinesAboveTheBodyBottom) {
    StartPage(1);
    report.NewLine();  // 200..260 of a body that ends at 500
    // Counting starts below the current line: three more lines end at 260 + 180 = 440. A fourth
    // would end exactly at 500 and is refused, although NewLine itself fills the body down to 500.
    EXPECT_TRUE(report.RoomFor(3));
    EXPECT_FALSE(report.RoomFor(4));
}

TEST(PrintPageLabelTest, ClosingIndexPagesAreRomanOthersCountFromTheFirstPageNumber) {
    const std::vector<std::pair<int32_t, std::string>> roman = {
        {1, "I"}, {2, "II"}, {3, "III"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {99, "XCIX"}, {100, "C"},
        {149, "CXLIX"}, {159, "CLIX"}, {160, "CLX"}, {400, "CD"}, {1999, "MCMXCIX"}, {2024, "MMXXIV"}};
    // The first page number 7 is passed to show that it has no effect on Roman labels. The pages
    // cover the subtractive forms, such as 149 as C, XL, IX.
    for (const auto& [page, label] : roman) EXPECT_EQ(PageLabel(page, 7, kClosingIndexReport), label) << page;
    // For other kinds the label is first + page - 1: 7 + 1 - 1 = 7 and 1 + 12 - 1 = 12.
    EXPECT_EQ(PageLabel(1, 7, 3), "7");
    EXPECT_EQ(PageLabel(12, 1, 3), "12");
}

}  // namespace
}  // namespace kinreed
