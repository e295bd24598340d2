// Building the preview as the report window's builder runs it: the pages go into the
// slots until the report ends, the preview is full or the build is told to stop; the
// page total is exact or estimated; a job with nothing to print gets one page saying so.
// Printing the same job sends only the chosen range and stops when the user aborts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "reports/previewbuild.h"
#include "reports/reportrun.h"

namespace kinreed {
namespace {

// Sets up a job, runs the real page builder or printer on it and reads back the texts that landed
// on the pages. Build puts a fresh set of slots into pages_ and runs one build; ReadySlots and
// AllTexts then look into those same slots, so they need a Build call first. The tests compare the
// counts a build returns with the slots it filled, and the parameterized ones walk through report
// kinds. The printing tests send a job through a fake printer that records its sheets.
class PreviewBuildTest : public test::FamilyReportTest {
protected:
    PreviewBuildTest() {
        SetLanguageTexts({{27, "There is nothing to print."}, {42, " places"}, {43, " names"}, {69, " persons"},
                          {145, "Person list "}, {155, "Page "}, {1690, "This window is not available yet."}});
    }

    // Each line becomes one text of its own, so count also tells how many texts the pages must
    // hold, and the last must be "line " plus count.
    void ListLines(int count) {
        job.Kind = 94;
        job.Lines.clear();
        for (int line = 1; line <= count; ++line) job.Lines.push_back("line " + std::to_string(line));
    }

    // The slots are kept in the fixture because the tests read them after the builder is gone. A
    // second call replaces them, so anything needed from an earlier build must be copied out
    // first, as the returned result is.
    PreviewBuildResult Build(int32_t limit) {
        pages_ = std::make_unique<PreviewPages>(limit, RecordingPages(), host);
        PreviewBuild build(job, db, *pages_, host);
        return build.Run();
    }

    // Slots are numbered from 1 up to and including the limit. Each ready slot adds 1, so gaps are
    // not counted.
    int32_t ReadySlots() const {
        int32_t ready = 0;
        for (int32_t slot = 1; slot <= pages_->PageLimit(); ++slot) ready += pages_->IsReady(slot);
        return ready;
    }

    // All texts of the built pages, in order.
    std::vector<std::string> AllTexts(int32_t pages) const {
        std::vector<std::string> texts;
        for (const auto& page : SlotTexts(*pages_, 1, pages)) texts.insert(texts.end(), page.begin(), page.end());
        return texts;
    }

