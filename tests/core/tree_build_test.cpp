/*
 * Builds trees of several kinds from small families and checks which persons get a box, where the
 * boxes hang and what is left on the persons afterwards. The fixtures store the families, Build or
 * ShapeOf grows a tree from one person, and the tests then read the result from the tree's roots
 * and generations and from the persons' own TreeNode, IndexInGeneration and mark fields. Since a
 * build writes into the person records, further tests cover a second build, freeing the tree, and
 * persons deleted while it stands.
 */
#include "trees/buildtree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/personops.h"
#include "tree_fixture.h"
#include "trees/treeparm.h"

namespace kinreed {
namespace {

using test::NewFamily;

// Root with his parents F and M (only F's parents GF and GM are known), his sister Sis
// with her husband SisH and son Nephew, two marriages (W1: C1 and C2; W2: C3) and C1's
// son GC by C1W.
class FamilyTreeTest : public test::TreeFixture {
protected:
    // The expected shapes rely on the order here: children follow the order of their list, and
    // W1's family comes before W2's, which makes C1 and C2 children of marriage 1 and C3 a child
    // of marriage 2.
    FamilyTreeTest() {
        tperson& gf = Man("GF");
        tperson& gm = Woman("GM");
        tperson& f = Man("F");
        tperson& m = Woman("M");
        tperson& root = Man("Root");
        tperson& sis = Woman("Sis");
        tperson& sish = Man("SisH");
        tperson& nephew = Man("Nephew");
        tperson& w1 = Woman("W1");
        tperson& w2 = Woman("W2");
        tperson& c1 = Man("C1");
        tperson& c2 = Woman("C2");
        tperson& c3 = Man("C3");
        tperson& c1w = Woman("C1W");
        tperson& gc = Man("GC");
        NewFamily(db, &gf, &gm, {&f});
        NewFamily(db, &f, &m, {&root, &sis});
        NewFamily(db, &root, &w1, {&c1, &c2});
        NewFamily(db, &root, &w2, {&c3});
        NewFamily(db, &c1, &c1w, {&gc});
        NewFamily(db, &sish, &sis, {&nephew});
    }

