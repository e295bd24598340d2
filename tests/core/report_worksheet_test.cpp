// The work sheets (kinds 5 and 6) and the family group sheet (kind 9).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

namespace kinreed {
namespace {

// Adds Paul as a further child of the parents, so that Anna has a sibling to list. The picture
// size is a profile setting that outlives the fixture, so it is read before a test can change it
// and written back afterwards.
class SheetTest : public test::FamilyReportTest {
protected:
    SheetTest() : savedPictureSize_(Profile().SettingWord(30)), paul(test::NewPerson(db, "Paul", "Berg", true)) {
        test::AddChildTo(parents, paul);
    }
    // Puts back setting 30, which the family picture test changes. Without this the size would
    // carry over into later tests.
    ~SheetTest() override { Profile().SetSettingWord(30, savedPictureSize_); }

    // The dotted lines of a page as "fromX-toX@y".
    std::vector<std::string> DottedLines(int32_t page) const {
        // Keeps the order of drawing, which the tests rely on when they compare the whole list or
        // look at its front. Only the starting height of a line is shown.
        std::vector<std::string> dotted;
        for (const test::DrawnLine& line : Page(page).lines)
            if (line.pen.style == PenStyle::Dotted)
                dotted.push_back(std::to_string(line.fromX) + "-" + std::to_string(line.toX) + "@" +
                                 std::to_string(line.fromY));
        return dotted;
    }

