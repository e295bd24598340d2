// The reports other windows print: the yellow notes (kind 91), the common-ancestor chains
// (kind 92), the printed lists (kinds 93 and 94) and the picture mosaic (kind 10).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "reports/printedpages.h"

namespace kinreed {
namespace {

using WindowListTest = test::FamilyReportTest;

// Anna has a yellow note and Karl has none, so one note line stands between two bands. The shape
// count of two shows that the note itself gets no band. The first band runs from 200 to 260 and
// has the name's own left edge, 230.
TEST_F(WindowListTest, YellowNotesStandBelowTheShadedNames) {
    job.Kind = 91;
    job.SetOption(1, true);
    anna.Texts[kYellowNote].Set("Call back");
    Items({&anna, &karl});
    Run();
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"Anna Berg (1)@230", "Call back@260", "Karl Berg (2)@230"}));
    const test::RecordingCanvas& page = Page(1);
    ASSERT_EQ(page.shapes.size(), 2u);
    EXPECT_EQ(page.shapes[0].kind, "roundrect");
    EXPECT_EQ(page.shapes[0].rect, (CanvasRect{230, 200, 1870, 260}));
    EXPECT_EQ(Find(1, "Anna Berg (1)")->font.style, kFontBold);
    EXPECT_GT(Find(1, "Karl Berg (2)")->y, Find(1, "Call ")->y);
}

// IndexInGeneration picks the branch here: Otto and Maria carry 1 and land at 990, while the Anna
// items stand at 210. Each step down a branch prints a bar and then a name, and both branches
// share their rows.
TEST_F(WindowListTest, CommonAncestorChainsRunDownTwoBranchesOnOnePage) {
    job.Kind = 92;
    job.StartPerson = &karl;
    otto.IndexInGeneration = 1;
    maria.IndexInGeneration = 1;
    job.Items.clear();
    for (int k = 0; k < 30; ++k) job.Items.push_back({"", &anna, 0});  // more than a page holds
    // The two go in behind the first Anna, giving Anna, Otto, Maria and 29 more Annas. The right
    // branch still starts on the first row, beside the first Anna, not on the row where its items
    // stand in the list.
    job.Items.insert(job.Items.begin() + 1, {{"", &otto, 0}, {"", &maria, 0}});
    Run();
    ASSERT_EQ(PagesBuilt(), 1);
    const test::DrawnText* ancestor = Find(1, "Karl Berg");
    ASSERT_NE(ancestor, nullptr);
    EXPECT_EQ(ancestor->font.height, -100);
    EXPECT_EQ(Page(1).shapes[0].rect, (CanvasRect{210, 300, 1820, 480}));
    const std::vector<std::string> lines = Texts(1);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "|@260 |@1040");
    EXPECT_EQ(lines[2], "Anna Berg@210 Otto Schulz@990");
    EXPECT_EQ(lines[3], "|@260 |@1040");
    EXPECT_EQ(lines[4], "Anna Berg@210 Maria Berg@990");
    // The first bar starts at 480, the bottom edge of the ancestor's box, so the chain joins it
    // without a gap.
    EXPECT_EQ(Find(1, "|")->y, 480);
    // One line for the ancestor, then a bar line and a name line for each of the 30 left items, 61
    // in all. The two right-hand persons add no rows of their own.
    EXPECT_EQ(lines.size(), 1u + 2 * 30);  // the left branch goes on below the body
    EXPECT_EQ(otto.PageStamp, 1);
}

// One run of a printed list: the report kind, how many window lines go in, and how many pages must
// come out.
struct PrintedListCase {
    int32_t kind;
    int lines;
    int32_t pages;
};

class PrintedListTest : public WindowListTest, public ::testing::WithParamInterface<PrintedListCase> {};

// The page counts follow from 32 lines on the first page and 33 on later ones: 32 lines fill one
// page, a 33rd opens the second, and 70 are 32 + 33 + 5 on three pages.
TEST_P(PrintedListTest, EveryLineOfTheWindowOnALineOfItsOwn) {
    const PrintedListCase& c = GetParam();
    job.Kind = c.kind;
    job.SetCaption("Rejected lines");
    job.HeaderTitle = job.HeaderPageNumber = job.HeaderDate = true;
    for (int line = 1; line <= c.lines; ++line) job.Lines.push_back("0 @I" + std::to_string(line) + "@ INDI");
    Run();
    ASSERT_EQ(PagesBuilt(), c.pages);
    const std::vector<std::string> first = Texts(1);
    EXPECT_EQ(first[0], "01-02-2003@300 Rejected lines@910 Page 1@1720");
    EXPECT_EQ(first[1], "0 @I1@ INDI@300");
    EXPECT_EQ(Find(1, "0 @I1@ INDI")->y, 325);  // the band below the header is left free
    std::vector<std::string> printed;
    for (int32_t page = 1; page <= c.pages; ++page) {
        const std::vector<std::string> texts = Texts(page);
        // The first text of each page is its header and is skipped. What remains over all the
        // pages must add up to the lines put in, so a line lost or printed twice at a page break
        // changes the count.
        printed.insert(printed.end(), texts.begin() + 1, texts.end());
    }
    ASSERT_EQ(printed.size(), static_cast<size_t>(c.lines));
    EXPECT_EQ(printed.back(), "0 @I" + std::to_string(c.lines) + "@ INDI@300");
}

// 32 lines below the header on the first page, 33 on a page a break begins.
INSTANTIATE_TEST_SUITE_P(Kinds, PrintedListTest,
                         ::testing::Values(PrintedListCase{93, 3, 1}, PrintedListCase{94, 32, 1},
                                           PrintedListCase{94, 33, 2}, PrintedListCase{93, 70, 3}));