    // Throws on an unknown name because gtest's fatal assertions need a function returning void.
    // The first match is returned, so first names have to be unique in the fixture.
    tperson& Named(const std::string& name) {
        for (const auto& person : db.Persons)
            if (person->FirstName() == name) return *person;
        throw std::invalid_argument("no person " + name);
    }
};

// The shape writes a box as its name, generation and box kind, with the boxes hanging from it in
// brackets; a bar parts the trees of a forest. The box kind can differ from the kind asked for:
// kinds 4 and 7 give boxes of kind 9.
struct ShapeCase {
    const char* root;
    int32_t kind;
    int32_t generations;
    const char* shape;
};

// gtest finds this function by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase; failures then show these values and not raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << "kind " << c.kind << " of " << c.root << ", " << c.generations;
}

class TreeShapeTest : public FamilyTreeTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(TreeShapeTest, GrowsTheKindsRelatives) {
    EXPECT_EQ(ShapeOf(Named(GetParam().root), GetParam().kind, GetParam().generations), GetParam().shape);
}

TEST_P(TreeShapeTest, MembersListEveryNodeOnceInWalkOrder) {
    Build(Named(GetParam().root), GetParam().kind, GetParam().generations);
    std::vector<ttre5pos*> listed;
    // Generations are numbered from 1 while the Members vector starts at 0, hence the i + 1 for a
    // person's index below.
    for (int32_t g = 1; g <= tree.Generations.Count(); ++g) {
        const tgeneration& generation = tree.Generations.At(g);
        ASSERT_EQ(generation.Count, static_cast<int32_t>(generation.Members.size()));
        for (size_t i = 0; i < generation.Members.size(); ++i) {
            const TreeMember& member = generation.Members[i];
            EXPECT_EQ(member.Node->Generation, g);
            EXPECT_EQ(member.Node->Person, member.Person);
            // The family has no pedigree collapse, so every person has one box.
            EXPECT_EQ(member.Person->IndexInGeneration, static_cast<int32_t>(i + 1));
            listed.push_back(member.Node);
        }
    }
    std::vector<ttre5pos*> walked = Nodes();
    EXPECT_EQ(tree.PersonCount, static_cast<int32_t>(walked.size()));
    // Sorted by address, the two lists can be compared whatever their order: a box left out or
    // listed twice makes them differ.
    std::sort(listed.begin(), listed.end());
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(listed, walked);
}

TEST_P(TreeShapeTest, ParentOrdinalIsTheParentsPlaceInItsGeneration) {
    Build(Named(GetParam().root), GetParam().kind, GetParam().generations);
    for (ttre5pos* node : Nodes()) {
        // The top box of a tree has no parent and carries ordinal 0, which cannot be mistaken for
        // a place because places start at 1.
        if (!node->Parent) {
            EXPECT_EQ(node->ParentOrdinal, 0);
            continue;
        }
        const auto& members = tree.Generations.At(node->Parent->Generation).Members;
        const auto place = std::find_if(members.begin(), members.end(),
                                        [&](const TreeMember& member) { return member.Node == node->Parent; });
        ASSERT_NE(place, members.end());
        EXPECT_EQ(node->ParentOrdinal, place - members.begin() + 1) << test::TreeFixture::NameOf(*node->Person);
    }
}

// For Root and kind 1 the oldest known ancestors are two generations up, so GF and GM become 1, F
// and M 2 and Root 3; the hourglass goes on from there with 4 and 5 for the descendants. Kind 4
// adds spouses as trees of their own, such as W1 in Root's generation 3, while kind 7 from Root
// leaves W1, W2, SisH and C1W out.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TreeShapeTest,
    ::testing::Values(
        ShapeCase{"Root", 1, 5, "Root 3/1 [F 2/1 [GF 1/1 GM 1/1] M 2/1]"},
        ShapeCase{"GC", 1, 4, "GC 4/1 [C1 3/1 [Root 2/1 [F 1/1 M 1/1] W1 2/1] C1W 3/1]"},
        ShapeCase{"Root", 2, 5, "Root 1/2 [C1 2/2 [GC 3/2] C2 2/2 C3 2/2]"},
        ShapeCase{"Root", 3, 5, "Root 3/3 [F 2/1 [GF 1/1 GM 1/1] M 2/1 C1 4/2 [GC 5/2] C2 4/2 C3 4/2]"},
        ShapeCase{"Root", 4, 90,
                  "GF 1/9 [F 2/9 [Root 3/9 [C1 4/9 [GC 5/9] C2 4/9 C3 4/9] Sis 3/9 [Nephew 4/9]]]"
                  " | GM 1/9 | M 2/9 | W1 3/9 | W2 3/9 | SisH 3/9 | C1W 4/9"},
        ShapeCase{"Root", 5, 5, "Root 1/5 [C1 2/5 [GC 3/5] C2 2/5 C3 2/5]"},
        ShapeCase{"Root", 6, 5, "Root 1/6 [F 2/6 [GF 3/6 GM 3/6] M 2/6]"},
        ShapeCase{"Root", 7, 90,
                  "GF 1/9 [F 2/9 [Root 3/9 [C1 4/9 [GC 5/9] C2 4/9 C3 4/9] Sis 3/9 [Nephew 4/9]]] | GM 1/9 | M 2/9"},
        // From a grandchild the blood relatives take in the spouses who are its ancestors.
        ShapeCase{"GC", 7, 90,
                  "GF 1/9 [F 2/9 [Root 3/9 [C1 4/9 [GC 5/9] C2 4/9 C3 4/9] Sis 3/9 [Nephew 4/9]]]"
                  " | GM 1/9 | M 2/9 | W1 3/9 | C1W 4/9"},
        // The generations setting counts the root's own generation.
        ShapeCase{"Root", 1, 1, "Root 1/1"}, ShapeCase{"Root", 1, 2, "Root 2/1 [F 1/1 M 1/1]"},
        ShapeCase{"Root", 2, 1, "Root 1/2"}, ShapeCase{"Root", 2, 2, "Root 1/2 [C1 2/2 C2 2/2 C3 2/2]"},
        ShapeCase{"Root", 3, 1, "Root 1/3"},
        ShapeCase{"Root", 3, 2, "Root 2/3 [F 1/1 M 1/1 C1 3/2 C2 3/2 C3 3/2]"},
        ShapeCase{"Root", 6, 2, "Root 1/6 [F 2/6 M 2/6]"}));

