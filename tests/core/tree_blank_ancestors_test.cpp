#include "trees/blankancestors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tree_fixture.h"
#include "trees/treeparm.h"

namespace kinreed {
namespace {

using test::NewFamily;

class TreeBlankAncestorTest : public test::TreeFixture {
protected:
    void ShowBlanks(bool on) { tree.Parm.Options[kBlankAncestors] = on; }

    // Root knows only his father F, who knows only his father GF.
    tperson& RootOfAFatherLine() {
        tperson& gf = Man("GF");
        tperson& f = Man("F");
        tperson& root = Man("Root");
        NewFamily(db, &gf, nullptr, {&f});
        NewFamily(db, &f, nullptr, {&root});
        return root;
    }

    std::vector<ttre5pos*> BlankBoxes() const {
        std::vector<ttre5pos*> blanks = Nodes();
        std::erase_if(blanks, [&](ttre5pos* node) { return node->Person != &tree.BlankPerson; });
        return blanks;
    }
};

TEST_F(TreeBlankAncestorTest, RootWithoutParentsGetsNone) {
    ShowBlanks(true);
    EXPECT_EQ(ShapeOf(Man("Root"), 1, 10), "Root 1/1");
}

struct KnownFatherCase {
    int32_t kind;
    bool blanks;
    const char* shape;
};

class TreeKnownFatherTest : public TreeBlankAncestorTest, public ::testing::WithParamInterface<KnownFatherCase> {};

TEST_P(TreeKnownFatherTest, BlanksFillEveryBranchToTheOldestRealAncestor) {
    ShowBlanks(GetParam().blanks);
    EXPECT_EQ(ShapeOf(RootOfAFatherLine(), GetParam().kind, 10), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(
    Option38, TreeKnownFatherTest,
    ::testing::Values(KnownFatherCase{1, true, "Root 3/1 [F 2/1 [GF 1/1 _ 1/1] _ 2/1 [_ 1/1 _ 1/1]]"},
                      KnownFatherCase{1, false, "Root 3/1 [F 2/1 [GF 1/1]]"},
                      // The hourglass root is no ancestor box; its ancestors are.
                      KnownFatherCase{3, true, "Root 3/3 [F 2/1 [GF 1/1 _ 1/1]]"},
                      // Fan charts show no blank boxes.
                      KnownFatherCase{6, true, "Root 1/6 [F 2/6 [GF 3/6]]"}));

TEST_F(TreeBlankAncestorTest, BlankParentsAreNumberedLikeRealOnes) {
    tperson& root = RootOfAFatherLine();
    ShowBlanks(true);
    Build(root, 1, 10);
    const ttre5pos& top = *root.TreeNode;
    EXPECT_EQ(top.Child(0).Child(1).Number, 5);  // F's mother
    EXPECT_EQ(top.Child(1).Number, 3);           // Root's mother
    EXPECT_EQ(top.Child(1).Child(0).Number, 6);
    EXPECT_EQ(top.Child(1).Child(1).Number, 7);
}

TEST_F(TreeBlankAncestorTest, KnownMotherMovesToTheSecondPlace) {
    tperson& m = Woman("M");
    tperson& root = Man("Root");
    NewFamily(db, nullptr, &m, {&root});
    ShowBlanks(true);
    EXPECT_EQ(ShapeOf(root, 1, 10), "Root 2/1 [_ 1/1 M 1/1]");
    EXPECT_EQ(root.TreeNode->Child(0).Number, 2);
    EXPECT_EQ(root.TreeNode->Child(1).Number, 3);
    EXPECT_EQ(root.TreeNode->Child(0).Parent, root.TreeNode);
    EXPECT_EQ(MemberNames(1), (std::vector<std::string>{"_", "M"}));
}

TEST_F(TreeBlankAncestorTest, NoBlanksMoreThanNineGenerationsAboveTheRoot) {
    // A male line of eleven ancestors above the root, in generations 0 down to -10.
    std::vector<tperson*> line{&Man("L0")};
    for (int k = 1; k <= 11; ++k) {
        line.push_back(&Man("L" + std::to_string(k)));
        NewFamily(db, line[k], nullptr, {line[k - 1]});
    }
    ShowBlanks(true);
    Build(*line[0], 1, 20);
    // The line's boxes in generations down to -7 (L8) get a blank mother; older ones do not.
    EXPECT_EQ(line[8]->TreeNode->ChildCount(), 2);
    EXPECT_EQ(line[9]->TreeNode->ChildCount(), 1);
    // Generation -8 is generation 3 once the oldest (-10) is shifted to 1.
    const std::vector<ttre5pos*> blanks = BlankBoxes();
    ASSERT_FALSE(blanks.empty());
    const auto oldest = std::min_element(blanks.begin(), blanks.end(), [](ttre5pos* a, ttre5pos* b) {
        return a->Generation < b->Generation;
    });
    EXPECT_EQ((*oldest)->Generation, 3);
    // The mother of L(j), one generation above it, roots a full blank tree down to -8.
    size_t expected = 0;
    for (int j = 0; j <= 8; ++j) expected += (size_t{1} << (9 - j)) - 1;
    EXPECT_EQ(blanks.size(), expected);
    for (ttre5pos* blank : blanks) EXPECT_EQ(blank->Kind, 1);
}

}  // namespace
}  // namespace kinreed
