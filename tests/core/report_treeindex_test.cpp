// The tree index (kind 97): the persons of a poster by name with their sheets, the
// initials in shaded bands, two columns a page.
#include <gtest/gtest.h>

#include <string>

#include "report_fixture.h"

namespace kinreed {
namespace {

using test::NewPerson;

class TreeIndexTest : public test::KindReportTest {
protected:
    TreeIndexTest() { job.Kind = 97; }
};

TEST_F(TreeIndexTest, NamesWithTheirSheetsAndAQuestionMarkForOneNeverPrinted) {
    tperson& anna = NewPerson(db, "Anna", "Berg", false);
    tperson& karl = NewPerson(db, "Karl", "Berg", true);
    tperson& eva = NewPerson(db, "Eva", "Dahl", false);
    anna.PageStamp = 3;
    karl.PageStamp = 12;
    eva.PageStamp = 0;
    Items({&anna, &karl, &eva});
    Run();
    ASSERT_EQ(PagesBuilt(), 1);
    const std::vector<std::string> texts = Texts(1);
    const auto has = [&](const std::string& start) {
        for (const std::string& line : texts)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("Name@"));
    EXPECT_TRUE(has("Berg, Anna@"));
    EXPECT_TRUE(has("Dahl, Eva@"));
    EXPECT_NE(Find(1, "  3"), nullptr);
    EXPECT_NE(Find(1, "  12"), nullptr);
    EXPECT_NE(Find(1, "  ?"), nullptr);
    EXPECT_NE(Find(1, "B"), nullptr);  // the initials, in bands
    EXPECT_NE(Find(1, "D"), nullptr);
    EXPECT_EQ(Shapes(1, "roundrect").size(), 2u);
}

TEST_F(TreeIndexTest, TheInitialIsDrawnInTheWholeOfItsBand) {
    tperson& anna = NewPerson(db, "Anna", "Berg", false);
    Items({&anna});
    Run();
    const test::DrawnText* initial = Find(1, "B");
    ASSERT_NE(initial, nullptr);
    ASSERT_TRUE(initial->clip.has_value());
    const std::vector<CanvasRect> bands = Shapes(1, "roundrect");
    ASSERT_EQ(bands.size(), 1u);
    // The large letter is taller than a line: cut at the line, only its top would show.
    EXPECT_EQ(initial->clip->top, bands[0].top);
    EXPECT_EQ(initial->clip->bottom, bands[0].bottom);
}

TEST_F(TreeIndexTest, AFullLeftColumnGoesOnInTheRightOneThenOnTheNextPage) {
    job.Items.clear();
    for (int k = 0; k < 400; ++k) {
        tperson& person = NewPerson(db, "P" + std::to_string(100 + k), "Berg", true);
        job.Items.push_back({"", &person, 0});
    }
    Run();
    ASSERT_GE(PagesBuilt(), 2);
    const test::DrawnText* left = Find(1, "Berg, P100");
    ASSERT_NE(left, nullptr);
    int rightmost = 0;
    for (const test::DrawnText& text : Page(1).texts)
        if (text.text.rfind("Berg, P", 0) == 0) rightmost = std::max(rightmost, text.x);
    EXPECT_GT(rightmost, left->x);  // the right column holds names too
    EXPECT_NE(Find(2, "Name"), nullptr);
}

}  // namespace
}  // namespace kinreed
