/*
 * Checks the ancestor numbers that a tree build writes into the boxes, on a chain of fathers long
 * enough to outrun the largest number. The fixture stores the chain, a test builds one kind of
 * tree from a person in it, and the numbers are read through the persons' boxes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tree_fixture.h"
#include "trees/createnode.h"

namespace kinreed {
namespace {

using test::NewFamily;

// A male line of 60 ancestors above the root: the parents of line[k - 1] are line[k]
// and wives[k - 1].
class TreeAncestorNumberTest : public test::TreeFixture {
protected:
    static constexpr int kGenerationsAbove = 60;

    TreeAncestorNumberTest() {
        line.push_back(&Man("L0"));
        for (int k = 1; k <= kGenerationsAbove; ++k) {
            line.push_back(&Man("L" + std::to_string(k)));
            wives.push_back(&Woman("W" + std::to_string(k)));
            NewFamily(db, line[k], wives[k - 1], {line[k - 1]});
        }
    }

    std::vector<tperson*> line;
    std::vector<tperson*> wives;
};

TEST_F(TreeAncestorNumberTest, FathersDoubleAndMothersAddOneUntilTheNumberPasses2To55) {
    // The limit of 99 generations lies above the chain's 61, so the whole line and its 60 wives
    // get boxes: 121.
    Build(*line[0], 1, 99);
    ASSERT_EQ(tree.PersonCount, 2 * kGenerationsAbove + 1);
    EXPECT_EQ(line[0]->TreeNode->Number, 1);
    for (int k = 1; k <= kGenerationsAbove; ++k) {
        // 64 bits are needed because k runs to 60, too far for a shift of a 32-bit int.
        const int64_t father = int64_t{1} << k;
        // Numbers of 2^55 and more are unknown, and so are all numbers above an unknown one.
        const bool known = father <= kMaxAncestorNumber;
        EXPECT_EQ(line[k]->TreeNode->Number, known ? father : 0) << "generation " << k;
        EXPECT_EQ(wives[k - 1]->TreeNode->Number, known ? father + 1 : 0) << "generation " << k;
    }
}

TEST_F(TreeAncestorNumberTest, DescendantsCarryOne) {
    Build(*line[3], 2, 99);
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(line[k]->TreeNode->Number, 1) << "generation " << k;
}

TEST_F(TreeAncestorNumberTest, HourglassNumbersItsAncestorsFromTheRoot) {
    // With L1 as root, L2 and W2 are the parents 2 and 3, L3 is 2 * 2 = 4, and the son L0 carries
    // 1 as a descendant.
    Build(*line[1], 3, 5);
    EXPECT_EQ(line[1]->TreeNode->Number, 1);
    EXPECT_EQ(line[2]->TreeNode->Number, 2);
    EXPECT_EQ(wives[1]->TreeNode->Number, 3);
    EXPECT_EQ(line[3]->TreeNode->Number, 4);
    EXPECT_EQ(line[0]->TreeNode->Number, 1);
}

}  // namespace
}  // namespace kinreed
