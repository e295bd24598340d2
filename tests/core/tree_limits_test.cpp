/*
 * Drives tree building up to its size limits and one step beyond, and checks that the tables
 * behind it refuse indexes outside their range. The fixture grows long lines of descent or
 * marriage chains, Build must accept the largest permitted size, and LimitHit must report the
 * expected TreeLimit for one more. After a refused build ExpectNothingLeft checks that no part of
 * a tree remains. The last test builds and frees a very deep tree on a thread with a small stack,
 * so that recursion per box would overflow it.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tree_fixture.h"
#include "trees/generationcounters.h"
#include "trees/generationtable.h"
#include "trees/nodetable.h"

namespace kinreed {
namespace {

using test::NewFamily;

// Both helpers return persons already linked in the database; the tests choose which of them
// becomes the root and so in which direction the tree grows.
class TreeLimitTest : public test::TreeFixture {
protected:
    // `n` persons, each the only child of the one before.
    std::vector<tperson*> LineOfDescent(int n) {
        std::vector<tperson*> line;
        for (int i = 0; i < n; ++i) {
            line.push_back(&Man("D" + std::to_string(i)));
            if (i > 0) NewFamily(db, line[i - 1], nullptr, {line[i]});
        }
        return line;
    }

    // `n` persons, each married to the one before: all relatives of the first share one generation.
    tperson& MarriageChain(int n) {
        // Even indexes are men and odd ones women, so neighbours can always marry. Everyone but
        // the two ends is in two families: W1 is the wife of both H0 and H2.
        std::vector<tperson*> chain;
        for (int i = 0; i < n; ++i) {
            chain.push_back(i % 2 == 0 ? &Man("H" + std::to_string(i)) : &Woman("W" + std::to_string(i)));
            if (i > 0) {
                tperson* husband = i % 2 == 0 ? chain[i] : chain[i - 1];
                tperson* wife = i % 2 == 0 ? chain[i - 1] : chain[i];
                NewFamily(db, husband, wife);
            }
        }
        return *chain.front();
    }
};

struct ChildrenCase {
    int thirdFamily;  // children of the third marriage, after two of 35
    bool fits;
};

class TreeChildLimitTest : public TreeLimitTest, public ::testing::WithParamInterface<ChildrenCase> {};

TEST_P(TreeChildLimitTest, ABoxHoldsAHundredChildren) {
    tperson& father = Man("Father");
    // The children are spread over three marriages because the limit is per box, not per family:
    // 35 + 35 + 30 = 100 fits, and 31 in the last one makes 101.
    for (int count : {35, 35, GetParam().thirdFamily}) {
        tfamily& family = NewFamily(db, &father, &Woman("Wife"));
        for (int k = 0; k < count; ++k) {
            tperson& child = Man("Child");
            // The link is written by hand in both directions, the child's slot in the family and
            // the parent family in the child; the family's count follows once its slots are
            // filled.
            family.Ints[kFirstChild + k] = child.ID();
            child.SetInt(kPersonParentFamily, family.ID());
        }
        family.Ints[kChildCount] = count;
    }
    if (GetParam().fits) {
        Build(father, 2, 5);
        EXPECT_EQ(father.TreeNode->ChildCount(), 70 + GetParam().thirdFamily);
    } else {
        EXPECT_EQ(LimitHit(father, 2, 5), TreeLimit::Children);
        ExpectNothingLeft();
    }
}

INSTANTIATE_TEST_SUITE_P(Children, TreeChildLimitTest, ::testing::Values(ChildrenCase{30, true}, ChildrenCase{31, false}));

struct GenerationsCase {
    int32_t kind;
    int persons;
    bool fits;
};

class TreeGenerationLimitTest : public TreeLimitTest, public ::testing::WithParamInterface<GenerationsCase> {};

TEST_P(TreeGenerationLimitTest, ATreeSpansTwoHundredGenerations) {
    const std::vector<tperson*> line = LineOfDescent(GetParam().persons);
    // Ancestors are grown from the youngest, descendants from the oldest.
    tperson& root = GetParam().kind == 1 ? *line.back() : *line.front();
    if (GetParam().fits) {
        // The request for 1000 generations is far above the limit, so the length of the line
        // decides the outcome and not the depth asked for.
        Build(root, GetParam().kind, 1000);
        EXPECT_EQ(tree.Generations.Count(), GetParam().persons);
        // The youngest person has the highest number for both kinds, though it is the root of the
        // ancestor tree and the last descendant in the other: generation 1 is the oldest.
        EXPECT_EQ(line.back()->TreeNode->Generation, GetParam().persons);
    } else {
        EXPECT_EQ(LimitHit(root, GetParam().kind, 1000), TreeLimit::Generations);
        ExpectNothingLeft();
    }
}

INSTANTIATE_TEST_SUITE_P(Generations, TreeGenerationLimitTest,
                         ::testing::Values(GenerationsCase{2, 200, true}, GenerationsCase{2, 201, false},
                                           GenerationsCase{1, 200, true}, GenerationsCase{1, 201, false},
                                           GenerationsCase{4, 201, false}));

struct ChainCase {
    int persons;
    bool fits;
    // Read only when `fits` is false; the fitting case leaves it value-initialised. A chain of
    // 16001 exceeds the root limit too, yet Members is expected, so that limit has to be met
    // first.
    TreeLimit limit;
};

class TreeForestLimitTest : public TreeLimitTest, public ::testing::WithParamInterface<ChainCase> {};

// Every person of a marriage chain roots a forest tree of its own, all in generation 1.
TEST_P(TreeForestLimitTest, RootsAndMembersPerGeneration) {
    tperson& first = MarriageChain(GetParam().persons);
    if (GetParam().fits) {
        Build(first, 4, 90);
        EXPECT_EQ(tree.Roots.Count(), GetParam().persons);
        EXPECT_EQ(tree.Generations.At(1).Count, GetParam().persons);
    } else {
        EXPECT_EQ(LimitHit(first, 4, 90), GetParam().limit);
        ExpectNothingLeft();
    }
}

INSTANTIATE_TEST_SUITE_P(Forest, TreeForestLimitTest,
                         ::testing::Values(ChainCase{9000, true, {}}, ChainCase{9001, false, TreeLimit::Roots},
                                           ChainCase{16001, false, TreeLimit::Members}));

// The accepted range is 0 to 65535: the first value above it and the first below it are refused,
// and the upper end is stored unchanged.
TEST_F(TreeLimitTest, KindMustFitSixteenBits) {
    tperson& root = Man("Root");
    EXPECT_EQ(LimitHit(root, 65536, 5), TreeLimit::Kind);
    EXPECT_EQ(LimitHit(root, -1, 5), TreeLimit::Kind);
    Build(root, 65535, 5);
    EXPECT_EQ(root.TreeNode->Kind, 65535);
}

TEST_F(TreeLimitTest, AbandonedBuildAlsoDropsThePreviousTree) {
    const std::vector<tperson*> line = LineOfDescent(201);
    // The first tree covers persons 150 to 200, who also belong to the line of the second build.
    // The assertion makes sure there is an old tree to drop before the failing build starts.
    Build(*line[150], 2, 1000);
    ASSERT_TRUE(line[200]->InTree);
    EXPECT_EQ(LimitHit(*line[0], 2, 1000), TreeLimit::Generations);
    ExpectNothingLeft();
}

TEST(TreeGenerationCountersTest, CountFromMinusToPlusTwoHundred) {
    GenerationCounters counters;
    ++counters.At(-200);
    counters.At(200) += 5;
    EXPECT_EQ(counters.At(-200), 1);
    EXPECT_EQ(counters.At(200), 5);
    EXPECT_EQ(counters.At(0), 0);
    // A try block instead of EXPECT_THROW, because the limit carried by the error is checked as
    // well; ADD_FAILURE reports the case where nothing is thrown.
    for (int32_t outside : {-201, 201}) {
        try {
            counters.At(outside);
            ADD_FAILURE() << "generation " << outside << " was counted";
        } catch (const TreeLimitError& error) {
            EXPECT_EQ(error.Limit(), TreeLimit::Counter);
        }
    }
    counters.Reset();
    EXPECT_EQ(counters.At(200), 0);
}

TEST(TreeGenerationTableTest, IndexesAreCheckedAgainstTheTable) {
    GenerationTable table;
    table.Reset(200);
    table.At(200).Count = 3;
    EXPECT_EQ(table.At(200).Count, 3);
    // An untouched entry starts with FillIndex 1, in line with the numbering from 1.
    EXPECT_EQ(table.At(1).FillIndex, 1);
    EXPECT_THROW(table.At(0), TreeLimitError);
    EXPECT_THROW(table.At(201), TreeLimitError);
    // The table refuses a size above 200 by itself, not only an index beyond its current size.
    EXPECT_THROW(table.Reset(201), TreeLimitError);
}

TEST(TreeNodeTableTest, EntriesAreNumberedFromOne) {
    NodeTable roots;
    EXPECT_THROW(roots.At(1), TreeLimitError);
    // Ownership passes to the table with the unique_ptr; the returned reference must be the very
    // object that At(1) finds.
    ttre5pos& first = roots.Append(std::make_unique<ttre5pos>());
    EXPECT_EQ(&roots.At(1), &first);
    EXPECT_THROW(roots.At(0), TreeLimitError);
    EXPECT_THROW(roots.At(2), TreeLimitError);
}

// Runs `work` on a thread whose stack has room for a few hundred call frames at most.
void RunOnSmallStack(std::function<void()>& work) {
    pthread_attr_t attributes;
    // A fatal assertion leaves only this helper, not the calling test. If the thread never starts,
    // the caller's result keeps its initial value and fails the check there.
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 128 * 1024), 0);
    pthread_t thread;
    // The lambda captures nothing, so it converts to the plain function pointer pthread_create
    // takes; the work travels through the void pointer instead.
    auto run = [](void* argument) -> void* {
        (*static_cast<std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    // The join keeps `work` and all it refers to alive while the thread runs, and makes its
    // results visible to the caller.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST_F(TreeLimitTest, ChainThousandsDeepNeedsNoDeepCallStack) {
    tperson& first = MarriageChain(9000);
    // Three outcomes can be told apart: 0 if the work never ran, -1 if a limit was hit, otherwise
    // the number of boxes. The error is caught inside the work because an exception leaving the
    // thread function would end the process.
    int32_t boxes = 0;
    std::function<void()> work = [&] {
        try {
            // The first tree is one chain 9000 boxes deep, built, walked and freed before the forest.
            Build(first, 4, 90);
            // The count is taken before FreeTree, which also has to manage on the small stack.
            boxes = tree.PersonCount;
            tree.FreeTree();
        } catch (const TreeLimitError&) {
            boxes = -1;
        }
    };
    RunOnSmallStack(work);
    EXPECT_EQ(boxes, 9000);
}

}  // namespace
}  // namespace kinreed
