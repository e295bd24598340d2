// The family book (kind 14): numbered paragraphs generation by generation, children that
// refer to their own paragraphs, the spouses' parents, and the persons of the closing index.
#include <gtest/gtest.h>

#include "data/wholefile.h"
#include "report_fixture.h"
#include "reports/jobpersons.h"
#include "reports/rtfreport.h"
#include "rtf_balance.h"
#include "temp_folder.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Karl and Maria Berg's daughter Anna married Hans Schulz, son of Fritz and Erna; their son
// Otto has no children. The book of Karl's descendants has paragraphs for Karl and Anna.
class BookTest : public test::FamilyReportTest {
protected:
    BookTest()
        : fritz(NewPerson(db, "Fritz", "Schulz", true)),
          erna(NewPerson(db, "Erna", "Schulz", false)),
          hansParents(NewFamily(db, &fritz, &erna, {&hans})) {
        SetLanguageTexts({{155, "Page "}, {176, "Children"}, {733, " and"}, {751, "son of "}, {752, "daughter of "},
                          {814, "Family book "}, {856, "Generation"}, {153, "for "}});
        for (const auto& [symbol, text] : {std::pair{0, "* "}, {2, "+ "}, {13, "oo "}}) {
            savedSymbols_.emplace_back(symbol, Profile().FieldSymbol(symbol));
            Profile().SetFieldSymbol(symbol, text);
        }
        job.Kind = 14;
        job.Scope = 1;
        job.StartPerson = &karl;
        Options({4, 6});
    }
    ~BookTest() override {
        for (const auto& [symbol, text] : savedSymbols_) Profile().SetFieldSymbol(symbol, text);
    }

    // The book as RTF, read back as text: a line a paragraph.
    std::string BookText() {
        const std::string path = folder.File("book.rtf");
        std::string error;
        EXPECT_TRUE(WriteReportRtf(job, db, "Book", path, &error)) << error;
        const std::string rtf = ReadWholeFile(path).value_or("");
        EXPECT_TRUE(test::BalancedRtf(rtf));
        return test::RtfPlainText(rtf);
    }

    tperson& fritz;
    tperson& erna;
    tfamily& hansParents;
    test::TempFolder folder;

private:
    std::vector<std::pair<int, std::string>> savedSymbols_;
};

TEST_F(BookTest, OnlyDescendantsWithChildrenGetNumberedParagraphs) {
    ASSERT_TRUE(CollectJobPersons(db, job, {}));
    ASSERT_EQ(job.Items.size(), 2u);
    EXPECT_EQ(job.Items[0].Person, &karl);
    EXPECT_EQ(job.Items[1].Person, &anna);
    EXPECT_EQ(karl.Generation, 1);
    EXPECT_EQ(anna.Generation, 2);
    EXPECT_EQ(otto.Generation, 0);
    EXPECT_EQ(job.SortOrder, 6);
}

TEST_F(BookTest, ParagraphsFollowTheirGenerationHeadings) {
    ASSERT_TRUE(CollectJobPersons(db, job, {}));
    const std::string text = BookText();
    const size_t first = text.find("Generation 1\n");
    const size_t karlParagraph = text.find("1. Karl Berg  (oo Maria Berg ) \n");
    const size_t second = text.find("Generation 2\n");
    const size_t annaParagraph = text.find("2. Anna Berg * 01-02-1900, Berlin, + 03-04-1970, ");
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_LT(first, karlParagraph) << text;
    EXPECT_LT(karlParagraph, second) << text;
    EXPECT_LT(second, annaParagraph) << text;
    EXPECT_EQ(text.find("Generation", second + 1), std::string::npos) << text;
}

TEST_F(BookTest, ChildrenReferToTheirOwnParagraphOrAreToldInFull) {
    ASSERT_TRUE(CollectJobPersons(db, job, {}));
    const std::string text = BookText();
    // Anna has a paragraph of her own: her number, name and birth only.
    EXPECT_NE(text.find("\t\t\tChildren\n\t2. \tI \tAnna Berg * 01-02-1900, Berlin, \n"), std::string::npos) << text;
    // Otto has none: he is described in full where his parents' children are listed.
    EXPECT_NE(text.find("\t  \tI \tOtto Schulz * 07-08-1926, \n"), std::string::npos) << text;
}

TEST_F(BookTest, ASpousesParentsAreNamedOnlyWhenBothAreKnown) {
    ASSERT_TRUE(CollectJobPersons(db, job, {}));
    EXPECT_NE(BookText().find("(oo 05-06-1925, Hamburg, Hans Schulz (son of Fritz Schulz and Erna Schulz) ) "),
              std::string::npos);
    hansParents.Ints[kWife] = 0;
    const std::string text = BookText();
    EXPECT_NE(text.find("Hans Schulz ) "), std::string::npos) << text;
    EXPECT_EQ(text.find("son of"), std::string::npos) << text;
}

TEST_F(BookTest, NamesAreTextInTheParagraph) {
    karl.Texts[kFirstName].Set("K{\\b}arl\\par \xC9mile");
    ASSERT_TRUE(CollectJobPersons(db, job, {}));
    EXPECT_NE(BookText().find("1. K{\\b}arl\\par \xC9mile Berg "), std::string::npos);
}

TEST_F(BookTest, ThePersonsNamedGoIntoTheClosingIndexOnce) {
    job.ClosingIndex = true;
    ASSERT_TRUE(CollectJobPersons(db, job, {}));
    EXPECT_TRUE(job.IndexItems.empty());  // the book fills it while it runs
    BookText();
    std::vector<const tperson*> index;
    for (const JobItem& item : job.IndexItems) index.push_back(item.Person);
    EXPECT_EQ(index, (std::vector<const tperson*>{&anna, &karl, &maria, &hans, &otto}));
    EXPECT_TRUE(job.IndexCollected);
    BookText();
    EXPECT_EQ(job.IndexItems.size(), 5u);
}

TEST_F(BookTest, APreviewStoppedEarlyLeavesTheIndexToBeCompleted) {
    job.Margins.SetBottom(200);  // five lines a page
    job.SetPaper(test::FakePrinter().geometry);
    job.ClosingIndex = true;
    ASSERT_TRUE(CollectJobPersons(db, job, {}));
    Run(1);
    EXPECT_FALSE(job.IndexCollected);
    const size_t previewed = job.IndexItems.size();
    BookText();
    EXPECT_GE(job.IndexItems.size(), previewed);
    EXPECT_EQ(job.IndexItems.size(), 5u);
}

TEST_F(BookTest, ThePreviewShowsTheParagraphsUnderTheHeadingWithAFooterRule) {
    job.HeaderTitle = true;
    ASSERT_TRUE(CollectJobPersons(db, job, {}));
    Run();
    ASSERT_EQ(PagesBuilt(), 1);
    std::vector<std::string> lines;
    for (const test::PrintedLine& line : Lines(1)) {
        std::string joined;
        for (const auto& [x, text] : line.texts) joined += text;
        lines.push_back(joined);
    }
    EXPECT_EQ(lines[0], "Family book for Karl Berg");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Generation 1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Generation 2"), lines.end());
    // The footer rule lies at the body's bottom.
    bool footer = false;
    for (const test::DrawnLine& line : Page(1).lines) footer |= line.fromY == kBodyBottom - 1;
    EXPECT_TRUE(footer);
    EXPECT_EQ(karl.PageStamp, 1);
    EXPECT_EQ(otto.PageStamp, 1);
}

}  // namespace
}  // namespace kinreed