TEST_F(FamilyTreeTest, ForestMembersFollowGenerationAndWalkOrder) {
    Build(Named("Root"), 4, 90);
    ASSERT_EQ(tree.Generations.Count(), 5);
    EXPECT_EQ(MemberNames(1), (std::vector<std::string>{"GF", "GM"}));
    EXPECT_EQ(MemberNames(2), (std::vector<std::string>{"F", "M"}));
    // The boxes of GF's tree come before those of the later trees, so the spouses stand behind
    // Root and Sis.
    EXPECT_EQ(MemberNames(3), (std::vector<std::string>{"Root", "Sis", "W1", "W2", "SisH"}));
    EXPECT_EQ(MemberNames(4), (std::vector<std::string>{"C1", "C2", "C3", "Nephew", "C1W"}));
    EXPECT_EQ(MemberNames(5), (std::vector<std::string>{"GC"}));
    EXPECT_EQ(Named("SisH").IndexInGeneration, 5);
    EXPECT_EQ(Named("Nephew").IndexInGeneration, 4);
    // Nephew's parent Sis is second in generation 3, after Root.
    EXPECT_EQ(Named("Nephew").TreeNode->ParentOrdinal, 2);
    EXPECT_EQ(Named("C3").TreeNode->ParentOrdinal, 1);
    // 2 + 2 + 5 + 5 + 1: the whole fixture is in the forest.
    EXPECT_EQ(tree.PersonCount, 15);
}

TEST_F(FamilyTreeTest, AncestorTreeShiftsTheOldestGenerationToOne) {
    Build(Named("Root"), 1, 5);
    // Three generations are known, so the limit of 5 adds no empty ones.
    EXPECT_EQ(tree.Generations.Count(), 3);
    EXPECT_EQ(Named("Root").TreeNode->Generation, 3);
    EXPECT_EQ(Named("GF").TreeNode->Generation, 1);
    EXPECT_EQ(MemberNames(1), (std::vector<std::string>{"GF", "GM"}));
    EXPECT_EQ(MemberNames(2), (std::vector<std::string>{"F", "M"}));
}

TEST_F(FamilyTreeTest, HourglassDescendantsStartAboveTheHighestGenerationReached) {
    Build(Named("Root"), 3, 5);
    EXPECT_EQ(tree.Parm.HourglassTop, 1);
    // Two generations of ancestors, Root's own and two of descendants.
    EXPECT_EQ(tree.Generations.Count(), 5);
}

TEST_F(FamilyTreeTest, OnlyPersonsOfTheTreeAreVisited) {
    Build(Named("Root"), 2, 5);
    for (const char* name : {"Root", "C1", "C2", "C3", "GC"}) EXPECT_TRUE(Named(name).Visited) << name;
    // W1 and C1W are mothers of persons in the tree, but a tree of kind 2 gives spouses no box.
    for (const char* name : {"F", "W1", "C1W", "Sis"}) {
        EXPECT_FALSE(Named(name).Visited) << name;
        EXPECT_FALSE(Named(name).InTree) << name;
    }
}

TEST_F(FamilyTreeTest, NewBuildForgetsThePreviousTree) {
    Build(Named("Root"), 2, 5);
    // C1 belongs to the first tree and not to the second, so a mark still found on C1 would be
    // left over from the first build.
    Build(Named("Root"), 1, 5);
    EXPECT_FALSE(Named("C1").InTree);
    EXPECT_FALSE(Named("C1").Visited);
    EXPECT_EQ(Named("C1").TreeNode, nullptr);
    EXPECT_EQ(Named("F").TreeNode->Person, &Named("F"));
}

