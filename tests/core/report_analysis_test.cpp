// The statistics chart (kind 99) and the life lines (kind 96) on paper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "reports/diagram.h"
#include "reports/timelinereport.h"

namespace kinreed {
namespace {

// Both reports take their data from outside the job, through DiagramChart() and TimelineToPrint().
// A test fills one of these before Run, and the destructor empties both so that no later test
// prints a leftover chart or timeline.
class AnalysisReportTest : public test::KindReportTest {
protected:
    AnalysisReportTest() { SetLanguageTexts({{27, "There is nothing to print."}}); }
    ~AnalysisReportTest() override {
        DiagramChart().reset();
        TimelineToPrint().reset();
    }
    // Compares whole drawn texts, so counting "2" finds neither "1920" nor a title that contains a
    // 2.
    int Count(int32_t page, const std::string& text) const {
        int n = 0;
        for (const test::DrawnText& drawn : Page(page).texts) n += drawn.text == text ? 1 : 0;
        return n;
    }
};

TEST_F(AnalysisReportTest, TheChartStandsBelowTheTitleBoxWithABarPerCount) {
    StatisticChart chart;
    chart.title = "Number of children per family";
    chart.classes = {{"2", {3, 0}}, {"3", {2, 0}}};
    chart.valueAxisTitle = "Count";
    DiagramChart() = chart;
    job.Kind = 99;
    job.SetCaption(chart.title);
    Run();
    ASSERT_EQ(PagesBuilt(), 1);
    const std::vector<CanvasRect> boxes = Shapes(1, "roundrect");
    ASSERT_EQ(boxes.size(), 1u);
    const test::DrawnText* title = Find(1, "Number of children per family");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.height, -100);  // the large font: the title fits the body
    const std::vector<CanvasRect> bars = Shapes(1, "rectangle");
    ASSERT_EQ(bars.size(), 2u);
    // At ten units to the millimetre, the bars must lie in a band from 20 to 150 mm below the
    // title box.
    const int chartTop = boxes[0].bottom + 200, chartBottom = boxes[0].bottom + 1500;
    for (const CanvasRect& bar : bars) {
        EXPECT_GE(bar.top, chartTop);
        EXPECT_LE(bar.bottom, chartBottom);
        EXPECT_GE(bar.left, boxes[0].left);
        EXPECT_LE(bar.right, boxes[0].right);
    }
    // 3 against 2: the first bar stands half as high again as the second.
    EXPECT_EQ(bars[0].bottom, bars[1].bottom);
    // Heights are whole units. If each is off by one, the two products differ by at most 2 + 3 =
    // 5, which the tolerance of 6 still admits.
    EXPECT_NEAR(bars[0].Height() * 2.0, bars[1].Height() * 3.0, 6);
    EXPECT_EQ(Count(1, "Count"), 1);
    EXPECT_EQ(Count(1, "2"), 3);  // the class label, a grid value and the second bar's value
}

TEST_F(AnalysisReportTest, ALongTitleIsPrintedBoldAndAMissingChartSaysSo) {
    StatisticChart chart;
    // In the large font 80 characters take 80 * 50 = 4000 units, far more than the body's width;
    // the 29 characters of the other test's title take 1450.
    chart.title = std::string(80, 'T');
    chart.classes = {{"Jan", {1, 0}}};
    DiagramChart() = chart;
    job.Kind = 99;
    job.SetCaption(chart.title);
    Run();
    const test::DrawnText* title = Find(1, chart.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.style, kFontBold);

    DiagramChart().reset();
    // Run replaces the pages, so title, which points into the first run's canvas, must not be read
    // after this.
    Run();
    ASSERT_EQ(PagesBuilt(), 1);
    EXPECT_EQ(Count(1, "There is nothing to print."), 1);
    EXPECT_TRUE(Shapes(1, "rectangle").empty());
}

TEST_F(AnalysisReportTest, LifeLinesRunOverPagesEachStartingWithTheYears) {
    Timeline timeline;
    timeline.firstYear = 1900;
    timeline.span = 100;
    timeline.step = 10;
    for (int i = 0; i < 40; ++i) timeline.rows.push_back({i + 1, "Person " + std::to_string(i), 1900 + i, 1950 + i, 0});
    // This row loses its death stroke but keeps its bar and birth stroke: 39 * 3 + 2 = 119 fills
    // in all.
    timeline.rows[1].death = 0;
    TimelineToPrint() = timeline;
    job.Kind = 96;
    Run();
    ASSERT_EQ(PagesBuilt(), 2);
    int rows = 0;
    for (int32_t page = 1; page <= 2; ++page) {
        const std::vector<std::string> lines = Texts(page);
        ASSERT_FALSE(lines.empty());
        // Texts orders a line by its left edges, so a match at position 0 makes 1900 the leftmost
        // year. The last is 1900 + 100 = 2000.
        EXPECT_EQ(lines[0].rfind("1900@", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("2000@"), std::string::npos);
        // Summed over both pages, so a row lost or repeated at the page break changes the 40.
        for (const std::string& line : lines) rows += line.rfind("Person ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(rows, 40);
    const test::DrawnText* first = Find(1, "Person 0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, kLeft);
    // Every row has its bar and strokes; the one without a death only its birth stroke.
    EXPECT_EQ(Shapes(1, "fill").size() + Shapes(2, "fill").size(), 40u * 3 - 1);
}

}  // namespace
}  // namespace kinreed
