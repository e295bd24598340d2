// The validation findings (kind 98), the shared data overview (kind 115) and the persons a
// report job collects for its scope.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/selection.h"
#include "report_fixture.h"
#include "reports/jobpersons.h"

namespace kinreed {
namespace {

using FindingsTest = test::FamilyReportTest;

TEST_F(FindingsTest, EachRecordInBoldOverItsFindingsAndTheirDates) {
    job.Kind = 98;
    // Anna's three findings follow one another and share one heading. The fixture sets no texts
    // for the findings, so they show as text numbers: finding 1 reads 231, 5 reads 235, and 6
    // reads 236, its value 12 and 237 run together. Finding 3 of a family reads 241, so families
    // have their own range.
    job.Findings = {{anna.ID(), true, 1, 0}, {anna.ID(), true, 5, 0}, {anna.ID(), true, 6, 12},
                    {marriage.ID(), false, 3, 0}};
    Run();
    // Headings start at 240 and findings at 365; dates beside them step by 400, to 765 and 1165.
    // Finding 5 needs two dates and puts them on a line of their own, starting at 365.
    EXPECT_EQ(Texts(1), (std::vector<std::string>{
                            "Anna Berg (1)@240",
                            "231@365 01-02-1900@765",
                            "235@365",
                            "01-02-1900@365 03-04-1970@1165",
                            "23612237@365",
                            "Hans Schulz (4) / Anna Berg (1)@240",
                            "241@365 05-06-1925@765",
                        }));
    EXPECT_EQ(Find(1, "Anna Berg (1)")->font.style, kFontBold);
    EXPECT_EQ(Find(1, "231")->font.style, 0);
    // The names of a record stand two lines below the findings before them.
    EXPECT_EQ(Find(1, "Hans Schulz (4) / Anna Berg (1)")->y - Find(1, "23612237")->y, 2 * 60);
}

TEST_F(FindingsTest, NoFindingsGiveTheHeaderOnly) {
    job.Kind = 98;
    job.HeaderTitle = true;
    Run();
    ASSERT_EQ(PagesBuilt(), 1);
    // Texts gives one string per printed line, so a header made of several pieces still counts as
    // one.
    EXPECT_EQ(Texts(1).size(), 1u);
}

using OverviewTest = test::KindReportTest;

TEST_F(OverviewTest, RecordsFillTheLeftHalfThenTheRightHalfOfEachPage) {
    // Each half holds 34 records: 1 to 34 on the left, 35 to 68 on the right, and 69 opens the
    // second page.
    for (int k = 1; k <= 80; ++k) db.Shared.AppendShared(kPlace, "Place " + std::to_string(k));
    job.Kind = 115;
    job.SharedDataKind = 1;
    job.AllShared = true;
    Run();
    // Looks only on the page where the record belongs. One that landed elsewhere gives null, which
    // the assertions catch before its position is read.
    const auto at = [&](int k) { return Find(k <= 68 ? 1 : 2, "Place " + std::to_string(k)); };
    ASSERT_EQ(PagesBuilt(), 2);
    ASSERT_NE(at(1), nullptr);
    ASSERT_NE(at(34), nullptr);
    ASSERT_NE(at(35), nullptr);
    EXPECT_EQ(at(1)->x, 300);     // 10 mm into the left half
    // 300 + 835, half of a body 1670 wide. The right half begins at 200 + 835 = 1035, so the clip
    // edge at 1015 leaves a gap of 20.
    EXPECT_EQ(at(35)->x, 1135);   // the same in the right half, half the body further
    EXPECT_EQ(at(35)->y, at(1)->y);  // from the top of the body
    EXPECT_EQ(at(34)->x, 300);
    // Titles end short of the right half.
    EXPECT_EQ(at(1)->clip->right, 200 + 815);
    ASSERT_NE(at(69), nullptr);
    EXPECT_EQ(at(69)->x, 300);
    EXPECT_EQ(at(69)->y, at(1)->y);
}

using JobPersonsTest = test::FamilyReportTest;

TEST_F(JobPersonsTest, AllPersonsSortedBySurnameKeepEqualKeysInDatabaseOrder) {
    // Same name and dates as the fixture's Anna but added last, so only the order in the database
    // can decide between the two.
    tperson& second = test::NewPerson(db, "Anna", "Berg", false, "01-02-1900", "03-04-1970");
    job.Kind = 3;
    job.Scope = 14;
    job.SortOrder = 2;
    ASSERT_TRUE(CollectJobPersons(db, job, {}));
    std::vector<const tperson*> persons;
    for (const JobItem& item : job.Items) persons.push_back(item.Person);
    EXPECT_EQ(persons, (std::vector<const tperson*>{&anna, &second, &karl, &maria, &hans, &otto}));
    EXPECT_TRUE(job.Items[0].Key.starts_with("Berg, Anna")) << job.Items[0].Key;
    // The test links her to no family; the 2 matches her place in the sorted list.
    EXPECT_EQ(second.Generation, 2);
}

TEST_F(JobPersonsTest, TheDescendantsListKeepsTheOrderOfTheWalkOtherListsTakeItBackwards) {
    job.Scope = 1;
    job.StartPerson = &karl;
    for (const int32_t kind : {8, 3}) {
        job.Kind = kind;
        // The 2 asks for a sort that kind 8 must ignore and set back to 0, as checked at the end
        // of the loop.
        job.SortOrder = kind == 8 ? 2 : 0;  // the descendants list is never sorted
        ASSERT_TRUE(CollectJobPersons(db, job, {}));
        std::vector<int32_t> walk;
        CollectRelatives(db, karl, 1, walk, 1, 99, 1);
        // The job is reused for kind 3, so this comparison also fails if items of the first pass
        // are still in the list.
        if (kind != 8) std::reverse(walk.begin(), walk.end());
        std::vector<int32_t> persons;
        for (const JobItem& item : job.Items) persons.push_back(item.Person->ID());
        EXPECT_EQ(persons, walk) << kind;
        EXPECT_EQ(job.SortOrder, 0) << kind;
    }
}

TEST_F(JobPersonsTest, AClosingIndexListsEveryPersonOnceByName) {
    job.Kind = 3;
    job.Scope = 15;
    job.SortOrder = 1;
    job.StartPerson = &otto;
    job.ClosingIndex = true;
    // A run leaves the page a person was printed on in PageStamp. The 7 acts as a leftover that
    // collecting must clear. Unlike the family book, this kind has its index filled before the
    // run.
    otto.PageStamp = 7;
    ASSERT_TRUE(CollectJobPersons(db, job, {}));
    ASSERT_EQ(job.IndexItems.size(), 1u);
    EXPECT_EQ(job.IndexItems[0].Person, &otto);
    EXPECT_EQ(job.IndexItems[0].Key, "Schulz, Otto");
    EXPECT_EQ(otto.PageStamp, 0);
}

TEST_F(JobPersonsTest, NobodyToPrintIsSaid) {
    job.Kind = 3;
    job.Scope = 2;  // ancestors, but no start person
    EXPECT_FALSE(CollectJobPersons(db, job, {}));
    job.Kind = 6;  // blank sheets need nobody
    EXPECT_TRUE(CollectJobPersons(db, job, {}));
    // The scope is still ancestors without a start person, yet ten items are made.
    EXPECT_EQ(job.Items.size(), 10u);
}

}  // namespace
}  // namespace kinreed