TEST_F(FamilyTreeTest, FreeTreeLeavesNoNodeReferences) {
    Build(Named("Root"), 3, 5);
    tree.FreeTree();
    EXPECT_EQ(tree.Roots.Count(), 0);
    EXPECT_EQ(tree.Generations.Count(), 0);
    // Persons point at their boxes, so a pointer kept after FreeTree would lead to a box that is
    // gone.
    for (const auto& person : db.Persons) EXPECT_EQ(person->TreeNode, nullptr);
}

// A person deleted while the tree stands: the tree knows the box is stale, and freeing
// it touches only records the database still holds.
TEST_F(FamilyTreeTest, ADeletedPersonMakesTheTreeStaleAndIsNotWrittenWhenFreed) {
    Build(Named("Root"), 3, 5);
    EXPECT_TRUE(tree.Intact());
    tperson& c1 = Named("C1");
    // The box is fetched before the deletion because c1 must not be touched once DeletePerson has
    // run, while the tree still holds the box.
    const ttre5pos* box = c1.TreeNode;
    ASSERT_NE(box, nullptr);
    DeletePerson(db, c1, false);
    EXPECT_FALSE(tree.Intact());
    EXPECT_EQ(tree.LivePerson(*box), nullptr);
    EXPECT_EQ(tree.LivePerson(*Named("GC").TreeNode), &Named("GC"));
    tree.FreeTree();
    for (const auto& person : db.Persons) EXPECT_EQ(person->TreeNode, nullptr);
    Build(Named("Root"), 3, 5);
    EXPECT_TRUE(tree.Intact());
    EXPECT_EQ(Named("GC").TreeNode, nullptr);  // he descended through C1 only
}

TEST_F(FamilyTreeTest, ATreeOfAnotherDatabaseIsStale) {
    // F's parents are known and M's are not, so this option gives M blank parents and the tree
    // holds boxes whose person is not in the database.
    tree.Parm.Options[kBlankAncestors] = 1;
    Build(Named("Root"), 1, 5);
    EXPECT_TRUE(tree.Intact());  // blank boxes show the tree's own blank person
    db.FreeAll();
    EXPECT_FALSE(tree.Intact());
    // The persons are gone by now, so FreeTree has to clear its own lists without reaching for
    // their records.
    tree.FreeTree();
    EXPECT_EQ(tree.Roots.Count(), 0);
}

struct MarriageCase {
    bool showMarriages;
    int32_t firstMarriage;
    int32_t secondMarriage;
};

class TreeMarriageNumberTest : public FamilyTreeTest, public ::testing::WithParamInterface<MarriageCase> {};

