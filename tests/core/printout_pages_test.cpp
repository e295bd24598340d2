// Page breaks of list reports: NewLine ends a full page and goes on inside the same item
// on the next; the preview keeps every page, printing sends the chosen range only, with
// the same page breaks as the preview.
#include <gtest/gtest.h>

#include "printout_fixture.h"
#include "reports/printedpages.h"

namespace kinreed {
namespace {

using test::FakePrinter;
using test::LinesReport;
using test::RecordingCanvas;
using Pages = std::vector<std::vector<std::string>>;

class PrintReportPagesTest : public test::ReportFixture {};

TEST_F(PrintReportPagesTest, AnItemRunsOnOverThePageBreakWithoutRepeatingAnything) {
    PreviewPages pages(10, RecordingPages(), host);
    LinesReport report(job, db, pages, {2, 7, 1});
    RunReport(report, job);
    EXPECT_EQ(SlotTexts(pages, 1, 2),
              (Pages{{"item 1.1", "item 1.2", "item 2.1", "item 2.2", "item 2.3"},
                     {"item 2.4", "item 2.5", "item 2.6", "item 2.7", "item 3.1"}}));
    const RecordingCanvas& second = SlotCanvas(pages, 2);
    EXPECT_EQ(second.texts.front().y, kBodyTop);  // the new page starts at the top of the body
    for (const test::DrawnText& text : second.texts) EXPECT_EQ(text.font, report.BoldFont());  // font carried over
    EXPECT_FALSE(pages.IsReady(3));
    EXPECT_EQ(job.ItemIndex, 4);
    EXPECT_EQ(job.Page, 4);  // two pages, and one more count for the closing of the last
    EXPECT_EQ(host.firstPageRepaints, 1);
    EXPECT_GE(host.statusRefreshes, 2);
}

TEST_F(PrintReportPagesTest, PreviewStopsInsideAnItemAtThePageLimitOrWhenTold) {
    for (bool told : {false, true}) {
        host.stop = told;
        PreviewPages pages(told ? 10 : 1, RecordingPages(), host);
        LinesReport report(job, db, pages, {2, 7, 1});
        RunReport(report, job);
        EXPECT_TRUE(report.Finished());
        EXPECT_TRUE(pages.IsReady(1));
        EXPECT_FALSE(pages.IsReady(2));
        EXPECT_EQ(job.ItemIndex, 2);  // the item that did not end is where the next run would start
    }
}

TEST_F(PrintReportPagesTest, PrintingARangeLaysOutTheEarlierPagesAndPrintsPagesIdenticalToThePreview) {
    // Below the header the first page leaves a band free, later pages go on in it: two
    // lines on the first page, three on the others.
    job.HeaderDate = job.HeaderTitle = job.HeaderPageNumber = true;
    const std::vector<int> items = {2, 3, 2, 3};
    PreviewPages preview(10, RecordingPages(), host);
    LinesReport previewed(job, db, preview, items);
    RunReport(previewed, job);
    ASSERT_TRUE(preview.IsReady(4));

    FakePrinter printer;
    printer.BeginDocument("Lines");
    const std::unique_ptr<PrintProgress> progress = printer.OpenProgress();
    PrintedPages printed(printer, *progress, PageRange{2, 3}, "Lines", job);
    job.PageTotal = 4;
    LinesReport report(job, db, printed, items);
    RunReport(report, job);

    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(printer.pages[0].log, SlotCanvas(preview, 2).log);
    EXPECT_EQ(printer.pages[1].log, SlotCanvas(preview, 3).log);
    EXPECT_EQ(printer.pages[0].Texts(),
              (std::vector<std::string>{"01-02-2003", "Page 2", "Report title", "item 2.1", "item 2.2", "item 2.3"}));
    EXPECT_TRUE(report.Finished());  // stopped after the last requested page
    EXPECT_EQ(job.ItemIndex, 4);  // page 4 would have gone on inside item 4
    ASSERT_EQ(printer.statusLines.size(), 3u);  // pages 1 to 3 were laid out
    EXPECT_EQ(printer.statusLines[2], (StatusLines{"Printing page 3 of 4", "Lines", "Printer: Fake"}));
    EXPECT_TRUE(printer.progressShown);
}

TEST_F(PrintReportPagesTest, AbortAtAPageBreakAbortsThePrinterAndFinishesTheReport) {
    FakePrinter printer;
    printer.abortAtQuestion = 1;
    printer.BeginDocument("Lines");
    const std::unique_ptr<PrintProgress> progress = printer.OpenProgress();
    PrintedPages printed(printer, *progress, PageRange{}, "Lines", job);
    LinesReport report(job, db, printed, {4, 4});
    RunReport(report, job);
    EXPECT_TRUE(printer.aborted);
    EXPECT_TRUE(report.Finished());
    EXPECT_EQ(printer.SheetTexts(), (Pages{{"item 1.1", "item 1.2", "item 1.3", "item 1.4", "item 2.1"}}));
}

}  // namespace
}  // namespace kinreed