    std::unique_ptr<PreviewPages> pages_;
};

TEST_F(PreviewBuildTest, AReportThatEndsBeforeTheLimitIsBuiltWholeWithAnExactTotal) {
    ListLines(100);
    const PreviewBuildResult built = Build(20);
    EXPECT_FALSE(built.cutShort);
    EXPECT_EQ(built.pagesBuilt, ReadySlots());
    EXPECT_GT(built.pagesBuilt, 1);
    EXPECT_EQ(built.pageTotal, built.pagesBuilt);
    const std::vector<std::string> texts = AllTexts(built.pagesBuilt);
    // One text per line and no header: a line lost or repeated at a page break would change the
    // 100.
    ASSERT_EQ(texts.size(), 100u);
    EXPECT_EQ(texts.back(), "line 100");
    EXPECT_FALSE(job.Building);
}

TEST_F(PreviewBuildTest, AReportLongerThanTheLimitFillsThePreviewAndEstimatesItsTotal) {
    ListLines(1000);
    // The limit of 1000 leaves room for the whole job, so this build gives the true page count
    // against which the estimate of the short build is measured.
    const PreviewBuildResult whole = Build(1000);
    ASSERT_FALSE(whole.cutShort);
    const PreviewBuildResult limited = Build(5);
    EXPECT_TRUE(limited.cutShort);
    EXPECT_EQ(limited.pagesBuilt, 5);
    EXPECT_EQ(ReadySlots(), 5);
    // The estimate comes from the part of the job reached after five pages, so it may be one page
    // off either way.
    EXPECT_NEAR(limited.pageTotal, whole.pagesBuilt, 1);
}

TEST_F(PreviewBuildTest, ABuildToldToStopEndsAtThePageUnderWay) {
    ListLines(1000);
    // The stop is already set when the build begins, yet page 1 is still finished and kept; page 2
    // is not begun.
    host.stop = true;
    const PreviewBuildResult built = Build(50);
    EXPECT_TRUE(built.cutShort);
    EXPECT_EQ(built.pagesBuilt, 1);
    EXPECT_TRUE(pages_->IsReady(1));
    EXPECT_FALSE(pages_->IsReady(2));
}

struct NothingCase {
    int32_t kind;
    const char* message;
};

class NothingToPrintTest : public PreviewBuildTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NothingToPrintTest, OnePageSaysWhyThereIsNoReport) {
    job.Kind = GetParam().kind;
    job.HeaderTitle = true;
    // Anna is there so that the list is not empty: the other message must come from the kind and
    // not from a lack of persons.
    if (job.Kind == 95) Items({&anna});  // a code no report kind has
    const PreviewBuildResult built = Build(20);
    EXPECT_EQ(built.pagesBuilt, 1);
    EXPECT_EQ(built.pageTotal, 1);
    EXPECT_FALSE(pages_->IsReady(2));
    const std::vector<std::string> texts = AllTexts(1);
    ASSERT_FALSE(texts.empty());
    EXPECT_LE(texts.size(), 2u);  // the kind's title, when it has one, and the message
    EXPECT_EQ(texts.back(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NothingToPrintTest,
                         ::testing::Values(NothingCase{3, "There is nothing to print."},
                                           NothingCase{1, "There is nothing to print."},
                                           NothingCase{13, "There is nothing to print."},
                                           NothingCase{94, "There is nothing to print."},
                                           NothingCase{95, "This window is not available yet."}));

// No items are set for these four kinds, and they still count as having something to print. Kind
// 93 is the reverse: it has a person but no lines and counts as empty.
TEST_F(PreviewBuildTest, KindsThatGatherTheirOwnRecordsAreNeverEmpty) {
    for (const int32_t kind : {6, 12, 15, 115}) {
        job.Kind = kind;
        EXPECT_FALSE(NothingToPrint(job)) << kind;
    }
    job.Kind = 93;
    Items({&anna});
    EXPECT_TRUE(NothingToPrint(job)) << "the printed lists print lines, not persons";
}

// The built values are given in the order pages built, page total, cut short. itemIndex is the
// item the build had reached, counted from 1, so 41 means that all 40 items are done.
struct TotalCase {
    int32_t kind;
    PreviewBuildResult built;
    int32_t itemIndex;
    int32_t expected;
};

class PageTotalTest : public PreviewBuildTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(PageTotalTest, ByKind) {
    const TotalCase& c = GetParam();
    job.Kind = c.kind;
    // Forty entries for the same person are enough, since the total depends on how many items
    // there are.
    job.Items.assign(40, JobItem{"", &anna, 0});
    job.ItemIndex = c.itemIndex;
    job.PageTotal = 7;  // what the mosaic counted
    EXPECT_EQ(PreviewPageTotal(job, c.built), c.expected);
}

// For a build cut short, the estimate is items times pages built, divided by the item reached: 40
// * 5 / 11 is 18.18 and gives 18, while 40 * 5 / 1 gives 200.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PageTotalTest,
    ::testing::Values(TotalCase{1, {20, 0, true}, 21, 40},   // a sheet a person, whatever was built
                      TotalCase{9, {3, 0, false}, 41, 40},
                      TotalCase{6, {4, 0, true}, 1, 10},     // ten blank sheets
                      TotalCase{92, {1, 0, false}, 41, 1},
                      TotalCase{10, {3, 0, true}, 11, 7},    // the mosaic's own count
                      TotalCase{3, {12, 0, false}, 41, 12},  // finished: what was built
                      TotalCase{3, {5, 0, true}, 11, 18},    // 40 persons over the 11 reached, times 5 pages
                      TotalCase{3, {5, 0, true}, 1, 200}));  // still inside the first person

// The same three items are counted under another word for each kind. The words carry their own
// leading space, and a kind with no such count gives no text at all.
TEST_F(PreviewBuildTest, ItemCountStatusNamesWhatTheKindCounts) {
    Items({&anna, &karl, &otto});
    const std::vector<std::pair<int32_t, std::optional<std::string>>> cases = {
        {3, "3 persons"}, {12, "3 places"}, {13, "3 names"}, {15, std::nullopt}, {94, std::nullopt}};
    for (const auto& [kind, expected] : cases) {
        job.Kind = kind;
        EXPECT_EQ(ItemCountStatus(job), expected) << kind;
    }
}

TEST_F(PreviewBuildTest, PrintingSendsTheRangeOfTheSamePagesAsThePreview) {
    ListLines(200);
    const PreviewBuildResult built = Build(20);
    // With four pages or more, the range 2 to 3 leaves out a page at both ends, so a printer that
    // ignored either bound would be noticed.
    ASSERT_GE(built.pagesBuilt, 4);
    const std::vector<std::vector<std::string>> preview = SlotTexts(*pages_, 2, 3);
    test::FakePrinter printer;
    // The job has already been run once for the preview, so printing has to start again from its
    // beginning to give the same pages.
    EXPECT_EQ(PrintJobReport(job, db, printer, PageRange{2, 3}, "Lines"), PrintOutcome::Printed);
    EXPECT_EQ(printer.jobTitle, "Lines");
    EXPECT_TRUE(printer.ended);
    EXPECT_FALSE(printer.progressOpen);
    EXPECT_EQ(printer.SheetTexts(), preview);
}

TEST_F(PreviewBuildTest, PrintingStopsWhenTheUserAborts) {
    ListLines(200);
    test::FakePrinter printer;
    // The abort comes at the first question, after which one page has reached the printer and the
    // print job is aborted instead of ended.
    printer.abortAtQuestion = 1;
    EXPECT_EQ(PrintJobReport(job, db, printer, PageRange{}, "Lines"), PrintOutcome::Aborted);
    EXPECT_TRUE(printer.aborted);
    EXPECT_FALSE(printer.ended);
    EXPECT_EQ(printer.pages.size(), 1u);
}

// No header flag is set here, so the message is the sole text on the sheet.
TEST_F(PreviewBuildTest, PrintingAnEmptyJobPrintsTheMessagePage) {
    job.Kind = 3;
    test::FakePrinter printer;
    EXPECT_EQ(PrintJobReport(job, db, printer, PageRange{}, "Persons"), PrintOutcome::Printed);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0].Texts(), std::vector<std::string>{"There is nothing to print."});
}

}  // namespace
}  // namespace kinreed
