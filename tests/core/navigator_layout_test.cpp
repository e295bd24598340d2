/*
 * Checks where LayOutNavigator places the relatives of one person and which lines join them. The
 * tests fill a Database with NewPerson and NewFamily, lay it out around one person's number and
 * compare symbols, lines and sizes with exact values. They rely on a fixed order of symbols: the
 * row of siblings including the person, father, mother, then each spouse followed by the children
 * of that marriage. Persons are numbered from 1 in the order they are made, so the expected
 * numbers depend on the order of the NewPerson calls.
 */
#include "trees/navigatorlayout.h"

#include <gtest/gtest.h>

#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;
using S = NavigatorSymbol;

TEST(NavigatorLayoutTest, APersonWithoutParentsOrMarriagesStandsAloneAt25And40) {
    Database db;
    const int32_t anna = NewPerson(db, "Anna", "Berg", false).ID();
    const NavigatorLayout layout = LayOutNavigator(db, anna);
    EXPECT_EQ(layout.symbols, (std::vector<NavigatorSymbolPlace>{{S::Focus, anna, 25, 40}}));
    EXPECT_TRUE(layout.lines.empty());
    EXPECT_EQ(layout.scrollRange, 100);
    EXPECT_EQ(layout.AreaHeight(), 80);
}

TEST(NavigatorLayoutTest, APersonNotInTheDatabaseGivesNoSymbols) {
    Database db;
    NewPerson(db, "Anna", "Berg", false);
    // Anna is number 1, so 2 lies just past the last record and 0 stands for no person.
    EXPECT_TRUE(LayOutNavigator(db, 2).symbols.empty());
    EXPECT_TRUE(LayOutNavigator(db, 0).symbols.empty());
}

TEST(NavigatorLayoutTest, SiblingsInOrderWithTheParentsAboveThePerson) {
    Database db;
    // These references are used again after more persons are added, so a record has to keep its
    // address while the database grows.
    tperson& father = NewPerson(db, "Jens", "Berg", true);
    tperson& mother = NewPerson(db, "Maren", "Berg", false);
    tperson& first = NewPerson(db, "Ole", "Berg", true);
    tperson& second = NewPerson(db, "Kirsten", "Berg", false);
    tperson& focus = NewPerson(db, "Anna", "Berg", false);
    tperson& last = NewPerson(db, "Peder", "Berg", true);
    NewFamily(db, &father, &mother, {&first, &second, &focus, &last});

    const NavigatorLayout layout = LayOutNavigator(db, focus.ID());
    // Siblings stand 30 apart from x 25 in the order of the family's child list, so the third is
    // at 25 + 2 * 30 = 85. The parents stand 15 to either side of the person, at 70 and 100, and
    // 30 higher.
    EXPECT_EQ(layout.symbols, (std::vector<NavigatorSymbolPlace>{{S::Man, first.ID(), 25, 40},
                                                                 {S::Woman, second.ID(), 55, 40},
                                                                 {S::Focus, focus.ID(), 85, 40},
                                                                 {S::Man, last.ID(), 115, 40},
                                                                 {S::Man, father.ID(), 70, 10},
                                                                 {S::Woman, mother.ID(), 100, 10}}));
    EXPECT_EQ(layout.focusX, 85);
    EXPECT_EQ(layout.lastSiblingX, 115);
    // The siblings' bar and the V from father down to the person and up to the mother.
    EXPECT_EQ(layout.lines,
              (std::vector<NavigatorLine>{{25, 47, 115, 47}, {80, 17, 95, 47}, {95, 47, 110, 17}}));
    // The siblings' row reaches 115 but does not count here; this value follows the children of
    // the marriages.
    EXPECT_EQ(layout.widest, 0);
}

// Whoever is not there, a parent, a sibling record deleted since or a spouse, stands as the missing symbol.
struct MissingCase {
    const char* name;
    bool father, mother, spouse;
    // The focus entry carries 0, because the person's number depends on how many parents were made
    // first; the test fills it in.
    std::vector<NavigatorSymbolPlace> expected;
};

class NavigatorMissingTest : public ::testing::TestWithParam<MissingCase> {};

