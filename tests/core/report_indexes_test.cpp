// The place index (kind 12), the name index (kind 13) and the shared data in detail
// (kind 15); with them the item loop: an item that wants more room than the page has
// left waits for the next page, and the preview's last page ends the report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

class IndexTest : public test::KindReportTest {
protected:
    IndexTest()
        : anna(NewPerson(db, "Anna", "Berg", false)),
          karl(NewPerson(db, "Karl", "Berg", true)),
          eva(NewPerson(db, "Eva", "Clausen", false)),
          jon(NewPerson(db, "Jon", "Dahl", true)),
          hans(NewPerson(db, "Hans", "Schulz", true)) {
        anna.Events[kBirth].Place = db.Shared.FindOrAddShared("Berlin", kPlace);
        karl.Events[kDeath].Place = db.Shared.FindOrAddShared("berlin", kPlace);
        eva.Events[kBurial].Place = db.Shared.FindOrAddShared("Cologne", kPlace);
        jon.Events[kUserEvent2].Place = db.Shared.FindOrAddShared("Aachen", kPlace);
        tfamily& family = NewFamily(db, &hans, &anna);
        family.Events[kMarriage].Place = db.Shared.FindOrAddShared("Hamburg", kPlace);
        job.LowerLetters = "A";
        job.UpperLetters = "Z";
    }

    // New persons of one surname as the items: of one first name when given, else
    // numbered ones from P100 on.
    void NamesakeItems(int count, const std::string& surname, const std::string& firstName = {}) {
        job.Items.clear();
        for (int k = 0; k < count; ++k) {
            tperson& person = NewPerson(db, firstName.empty() ? "P" + std::to_string(100 + k) : firstName, surname, true);
            job.Items.push_back({"", &person, 0});
        }
    }

    tperson& anna;
    tperson& karl;
    tperson& eva;
    tperson& jon;
    tperson& hans;
};

struct LimitCase {
    int32_t kind;
    std::string lower;
    std::string upper;
    bool allNames;
    std::vector<std::string> lines;
};

class IndexLimitTest : public IndexTest, public ::testing::WithParamInterface<LimitCase> {};

// Keys at column 1, the numbers from the first column past the key, " - 12345" wide each.
TEST_P(IndexLimitTest, KeysInOrderWithTheirPersonsWithinTheLetterLimits) {
    const LimitCase& c = GetParam();
    job.Kind = c.kind;
    job.LowerLetters = c.lower;
    job.UpperLetters = c.upper;
    job.SetOption(36, c.allNames);
    Items({&hans, &jon, &anna, &eva, &karl});
    Run();
    EXPECT_EQ(Texts(1), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, IndexLimitTest,
    ::testing::Values(LimitCase{12, "B", "C", false, {"Berlin@220  1@440  2@640", "Cologne@220  3@440"}},
                      LimitCase{12, "X", "Y", true,
                                {"Aachen@220  4@440", "Berlin@220  1@440  2@640", "Cologne@220  3@440",
                                 "Hamburg@220  1@440  5@640"}},
                      LimitCase{13, "C", "D", false, {"Clausen, Eva@220  3@640", "Dahl, Jon@220  4@640"}},
                      LimitCase{13, "S", "S", false, {"Schulz, Hans@220  5@640"}},
                      LimitCase{13, "A", "Z", false,
                                {"Berg, Anna@220  1@640", "Berg, Karl@220  2@640", "Clausen, Eva@220  3@640",
                                 "Dahl, Jon@220  4@640", "Schulz, Hans@220  5@640"}}));

TEST_F(IndexTest, NamesSharedByPersonsListTheirNumbersWrappingFromColumnThree) {
    job.Kind = 13;
    NamesakeItems(10, "Lund", "Ole");
    Run();
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"Lund, Ole@220  6@640  7@840  8@1040  9@1240  10@1440  11@1640",
                                                  " 12@440  13@640  14@840  15@1040"}));
}