// The same job runs twice, first into the preview and then through PrintedPages with the range 2
// to 3. The second run must count pages from the first line again, or its pages would not match
// the preview's.
TEST_F(WindowListTest, PrintingARangeGivesThePagesOfThePreview) {
    job.Kind = 94;
    job.HeaderPageNumber = true;
    for (int line = 1; line <= 100; ++line) job.Lines.push_back("line " + std::to_string(line));
    Run();
    // 32 + 33 + 33 are 98 lines on three pages, which leaves two for the fourth.
    ASSERT_EQ(PagesBuilt(), 4);

    test::FakePrinter printer;
    ASSERT_TRUE(printer.BeginDocument("Lines"));
    const std::unique_ptr<PrintProgress> progress = printer.OpenProgress();
    PrintedPages printed(printer, *progress, PageRange{2, 3}, "Lines", job);
    const std::unique_ptr<tskelprint> report = MakeReport("Lines", job, db, printed);
    test::RunReport(*report, job);
    ASSERT_EQ(printer.pages.size(), 2u);
    // The printer holds just the pages of the range, so its index 0 is page 2 of the document.
    EXPECT_EQ(printer.pages[0].Texts(), Page(2).Texts());
    EXPECT_EQ(printer.pages[1].Texts(), Page(3).Texts());
    // 32 lines on the first page, 33 on the pages a page break begins; the rest is not laid out.
    EXPECT_EQ(job.ItemIndex, 99);
}

// Ten pictures for nine cells: two of Anna, one of the marriage and seven of Hans. The marriage
// follows the first spouse in the list and does not come again with Hans, and the tenth picture
// opens page 2.
TEST_F(WindowListTest, MosaicFillsCellsRowByRowWithNamesAndPictureNames) {
    job.Kind = 10;
    job.MosaicCellMm = 50;  // three columns and three rows on the page
    anna.Refs = {11, 12};
    marriage.Refs = {21};
    hans.Refs = {13, 14, 15, 16, 17, 18, 19};
    drawable = {11, 21};
    pictures.name = [](int32_t number) { return "Pic " + std::to_string(number); };
    Items({&anna, &hans});
    Run();
    ASSERT_EQ(PagesBuilt(), 2);
    EXPECT_EQ(job.PageTotal, 2);
    const test::RecordingCanvas& page = Page(1);
    ASSERT_EQ(page.pictures.size(), 9u);
    std::vector<int32_t> numbers;
    for (const test::DrawnPicture& picture : page.pictures) numbers.push_back(picture.number);
    EXPECT_EQ(numbers, (std::vector<int32_t>{11, 12, 21, 13, 14, 15, 16, 17, 18}));
    // Cells of 48 x 56 mm, 5 mm apart, from 5 mm inside the left margin and 15 mm below the top.
    EXPECT_EQ(page.pictures[0].rect, (CanvasRect{255, 400, 725, 860}));
    // Index 4 is the middle cell of the second row. A column is 480 + 50 = 530 wide and a row 560
    // + 50 = 610 high, so 255 + 530 = 785 and 400 + 610 = 1010.
    EXPECT_EQ(page.pictures[4].rect, (CanvasRect{785, 1010, 1255, 1470}));
    // The name is centred in the cell from 250 to 730: a text 225 wide leaves 255, and half of
    // that, rounded down to 127, gives 377.
    EXPECT_EQ(Find(1, "Anna Berg")->x, 377);
    EXPECT_EQ(Find(1, "Anna Berg")->y, 350);
    EXPECT_EQ(Find(1, "Pic 11")->y, 860);
    EXPECT_NE(Find(1, "Hans Schulz / Anna Berg"), nullptr);
    // Only the cells whose pictures were drawn are framed.
    EXPECT_EQ(Shapes(1, "rectangle"), (std::vector<CanvasRect>{{250, 350, 730, 910}, {1310, 350, 1790, 910}}));
    ASSERT_EQ(Page(2).pictures.size(), 1u);
    EXPECT_EQ(Page(2).pictures[0].number, 19);
    // Hans has pictures on both pages, and the stamp keeps the later one.
    EXPECT_EQ(hans.PageStamp, 2);
}

// With the person pictures turned off, Anna's 11 is left out. Both spouses are in the list, yet
// the pictures of their marriage come once.
TEST_F(WindowListTest, MosaicShowsAFamilyOnceAndOnlyThePicturesAskedFor) {
    job.Kind = 10;
    job.MosaicCellMm = 50;
    job.MosaicPersonPictures = false;
    anna.Refs = {11};
    marriage.Refs = {21, 22};
    Items({&anna, &hans});
    Run();
    std::vector<int32_t> numbers;
    for (const test::DrawnPicture& picture : Page(1).pictures) numbers.push_back(picture.number);
    EXPECT_EQ(numbers, (std::vector<int32_t>{21, 22}));
}

// A cell of 500 mm fits neither across nor down, so the report must still count at least one
// column and one row. Two pictures then take two pages.
TEST_F(WindowListTest, MosaicCellLargerThanThePageStillGivesACellAPage) {
    job.Kind = 10;
    job.MosaicCellMm = 500;
    anna.Refs = {11, 12};
    Items({&anna});
    Run();
    EXPECT_EQ(PagesBuilt(), 2);
    EXPECT_EQ(Page(1).pictures.size(), 1u);
}

}  // namespace
}  // namespace kinreed