TEST_P(NavigatorMissingTest, MissingRelativesStandAsTheMissingSymbolWithNoPerson) {
    const MissingCase& c = GetParam();
    Database db;
    tperson* father = c.father ? &NewPerson(db, "Jens", "Berg", true) : nullptr;
    tperson* mother = c.mother ? &NewPerson(db, "Maren", "Berg", false) : nullptr;
    tperson& focus = NewPerson(db, "Ole", "Berg", true);
    tperson* wife = c.spouse ? &NewPerson(db, "Else", "Berg", false) : nullptr;
    NewFamily(db, father, mother, {&focus});
    // The marriage exists even without a wife, and its empty side is what shows as the missing
    // symbol at 25, 70.
    NewFamily(db, &focus, wife);
    // Persons are numbered in the order made: fathers first, so the numbers follow the case.
    std::vector<NavigatorSymbolPlace> expected = c.expected;
    for (NavigatorSymbolPlace& place : expected)
        if (place.symbol == S::Focus) place.person = focus.ID();
    EXPECT_EQ(LayOutNavigator(db, focus.ID()).symbols, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavigatorMissingTest,
    ::testing::Values(
        MissingCase{"NoFather", false, true, true,
                    {{S::Focus, 0, 25, 40}, {S::Missing, 0, 10, 10}, {S::Woman, 1, 40, 10}, {S::Spouse, 3, 25, 70}}},
        MissingCase{"NoMother", true, false, true,
                    {{S::Focus, 0, 25, 40}, {S::Man, 1, 10, 10}, {S::Missing, 0, 40, 10}, {S::Spouse, 3, 25, 70}}},
        MissingCase{"NoSpouse", true, true, false,
                    {{S::Focus, 0, 25, 40}, {S::Man, 1, 10, 10}, {S::Woman, 2, 40, 10}, {S::Missing, 0, 25, 70}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavigatorLayoutTest, ADeletedSiblingIsMissing) {
    Database db;
    tperson& focus = NewPerson(db, "Ole", "Berg", true);
    tperson& gone = NewPerson(db, "Kirsten", "Berg", false);
    NewFamily(db, nullptr, nullptr, {&gone, &focus});
    // This clears the sibling's own number and leaves the family's child list alone. The place
    // stays taken by a missing symbol, so the person stands at 55 and not at 25. Two missing
    // parents bring the symbols to four.
    gone.SetInt(kPersonID, 0);
    const NavigatorLayout layout = LayOutNavigator(db, focus.ID());
    ASSERT_EQ(layout.symbols.size(), 4u);
    EXPECT_EQ(layout.symbols[0], (NavigatorSymbolPlace{S::Missing, 0, 25, 40}));
    EXPECT_EQ(layout.symbols[1], (NavigatorSymbolPlace{S::Focus, focus.ID(), 55, 40}));
}

class NavigatorMarriagesTest : public ::testing::Test {
protected:
    // Anna, second of two children, married twice: three children with Hans, one with Karl.
    void SetUp() override {
        // The order gives father 1, brother 2, Anna 3, Hans 4, his children 5 to 7, Karl 8 and
        // Poul 9. The expected symbols name these numbers, so a person inserted here would shift
        // them.
        tperson& father = NewPerson(db, "Jens", "Berg", true);
        tperson& brother = NewPerson(db, "Ole", "Berg", true);
        tperson& anna = NewPerson(db, "Anna", "Berg", false);
        NewFamily(db, &father, nullptr, {&brother, &anna});
        tperson& hans = NewPerson(db, "Hans", "Lund", true);
        tperson& a = NewPerson(db, "Marie", "Lund", false);
        tperson& b = NewPerson(db, "Niels", "Lund", true);
        tperson& c = NewPerson(db, "Karen", "Lund", false);
        NewFamily(db, &hans, &anna, {&a, &b, &c});
        tperson& karl = NewPerson(db, "Karl", "Holm", true);
        tperson& d = NewPerson(db, "Poul", "Holm", true);
        NewFamily(db, &karl, &anna, {&d});
        annaId = anna.ID();
    }

    Database db;
    int32_t annaId = 0;
};

TEST_F(NavigatorMarriagesTest, EachMarriageIsARowWithTheSpouseUnderThePersonAndTheChildrenToTheRight) {
    const NavigatorLayout layout = LayOutNavigator(db, annaId);
    // Skips the brother, Anna, the father and the missing mother.
    const std::vector<NavigatorSymbolPlace> marriages(layout.symbols.begin() + 4, layout.symbols.end());
    // Both spouses share Anna's x of 55, in rows 30 apart from y 70. Children stand 10 lower than
    // the spouse and start 30 to the right: 85, 115, 145.
    EXPECT_EQ(marriages, (std::vector<NavigatorSymbolPlace>{{S::Spouse, 4, 55, 70},
                                                           {S::Woman, 5, 85, 80},
                                                           {S::Man, 6, 115, 80},
                                                           {S::Woman, 7, 145, 80},
                                                           {S::Spouse, 8, 55, 100},
                                                           {S::Man, 9, 85, 110}}));
    EXPECT_EQ(layout.marriages, 2);
    EXPECT_EQ(layout.widest, 145);
    // The range is the widest x plus 100, and the height is 80 plus 30 for each of the two
    // marriages.
    EXPECT_EQ(layout.scrollRange, 245);
    EXPECT_EQ(layout.AreaHeight(), 140);
}

TEST_F(NavigatorMarriagesTest, LinesJoinTheSpousesToThePersonAndTheChildrenToTheirMarriage) {
    const NavigatorLayout layout = LayOutNavigator(db, annaId);
    // Skips the siblings' bar and the two strokes of the V to the parents.
    const std::vector<NavigatorLine> marriageLines(layout.lines.begin() + 3, layout.lines.end());
    // A line leaves a spouse 10 right of and 7 below its place, so 55, 70 gives 65, 77, and it
    // meets a child at the child's own x, 7 down. The last line runs from the person to the lowest
    // spouse, 100 + 7 = 107.
    EXPECT_EQ(marriageLines, (std::vector<NavigatorLine>{{65, 77, 85, 87},
                                                         {85, 87, 145, 87},  // three children: the bar under them
                                                         {65, 107, 85, 117},  // one child: no bar
                                                         {65, 47, 65, 107}}));
}

TEST_F(NavigatorMarriagesTest, AChildlessMarriageHasNoChildLinesAndDoesNotWidenTheRange) {
    tperson& third = NewPerson(db, "Erik", "Dahl", true);
    NewFamily(db, &third, db.Person(annaId));
    const NavigatorLayout layout = LayOutNavigator(db, annaId);
    EXPECT_EQ(layout.symbols.back(), (NavigatorSymbolPlace{S::Spouse, third.ID(), 55, 130}));
    EXPECT_EQ(layout.lines.back(), (NavigatorLine{65, 47, 65, 137}));
    // Three lines to siblings and parents, three for the two marriages with children and one
    // shared upright; the childless marriage only makes the upright longer.
    EXPECT_EQ(layout.lines.size(), 7u);
    EXPECT_EQ(layout.widest, 145);
    EXPECT_EQ(layout.AreaHeight(), 170);
}

}  // namespace
}  // namespace kinreed