    int16_t savedPictureSize_;
    tperson& paul;
};

// Sex is known and gets no dotted line, while Born gets two, one for the date and one for the
// place. Each line lies 89 below the top of its row, so Born at 660 is ruled at 749.
TEST_F(SheetTest, WorkSheetPrintsTheChosenLinesAlsoWhenEmptyAndRulesTheRestOfThePage) {
    job.Kind = 5;
    Options({2, 3, 4, 11, 30, 31});
    Items({&karl});
    Run();
    ASSERT_EQ(PagesBuilt(), 1);
    // Columns 1 mm, 3 mm further, after "ABCDEFGHIJKLMNO", after a date; lines 90 apart
    // below the header; no age line.
    EXPECT_EQ(test::KindReportTest::Texts(1),
              (std::vector<std::string>{"Karl Berg@790", "Sex@240 Male@615", "Born@240", "Religion@240", "Address@240",
                                        "Father:@240", "Mother:@240"}));
    EXPECT_EQ(Find(1, "Sex")->y, 570);
    EXPECT_EQ(Find(1, "Born")->y, 660);
    // After the two rules for Born, seven more from 839 to 1379 serve the four labels Religion,
    // Address, Father and Mother, so the labels do not all have just one row.
    std::vector<std::string> expected = {"615-950@749",  "990-1870@749", "615-1870@839", "615-1870@929",
                                         "615-1870@1019", "615-1870@1109", "615-1870@1199", "615-1870@1289",
                                         "615-1870@1379"};
    // The rest of the page is ruled from the label column at 240 instead of 615. The bottoms 1470
    // to 2280 in steps of 90 give ten lines, each one unit above the bottom of its row.
    for (int bottom = 1470; bottom <= 2280; bottom += 90) expected.push_back("240-1870@" + std::to_string(bottom - 1));
    EXPECT_EQ(DottedLines(1), expected);
    EXPECT_EQ(karl.PageStamp, 1);
}

// Anna is not listed among her own siblings, only Paul is. Known facts leave nothing to be filled
// in, so the first dotted line of the page comes after them.
TEST_F(SheetTest, WorkSheetListsTheSiblingsAndShowsWhatIsKnown) {
    job.Kind = 5;
    Options({4, 31});
    Items({&anna});
    Run();
    EXPECT_EQ(test::KindReportTest::Texts(1),
              (std::vector<std::string>{"Anna Berg@790", "Born@240 01-02-1900@615 Berlin@990", "Father:@240 Karl Berg@615",
                                        "Mother:@240 Maria Berg@615", "Siblings@240 Paul Berg@615"}));
    const std::vector<std::string> dotted = DottedLines(1);
    // The first blank row starts 90 below the siblings' row, and its rule lies 89 further down.
    EXPECT_EQ(dotted.front(), "240-1870@" + std::to_string(Find(1, "Siblings")->y + 90 + 89));
}

// Kind 6 needs no person: with an empty list it still gives ten pages of labels. The last page is
// checked for its rules too, to show that they do not stop after the first.
TEST_F(SheetTest, BlankSheetsAreTenPagesWithoutNameOrPerson) {
    job.Kind = 6;
    Options({2, 4});
    Items({});
    Run();
    ASSERT_EQ(PagesBuilt(), 10);
    for (int32_t page = 1; page <= 10; ++page)
        EXPECT_EQ(test::KindReportTest::Texts(page), (std::vector<std::string>{"Sex@240", "Born@240"})) << page;
    const std::vector<std::string> dotted = DottedLines(10);
    ASSERT_GE(dotted.size(), 3u);
    // The row of the sex starts at 570, so its rule is at 570 + 89 = 659. It is only 40 wide,
    // unlike the date's rule of 335 below it.
    EXPECT_EQ(dotted[0], "615-655@659");  // the sex to be written in
    EXPECT_EQ(dotted[1], "615-950@749");
    EXPECT_EQ(Page(1).shapes.size(), 1u);  // the title box, empty
}

// Option 4 gives a Born line to Anna and Otto but none to Hans, whereas the work sheet prints its
// labels also when nothing is known.
TEST_F(SheetTest, FamilyGroupShowsThePersonTheMarriageUnderABandAndTheChildren) {
    job.Kind = 9;
    Options({2, 4, 22, 28, 31});
    Items({&anna});
    Run();
    // Columns 1 mm, 5 mm further, after "ABCDEFGHIJKLMNO", after a date.
    EXPECT_EQ(test::KindReportTest::Texts(1),
              (std::vector<std::string>{"Anna Berg@790", "Sex@260 Female@635", "Born@260 01-02-1900@635 Berlin@1010",
                                        "Father:@260 Karl Berg@635", "Mother:@260 Maria Berg@635", "Hans Schulz@260",
                                        "05-06-1925@635 Hamburg@1010", "Sex@260 Male@635", "Their children@1010",
                                        "Otto Schulz@260", "Sex@260 Male@635", "Born@260 07-08-1926@635"}));
    const std::vector<CanvasRect> bands = Shapes(1, "roundrect");
    const int marriageTop = Find(1, "Hans Schulz")->y;
    const int childrenTop = Find(1, "Their children")->y;
    // The tops are taken from the drawn names, so the test fixes only how a band lies around its
    // text: it starts at the text's own height and is 60 high. The children's band is drawn in by
    // 50 on each side.
    EXPECT_EQ(bands, (std::vector<CanvasRect>{{210, 300, 1820, 480},
                                              {210, marriageTop, 1820, marriageTop + 60},
                                              {260, childrenTop, 1770, childrenTop + 60}}));
    EXPECT_EQ(Find(1, "Hans Schulz")->font.style, kFontBold);
    EXPECT_EQ(Find(1, "Otto Schulz")->font.style, kFontBold);
}

// Each item gets a page of its own. The second one has the same main person as the page before, so
// its facts move up to 200, where a page without a box begins. Karl is a new person and gets his
// name again.
TEST_F(SheetTest, FamilyGroupRepeatsNoTitleBoxForTheSameMainPerson) {
    job.Kind = 9;
    Options({2});
    Items({&anna, &anna, &karl});
    Run();
    ASSERT_EQ(PagesBuilt(), 3);
    EXPECT_EQ(test::KindReportTest::Texts(2), (std::vector<std::string>{"Sex@260 Female@635", "Hans Schulz@260", "Sex@260 Male@635"}));
    EXPECT_EQ(Find(2, "Sex")->y, 200);
    EXPECT_NE(Find(3, "Karl Berg"), nullptr);
}

// The 20 new children join Otto, and with a name and a sex line each they no longer fit on one
// page. The bands for the marriage and the children are not repeated either, so page 2 has no
// shapes at all.
TEST_F(SheetTest, FamilyGroupContinuedOverAPageBreakGetsNoSecondTitleBox) {
    job.Kind = 9;
    Options({2, 28});
    for (int k = 1; k <= 20; ++k) test::AddChildTo(marriage, test::NewPerson(db, "C" + std::to_string(k), "Schulz", false));
    Items({&anna});
    Run();
    ASSERT_EQ(PagesBuilt(), 2);
    EXPECT_EQ(Shapes(1, "roundrect").size(), 3u);  // title box, marriage, children
    EXPECT_TRUE(Shapes(2, "roundrect").empty());
    EXPECT_EQ(Find(2, "Anna Berg"), nullptr);
    EXPECT_EQ(test::KindReportTest::Texts(2).back(), "Sex@260 Female@635");  // the last child's facts
}

// Setting 30 is the picture size in millimetres and the canvas counts in tenths: 40 mm are 400
// units, so the picture runs from 1470 to the right edge at 1870. Its top is 80 below the band's,
// 20 clear of the band's lower edge.
TEST_F(SheetTest, FamilyPictureStandsAtTheRightEdgeAndTheBandsEndLeftOfIt) {
    job.Kind = 9;
    Profile().SetSettingWord(30, 40);
    db.Header.SetPattern(3, "*");
    marriage.Refs = {5};
    drawable = {5};
    Options({28, 29});
    Items({&anna});
    Run();
    const test::RecordingCanvas& page = Page(1);
    const int marriageTop = Find(1, "Hans Schulz")->y;
    ASSERT_EQ(page.pictures.size(), 1u);
    EXPECT_EQ(page.pictures[0].rect, (CanvasRect{1470, marriageTop + 80, 1870, marriageTop + 480}));
    const std::vector<CanvasRect> bands = Shapes(1, "roundrect");
    ASSERT_EQ(bands.size(), 3u);
    // 1470 - 30 - 50 = 1390 for the marriage, and the children's band ends its usual 50 further
    // in, at 1340.
    EXPECT_EQ(bands[1].right, 1390);  // 5 mm short of 3 mm left of the picture
    EXPECT_EQ(bands[2].right, 1340);
}

}  // namespace
}  // namespace kinreed
