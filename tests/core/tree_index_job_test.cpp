// The job of the tree index after a poster: every person of the tree once, by name, stamped
// with the sheet its box is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/listparm.h"
#include "reports/treeindex.h"
#include "tree_fixture.h"

namespace kinreed {
namespace {

class TreeIndexJobTest : public test::TreeFixture {};

TEST_F(TreeIndexJobTest, EveryPersonOnceByNameWithTheSheetOfItsBox) {
    tperson& child = Man("Ole");
    tperson& father = Man("Karl");
    tperson& mother = Woman("Anna");
    test::NewFamily(db, &father, &mother, {&child});
    Build(child, 1, 3);
    tree.Parm.PageOffset = 10;
    for (const tgeneration& generation : tree.Generations)
        for (const TreeMember& member : generation.Members) member.Node->Page = member.Node->Generation + 1;
    tlistparm job;
    FillTreeIndexJob(tree, db, child.ID(), job);
    std::vector<const tperson*> listed;
    for (const JobItem& item : job.Items) listed.push_back(item.Person);
    EXPECT_EQ(listed, (std::vector<const tperson*>{&mother, &father, &child}));
    EXPECT_EQ(job.StartPerson, &child);
    EXPECT_EQ(child.PageStamp, 10 + BoxesOf(child).front()->Generation + 1);
    EXPECT_EQ(father.PageStamp, 10 + BoxesOf(father).front()->Generation + 1);
}

}  // namespace
}  // namespace kinreed
