// The page loop of every print-out: the page-range question, pages before the range laid
// out without reaching the printer when the count is not known, and the abort dialog.
#include <gtest/gtest.h>

#include "app/langtext.h"
#include "fake_printer.h"
#include "numbered_pages.h"
#include "reports/printout.h"

namespace kinreed {
namespace {

using test::FakePrinter;
using test::NumberedPages;
using Sheets = std::vector<std::vector<std::string>>;

struct LoopCase {
    const char* name;
    PageCountAnswer count;
    std::optional<PageRange> answer;
    std::vector<int32_t> asked;  // the page counts offered in the print dialog
    std::vector<int32_t> drawn;
    Sheets sheets;
};

class PrintLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(PrintLoopTest, PrintsTheChosenPagesOnly) {
    const LoopCase& c = GetParam();
    FakePrinter printer;
    printer.dialogAnswer = c.answer;
    NumberedPages printout(6, c.count);
    printout.Print(printer);
    EXPECT_EQ(printer.askedCounts, c.asked);
    EXPECT_EQ(printout.drawn, c.drawn);
    EXPECT_EQ(printer.SheetTexts(), c.sheets);
    EXPECT_FALSE(printer.printing);
    EXPECT_FALSE(printer.aborted);
}

const PageCountAnswer kKnown{true, 6};
const PageCountAnswer kUnknown{true, TPrintOut::kUnknownPageCount};
const PageCountAnswer kNoQuestion{false, 0};

INSTANTIATE_TEST_SUITE_P(
    Ranges, PrintLoopTest,
    ::testing::Values(
        LoopCase{"AllPagesWhenNoRangeIsChosen", kKnown, PageRange{}, {6}, {1, 2, 3, 4, 5, 6},
                 {{"page 1"}, {"page 2"}, {"page 3"}, {"page 4"}, {"page 5"}, {"page 6"}}},
        LoopCase{"KnownCountStartsAtTheRange", kKnown, PageRange{2, 3}, {6}, {2, 3}, {{"page 2"}, {"page 3"}}},
        // The object reaches page 3 by drawing pages 1 and 2, which are not printed.
        LoopCase{"UnknownCountLaysOutThePagesBefore", kUnknown, PageRange{3, 4}, {999}, {1, 2, 3, 4},
                 {{"page 3"}, {"page 4"}}},
        LoopCase{"NoQuestionPrintsAll", kNoQuestion, std::nullopt, {}, {1, 2, 3, 4, 5, 6},
                 {{"page 1"}, {"page 2"}, {"page 3"}, {"page 4"}, {"page 5"}, {"page 6"}}},
        LoopCase{"CancelledPrintsNothing", kKnown, std::nullopt, {6}, {}, {}},
        LoopCase{"RangeBeyondTheLastPageLeavesAnEmptyDocument", kKnown, PageRange{8, 9}, {6}, {}, {{}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintLoopOrderTest, StartsOnceAndFinishesAfterThePages) {
    FakePrinter printer;
    NumberedPages printout(2, kKnown);
    printout.Print(printer);
    EXPECT_EQ(printout.calls, (std::vector<std::string>{"start", "after", "finish"}));
    EXPECT_TRUE(printer.ended);
    EXPECT_FALSE(printer.progressOpen);  // the abort dialog is closed again

    FakePrinter beyond;
    beyond.dialogAnswer = PageRange{5, 5};
    NumberedPages shorter(2, kKnown);
    shorter.Print(beyond);
    EXPECT_EQ(shorter.calls, std::vector<std::string>{"start"});  // no page: no AfterPages, no FinishPrint
    EXPECT_FALSE(beyond.progressShown);
}

TEST(PrintLoopAbortTest, AbortBeforeAPageAbortsTheDocumentAndEndsNormally) {
    SetLanguageTexts({{730, "Printing page %d of %d"}, {731, "Printer: "}});
    FakePrinter printer;
    printer.abortAtQuestion = 3;  // asked before each page: the user clicked while page 2 printed
    NumberedPages printout(6, kNoQuestion);
    printout.SetPageTotal(6);
    printout.Print(printer);
    EXPECT_EQ(printout.drawn, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(printer.aborted);
    EXPECT_FALSE(printer.ended);
    EXPECT_EQ(printout.calls, (std::vector<std::string>{"start", "after", "finish"}));
    ASSERT_EQ(printer.statusLines.size(), 2u);
    EXPECT_EQ(printer.statusLines[1], (StatusLines{"Printing page 2 of 6", "Numbered", "Printer: Fake"}));
    EXPECT_TRUE(printer.progressShown);
}

TEST(PrintLoopTitleTest, TheTitleIsCutToEightyCharactersAndNamesTheJob) {
    FakePrinter printer;
    class Titled : public TPrintOut {
    public:
        using TPrintOut::TPrintOut;
    } printout(std::string(85, 'T'));
    printout.Print(printer);
    EXPECT_EQ(printer.jobTitle, std::string(80, 'T'));
}

}  // namespace
}  // namespace kinreed