// The first marriage's number also serves for GC and Root, since both are children of a first
// marriage. The option has to be set before Build for the boxes to carry the numbers.
TEST_P(TreeMarriageNumberTest, ChildrenKeepTheirParentsMarriageOnlyWhenMarriagesAreShown) {
    tree.Parm.Options[kShowMarriages] = GetParam().showMarriages;
    for (int32_t kind : {2, 4}) {
        Build(Named("Root"), kind, 90);
        EXPECT_EQ(Named("C1").TreeNode->Marriage, GetParam().firstMarriage) << "kind " << kind;
        EXPECT_EQ(Named("C3").TreeNode->Marriage, GetParam().secondMarriage) << "kind " << kind;
        EXPECT_EQ(Named("GC").TreeNode->Marriage, GetParam().firstMarriage) << "kind " << kind;
        // With kind 2 Root has no parent box and so carries 0; with kind 4 he hangs under F as a
        // child of F's first marriage.
        EXPECT_EQ(Named("Root").TreeNode->Marriage, kind == 2 ? 0 : GetParam().firstMarriage) << "kind " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Option22, TreeMarriageNumberTest,
                         ::testing::Values(MarriageCase{true, 1, 2}, MarriageCase{false, 0, 0}));

TEST_F(FamilyTreeTest, CommonAncestorTreeFollowsBothLinksOfEveryPerson) {
    // The links are set by hand and decide alone who is in the tree: none leads to GM or C2, so
    // they stay out. Sis has just the second link, which must be followed although the first is
    // null.
    Named("GF").CommonLinks = {&Named("F"), nullptr};
    Named("F").CommonLinks = {&Named("Root"), &Named("Sis")};
    Named("Root").CommonLinks = {&Named("C1"), nullptr};
    Named("Sis").CommonLinks = {nullptr, &Named("Nephew")};
    EXPECT_EQ(ShapeOf(Named("GF"), 22, 99), "GF 1/22 [F 2/22 [Root 3/22 [C1 4/22] Sis 3/22 [Nephew 4/22]]]");
}

// X and Y's son A and daughter B are the grandparents of Root: F (A's son by AW) married
// M (B's daughter by BH).
class TreeCousinMarriageTest : public test::TreeFixture {
protected:
    // The members are references to persons in the database. They are initialised in the order of
    // their declaration, which is therefore also the order in which the persons are created.
    TreeCousinMarriageTest()
        : x(Man("X")), y(Woman("Y")), a(Man("A")), b(Woman("B")), aw(Woman("AW")), bh(Man("BH")), f(Man("F")),
          m(Woman("M")), root(Man("Root")) {
        NewFamily(db, &x, &y, {&a, &b});
        NewFamily(db, &a, &aw, {&f});
        NewFamily(db, &bh, &b, {&m});
        NewFamily(db, &f, &m, {&root});
    }
    tperson &x, &y, &a, &b, &aw, &bh, &f, &m, &root;
};

TEST_F(TreeCousinMarriageTest, AncestorReachedTwiceHasTwoBoxesAndKeepsTheLast) {
    EXPECT_EQ(ShapeOf(root, 1, 10), "Root 4/1 [F 3/1 [A 2/1 [X 1/1 Y 1/1] AW 2/1] M 3/1 [BH 2/1 B 2/1 [X 1/1 Y 1/1]]]");
    const std::vector<ttre5pos*> boxes = BoxesOf(x);
    ASSERT_EQ(boxes.size(), 2u);
    // X is reached through A first and through B later, and the later box replaces the earlier one
    // in TreeNode.
    EXPECT_EQ(x.TreeNode, boxes[1]);
    EXPECT_EQ(x.TreeNode->Parent->Person, &b);
    // The person's place in its generation is that of its last box too.
    EXPECT_EQ(MemberNames(1), (std::vector<std::string>{"X", "Y", "X", "Y"}));
    EXPECT_EQ(x.IndexInGeneration, 3);
}

TEST_F(TreeCousinMarriageTest, DescendantReachedTwiceAppearsOnceUnderTheFirstParent) {
    // A's branch is walked before B's, so Root is already in the tree under F when M is reached,
    // and M stays without a child.
    EXPECT_EQ(ShapeOf(x, 2, 10), "X 1/2 [A 2/2 [F 3/2 [Root 4/2]] B 2/2 [M 3/2]]");
}

using SpouseOnlyTreeTest = test::TreeFixture;

TEST_F(SpouseOnlyTreeTest, AllRelativesAreTwoTreesInGenerationOne) {
    tperson& husband = Man("P");
    tperson& wife = Woman("S");
    NewFamily(db, &husband, &wife);
    // With no child to hang below the couple, the wife becomes a tree of her own beside her
    // husband, in his generation.
    EXPECT_EQ(ShapeOf(husband, 4, 90), "P 1/9 | S 1/9");
    EXPECT_EQ(tree.Roots.Count(), 2);
    ASSERT_EQ(tree.Generations.Count(), 1);
    EXPECT_EQ(MemberNames(1), (std::vector<std::string>{"P", "S"}));
}

}  // namespace
}  // namespace kinreed
