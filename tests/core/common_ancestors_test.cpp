// The nearest common ancestors of two persons and their two lines of descent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/commonancestors.h"
#include "data/database.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Grandparents Gustav and Gerda; their children Anton and Berta; Anton's son Carl with Clara,
// Berta's daughter Dora; Carl's son Emil. Fritz stands apart.
class CommonAncestorsTest : public ::testing::Test {
protected:
    // P creates a person and Named finds one already created, so a person who is a child in one
    // family can be a parent in the next. The order matters: Named throws for a name not yet
    // entered.
    CommonAncestorsTest() {
        NewFamily(db, &P("Gustav", true), &P("Gerda", false), {&P("Anton", true), &P("Berta", false)});
        NewFamily(db, &Named("Anton"), &P("Clara", false), {&P("Carl", true)});
        NewFamily(db, nullptr, &Named("Berta"), {&P("Dora", false)});
        NewFamily(db, &Named("Carl"), nullptr, {&P("Emil", true)});
        P("Fritz", true);
    }
    tperson& P(const std::string& name, bool male) { return NewPerson(db, name, "", male); }
    // Throws instead of returning nothing, so a misspelt name fails the test at once.
    tperson& Named(const std::string& name) {
        for (const auto& person : db.Persons)
            if (person->FirstName() == name) return *person;
        throw std::logic_error("no " + name);
    }
    static std::vector<std::string> Names(const std::vector<tperson*>& persons) {
        std::vector<std::string> names;
        for (const tperson* person : persons) names.emplace_back(person->FirstName());
        return names;
    }
    // The search also leaves links in the persons, and LineOfDescent follows them. Common must
    // therefore run first, and the lines belong to the latest search.
    std::vector<std::string> Common(const std::string& a, const std::string& b) {
        return Names(FindCommonAncestors(db, Named(a), Named(b)));
    }

    Database db;
};

TEST_F(CommonAncestorsTest, SiblingsMeetAtTheirParentsNotFurtherUp) {
    EXPECT_EQ(Common("Anton", "Berta"), (std::vector<std::string>{"Gustav", "Gerda"}));
    // Side 0 leads down to the first person given to the search, side 1 to the second.
    EXPECT_EQ(Names(LineOfDescent(Named("Gustav"), 0)), (std::vector<std::string>{"Gustav", "Anton"}));
    EXPECT_EQ(Names(LineOfDescent(Named("Gustav"), 1)), (std::vector<std::string>{"Gustav", "Berta"}));
}

TEST_F(CommonAncestorsTest, CousinsOnBothLinesDownToEachOfThem) {
    EXPECT_EQ(Common("Emil", "Dora"), (std::vector<std::string>{"Gustav", "Gerda"}));
    // The lines may differ in length: Emil is three generations below Gerda, Dora two.
    EXPECT_EQ(Names(LineOfDescent(Named("Gerda"), 0)), (std::vector<std::string>{"Gerda", "Anton", "Carl", "Emil"}));
    EXPECT_EQ(Names(LineOfDescent(Named("Gerda"), 1)), (std::vector<std::string>{"Gerda", "Berta", "Dora"}));
    // The report's persons: both lines without the ancestor, each with its side.
    EXPECT_EQ(Names(BothLinesBelow(Named("Gerda"))), (std::vector<std::string>{"Anton", "Carl", "Emil", "Berta", "Dora"}));
    EXPECT_EQ(Named("Emil").IndexInGeneration, 0);
    EXPECT_EQ(Named("Dora").IndexInGeneration, 1);
}

// Anton is both the ancestor and the first person searched for, so his line on side 0 holds him
// alone. His parents are also ancestors of Emil but are not reported.
TEST_F(CommonAncestorsTest, AnAncestorOfTheOtherIsItselfTheCommonAncestor) {
    EXPECT_EQ(Common("Anton", "Emil"), (std::vector<std::string>{"Anton"}));
    EXPECT_EQ(Names(LineOfDescent(Named("Anton"), 0)), (std::vector<std::string>{"Anton"}));
    EXPECT_EQ(Names(LineOfDescent(Named("Anton"), 1)), (std::vector<std::string>{"Anton", "Carl", "Emil"}));
}

TEST_F(CommonAncestorsTest, StrangersHaveNoneAndEveryOldLinkIsGone) {
    ASSERT_FALSE(Common("Anton", "Berta").empty());
    // Makes sure that a link exists before the second search; otherwise the null check at the end
    // would prove nothing.
    ASSERT_EQ(Named("Gustav").CommonLinks[1], &Named("Berta"));
    EXPECT_TRUE(Common("Emil", "Fritz").empty());
    EXPECT_EQ(Named("Gustav").CommonLinks[1], nullptr);
}

TEST_F(CommonAncestorsTest, APersonAmongItsOwnAncestorsEndsTheWalk) {
    // Damaged data: Gustav is recorded as a child of his grandson Carl.
    tfamily& loop = NewFamily(db, &Named("Carl"), nullptr, {});
    // The link is written by hand on both sides: first child and child count in the family, parent
    // family in Gustav. The way up from Emil is now Carl, Anton, Gustav and Carl again.
    loop.Ints[kFirstChild] = Named("Gustav").ID();
    loop.Ints[kChildCount] = 1;
    Named("Gustav").SetInt(kPersonParentFamily, loop.ID());
    EXPECT_TRUE(Common("Emil", "Fritz").empty());
    const std::vector<std::string> found = Common("Emil", "Dora");
    EXPECT_FALSE(found.empty());
    // The database holds nine persons, so a line of ten or more would contain someone twice. Which
    // ancestors are found is left open.
    for (const std::string& name : found) EXPECT_LT(LineOfDescent(Named(name), 0).size(), 10u) << name;
}

}  // namespace
}  // namespace kinreed
