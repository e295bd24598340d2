// The numbered person index (kind 2), the missing-information overview (kind 7) and the
// descendants list (kind 8).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

namespace kinreed {
namespace {

using test::NewPerson;

using PersonListsTest = test::FamilyReportTest;

// The expected lines show the fixture's numbers: Anna 1, Karl 2, Maria 3, Hans 4, Otto 5. A
// character is 25 units wide, so column 2 starts at 220 + 5 * 25 = 345 and column 3 at 345 + 24 *
// 25 = 945, eleven characters for "Otto Schulz" and thirteen for the years. A dash stands where a
// parent or spouse is lacking; without children the second line is left out.
TEST_F(PersonListsTest, IndexShowsNumbersOfPersonParentsSpousesAndChildren) {
    job.Kind = 2;
    Items({&anna, &karl, &otto});
    Run();
    // Column 2 after "1234 ", column 3 after the widest name and "    1991-1998", then
    // one "5234 " a column; headings one line below the header.
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"No.@220 Name@345 Father@945 Mother@1070 Spouses@1195",
                                                  "1@220 Anna Berg   1900-1970@345 2@945 3@1070 4@1195",
                                                  "Children:@345 5@945",
                                                  "2@220 Karl Berg   @345  -@945  -@1070 3@1195",
                                                  "Children:@345 1@945",
                                                  "5@220 Otto Schulz   1926-?@345 4@945 1@1070  -@1195"}));
    EXPECT_EQ(Find(1, "No.")->y, 200);
    EXPECT_EQ(Find(1, "No.")->font.style, kFontBold);
    // Odd items are shaded over all their lines, from 2 mm left of column 1.
    EXPECT_EQ(Shapes(1, "fill"), (std::vector<CanvasRect>{{200, 260, 1870, 380}, {200, 500, 1870, 560}}));
    EXPECT_EQ(otto.PageStamp, 1);
}

TEST_F(PersonListsTest, IndexWrapsChildrenAndMovesAPersonThatDoesNotFitToTheNextPage) {
    job.Kind = 2;
    std::vector<tperson*> children;
    // The order of creation gives the numbers expected below: the children get 6 to 14 after the
    // fixture's five persons, and the parent made next gets 15.
    for (int k = 1; k <= 9; ++k) children.push_back(&NewPerson(db, "Child" + std::to_string(k), "Roth", false));
    tperson& parent = NewPerson(db, "Eva", "Roth", false);
    tfamily& family = test::NewFamily(db, nullptr, &parent);
    for (tperson* child : children) test::AddChildTo(family, *child);
    // 32 persons of one line fill the page to two lines above its end.
    job.Items.clear();
    // Otto has no children and so takes one line each time; the same person may stand in the items
    // repeatedly.
    for (int k = 0; k < 32; ++k) job.Items.push_back({"", &otto, 0});
    job.Items.push_back({"", &parent, 0});
    Run();
    ASSERT_EQ(PagesBuilt(), 2);
    // Eva needs three lines, one for her name and two for nine children, and none of them may stay
    // behind on the first page.
    EXPECT_EQ(Find(1, "15"), nullptr);
    const std::vector<std::string> second = Texts(2);
    ASSERT_EQ(second.size(), 4u);
    // Seven numbers a line from column 3 up to the right edge.
    EXPECT_EQ(second[2], "Children:@345 6@945 7@1070 8@1195 9@1320 10@1445 11@1570 12@1695");
    EXPECT_EQ(second[3], "13@945 14@1070");
}

// Options 4 and 6 each ask for a date and a place, option 10 adds the source to both events, and
// option 12 adds the occupation, which makes seven letters. A plus marks a field that is filled,
// the field's own letter one that is missing: Anna lacks only E and F, the place and source of her
// death.
TEST_F(PersonListsTest, MissingInformationHasALetteredLegendAndMarksEveryField) {
    job.Kind = 7;
    Options({4, 6, 10, 12});
    Items({&anna, &karl});
    Run();
    EXPECT_EQ(Texts(1),
              (std::vector<std::string>{
                  "A = Born date@250 B = Born place@705 C = Born source@1160 D = Died date@1615",
                  "E = Died place@250 F = Died source@705 G = Occupation@1160", "Anna Berg@220",
                  "+@470 +@520 +@570 +@620 E@670 F@720 +@770", "Karl Berg@220", "A@470 B@520 C@570 D@620 E@670 F@720 G@770"}));
    EXPECT_EQ(Shapes(1, "fill"), (std::vector<CanvasRect>{{200, 320, 1870, 440}}));
    EXPECT_EQ(karl.PageStamp, 1);
}

// Without option 10 no source is asked for, so born date, born place and occupation leave three
// marks.
TEST_F(PersonListsTest, MissingInformationWithEveryFieldPresentShowsOnlyPlusMarks) {
    job.Kind = 7;
    Options({4, 12});
    Items({&anna});
    Run();
    EXPECT_EQ(Texts(1).back(), "+@470 +@520 +@570");
}

TEST_F(PersonListsTest, DescendantsAreIndentedByGenerationAndTheirLinesDotted) {
    job.Kind = 8;
    Options({2, 4, 21});
    // The mark is the generation and alone sets the indent: a name stands at 200 + 50 * (mark -
    // 1), so Otto with 3 starts at 300, and his labels one step further at 350.
    karl.SetInt(kPersonMark, 1);
    anna.SetInt(kPersonMark, 2);
    otto.SetInt(kPersonMark, 3);
    Items({&karl, &anna, &otto});
    Run();
    // One step is the width of "AB"; the start person starts at the left margin.
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"Karl Berg@200",
                                                  ".@200 Sex@250 Male@500",
                                                  ".@200 Married@250 Maria Berg@500",
                                                  "*@200 Anna Berg@250",
                                                  ".@200 .@250 Sex@300 Female@550",
                                                  ".@200 .@250 Born@300 01-02-1900@550 Berlin@900",
                                                  ".@200 .@250 Married@300 Hans Schulz@550",
                                                  "*@200 *@250 Otto Schulz@300",
                                                  ".@200 .@250 .@300 Sex@350 Male@600",
                                                  ".@200 .@250 .@300 Born@350 07-08-1926@600"}));
    EXPECT_EQ(Find(1, "Karl Berg")->font.style, kFontBold);
}

TEST_F(PersonListsTest, DescendantsDeeperThanTheColumnTableKeepToItsLastColumns) {
    job.Kind = 8;
    Options({2});
    // Unlimited, the label would stand at 200 + 50 * 500; it has to stop where mark 88 would put
    // it, so that a large mark does not reach past the columns.
    karl.SetInt(kPersonMark, 500);
    Items({&karl});
    Run();
    const test::DrawnText* sex = Find(1, "Sex");
    ASSERT_NE(sex, nullptr);
    EXPECT_EQ(sex->x, 200 + 50 * 88);
}

}  // namespace
}  // namespace kinreed