TEST_F(IndexTest, AnEmptyIndexPrintsTheHeaderOnly) {
    job.Kind = 13;
    job.HeaderTitle = true;
    Run();
    ASSERT_EQ(PagesBuilt(), 1);
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"Name index @902"}));
}

TEST_F(IndexTest, AKeyNeedsTwoLinesAndOtherwiseWaitsForTheNextPage) {
    job.Kind = 13;
    NamesakeItems(34, "Moe");
    Run();
    ASSERT_EQ(PagesBuilt(), 2);
    EXPECT_EQ(Texts(1).size(), 33u);  // a 34th line would fit, but not two
    EXPECT_EQ(Texts(2), (std::vector<std::string>{"Moe, P133@220  39@640"}));
    EXPECT_EQ(Find(2, "Moe, P133")->y, 200);
}

TEST_F(IndexTest, ThePreviewsLastPageEndsTheReportInsteadOfLeavingAKeyForTheNext) {
    job.Kind = 13;
    NamesakeItems(40, "Moe");
    Run(1);
    EXPECT_EQ(PagesBuilt(), 1);
    EXPECT_EQ(job.ItemIndex, 34);  // the key the next page would have begun with
}

class SharedDataTest : public test::KindReportTest {
protected:
    SharedDataTest() {
        church = db.Shared.AppendShared(kSource, "Church book");
        db.Shared.SetSharedText(church, 2, "Entry 12");
        db.Shared.AppendShared(kSource, "Letters");
        db.Shared.AppendShared(kPlace, "Berlin");
        album = db.Shared.AppendShared(kSource, "Album");
        db.Shared.SetPicture(album, 0, 31);
        db.Shared.SetPicture(album, 2, 32);
        job.Kind = 15;
        job.SharedDataKind = kSource;
    }

    int32_t church = 0;
    int32_t album = 0;
};

TEST_F(SharedDataTest, RecordsWithContentInNumberOrderWithTitleTextAndPictures) {
    drawable = {31, 32};
    Run();
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"B1@210 Church book@310", "Entry 12@310", "B3@210 Album@310"}));
    EXPECT_EQ(Find(1, "Album")->font.style, kFontBold);
    ASSERT_EQ(job.Items.size(), 2u);
    EXPECT_EQ(job.Items[0].Key, "     1");
    EXPECT_EQ(job.Items[1].SharedRecord, album);
    // Four pictures to a row of ten lines below the title, 2 mm apart, framed 1 mm outside.
    const test::RecordingCanvas& page = Page(1);
    const int top = Find(1, "Album")->y + 60;
    ASSERT_EQ(page.pictures.size(), 2u);
    EXPECT_EQ(page.pictures[0].rect, (CanvasRect{310, top + 10, 675, top + 590}));
    EXPECT_EQ(page.pictures[1].rect, (CanvasRect{695, top + 10, 1060, top + 590}));
    EXPECT_EQ(page.shapes.size(), 2u);
    EXPECT_EQ(page.shapes[0].rect, (CanvasRect{300, top, 685, top + 600}));
}

TEST_F(SharedDataTest, AllRecordsWhenAskedAndPlacesWhenThatKindIsChosen) {
    job.AllShared = true;
    Run();
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"B1@210 Church book@310", "Entry 12@310", "B2@210 Letters@310",
                                                  "B3@210 Album@310"}));
    job.SharedDataKind = kPlace;
    Run();
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"A1@210 Berlin@310"}));
}

TEST_F(SharedDataTest, ARecordWithPicturesThatNeverFitsAPageIsPrintedAllTheSame) {
    job.Margins.SetBottom(180);  // the body holds eight lines
    job.SetPaper(test::FakePrinter().geometry);
    db.Shared.SetPicture(church, 1, 33);
    Run();
    // The first record overruns its page; the second waits for a page of its own.
    EXPECT_EQ(PagesBuilt(), 3);
    EXPECT_NE(Find(1, "Church book"), nullptr);
    EXPECT_NE(Find(2, "Entry "), nullptr);
    EXPECT_NE(Find(3, "Album"), nullptr);
}

}  // namespace
}  // namespace kinreed
