#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "tree_fixture.h"

namespace kinreed {
namespace {

using test::NewFamily;

using DamagedTreeTest = test::TreeFixture;

struct BoxCountCase {
    int32_t kind;
    int32_t generations;
    int32_t boxes;
};

class TreeOwnFatherTest : public test::TreeFixture, public ::testing::WithParamInterface<BoxCountCase> {};

// Ancestor kinds repeat the person up to the generations setting; the others stop at the in-tree mark.
TEST_P(TreeOwnFatherTest, StopsAtTheGenerationLimitOrTheInTreeMark) {
    tperson& p = Man("P");
    NewFamily(db, &p, nullptr, {&p});
    Build(p, GetParam().kind, GetParam().generations);
    EXPECT_EQ(tree.PersonCount, GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TreeOwnFatherTest,
                         ::testing::Values(BoxCountCase{1, 10, 10}, BoxCountCase{2, 10, 1}, BoxCountCase{3, 10, 10},
                                           BoxCountCase{4, 90, 1}, BoxCountCase{5, 10, 1}, BoxCountCase{6, 10, 10},
                                           BoxCountCase{7, 90, 1}));

TEST_F(DamagedTreeTest, TwoPersonsEachTheOthersFather) {
    tperson& a = Man("A");
    tperson& b = Man("B");
    NewFamily(db, &a, nullptr, {&b});
    NewFamily(db, &b, nullptr, {&a});
    EXPECT_EQ(ShapeOf(a, 1, 4), "A 4/1 [B 3/1 [A 2/1 [B 1/1]]]");
    EXPECT_EQ(ShapeOf(a, 2, 10), "A 1/2 [B 2/2]");
    EXPECT_EQ(ShapeOf(a, 4, 90), "A 1/9 [B 2/9]");
    EXPECT_EQ(ShapeOf(a, 7, 90), "A 1/9 [B 2/9]");
}

TEST_F(DamagedTreeTest, PersonAsBothOwnParentsEndsAtTheMemberLimit) {
    tperson& p = Man("P");
    tfamily& family = NewFamily(db, &p, nullptr, {&p});
    family.Ints[kWife] = p.ID();
    // Each generation above doubles: ten generations are 1023 boxes.
    Build(p, 1, 10);
    EXPECT_EQ(tree.PersonCount, 1023);
    EXPECT_EQ(LimitHit(p, 1, 99), TreeLimit::Members);
    ExpectNothingLeft();
}

TEST_F(DamagedTreeTest, CircularCommonAncestorLinksEndAtTheGenerationLimit) {
    tperson& a = Man("A");
    tperson& b = Man("B");
    a.CommonLinks = {&b, nullptr};
    b.CommonLinks = {nullptr, &a};
    EXPECT_EQ(LimitHit(a, 22, 99), TreeLimit::Generations);
    ExpectNothingLeft();
}

TEST_F(DamagedTreeTest, MissingRecordsAreSkipped) {
    tperson& root = Man("Root");
    tperson& c1 = Man("C1");
    tperson& gone = Man("Gone");
    tperson& c2 = Woman("C2");
    tfamily& family = NewFamily(db, &root, nullptr, {&c1, &gone, &c2});
    tfamily& emptied = NewFamily(db, nullptr, nullptr);
    const int32_t emptiedNumber = emptied.ID();
    db.Families.Put(emptiedNumber, std::make_unique<tfamily>());
    // A deleted child, an empty child slot, a wife past the person list and a count past the 35 slots.
    const int32_t goneNumber = gone.ID();
    db.Persons.Put(goneNumber, std::make_unique<tperson>());
    family.Ints[kWife] = 9999;
    family.Ints[kFirstChild + 1] = 0;
    family.Ints[kFirstChild + 2] = goneNumber;
    family.Ints[kFirstChild + 3] = c2.ID();
    family.Ints[kChildCount] = 60;
    // Marriages to a family past the list, to the real one and to the emptied one; a count past them.
    root.Ints.resize(tperson::kFixedInts);
    root.Ints.insert(root.Ints.end(), {777, family.ID(), emptiedNumber});
    root.SetInt(kPersonFamilyCount, 10);
    root.SetInt(kPersonParentFamily, 555);

    EXPECT_EQ(ShapeOf(root, 4, 90), "Root 1/9 [C1 2/9 C2 2/9]");
    EXPECT_EQ(ShapeOf(root, 1, 10), "Root 1/1");
    EXPECT_EQ(ShapeOf(c1, 1, 10), "C1 2/1 [Root 1/1]");
}

}  // namespace
}  // namespace kinreed
