/*
 * Builds the whole tree for a root person and prepares it for layout. BuildTree clears the earlier
 * tree and its marks, grows the nodes, adds blank ancestors if wanted, renumbers the generations
 * from 1 and lists the members of each. For two of the kinds that first tree only serves to
 * collect persons, who are then placed again as a forest. Numbering within generations comes last,
 * over the final roots.
 */
#include "trees/buildtree.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/database.h"
#include "trees/blankancestors.h"
#include "trees/createnode.h"
#include "trees/generationordinals.h"
#include "trees/treestate.h"
#include "trees/treewalk.h"

namespace kinreed {

namespace {

constexpr int32_t kAllRelativesKind = 4;
constexpr int32_t kBloodRelativesKind = 7;
constexpr int32_t kForestTreeKind = 9;

void ClearPersonMarks(TreeState& tree, Database& db) {
    auto clear = [](tperson& person) {
        person.InTree = false;
        person.Visited = false;
        person.TreeNode = nullptr;
    };
    for (const auto& person : db.Persons)
        if (person) clear(*person);
    // The blank person belongs to the tree state and not to the database's list, so the loop does
    // not reach it.
    clear(tree.BlankPerson);
}

void StartTree(TreeState& tree, Database& db) {
    tree.FreeTree();
    tree.Source = &db;
    tree.Counters.Reset();
    ClearPersonMarks(tree, db);
    tree.MinGeneration = 1;
    tree.MaxGeneration = 1;
    tree.PersonCount = 0;
}

// The oldest generation becomes 1; every person of the tree is marked visited.
void ShiftGenerations(TreeState& tree, ttre5pos& root) {
    // With the oldest generation at -2 the shift is 3: that generation becomes 1 and the root
    // moves from 1 to 4.
    const int32_t shift = 1 - tree.MinGeneration;
    WalkTree(root, [&](ttre5pos& node) {
        node.Generation += shift;
        node.Person->Visited = true;
    });
    tree.MinGeneration += shift;
    tree.MaxGeneration += shift;
}

// Fresh generation records 1..count, each listing its nodes in walk order over all roots.
void FillMemberLists(TreeState& tree, int32_t count) {
    tree.Generations.Reset(count);
    for (const auto& root : tree.Roots)
        WalkTree(*root, [&](ttre5pos& node) { ++tree.Generations.At(node.Generation).Count; });
    // The first walk only counts, so each list can be reserved at its full size before the second
    // walk fills it.
    for (tgeneration& generation : tree.Generations) generation.Members.reserve(static_cast<size_t>(generation.Count));
    tree.PersonCount = 0;
    for (const auto& root : tree.Roots) {
        WalkTree(*root, [&](ttre5pos& node) {
            tgeneration& generation = tree.Generations.At(node.Generation);
            generation.Members.push_back({node.Person, &node});
            node.Person->IndexInGeneration = generation.FillIndex++;
            // Counts nodes, so a person who stands in the tree twice adds 2.
            ++tree.PersonCount;
        });
    }
}

// All relatives and blood relatives are shown as descendant trees: in generation and
// member order, every person not yet placed roots a tree of its own descendants.
void RebuildAsForest(TreeState& tree, Database& db, int32_t generations) {
    // The persons are copied out with their generations before FreeTree, because the member lists
    // refer to nodes of the tree about to be freed.
    std::vector<std::pair<int32_t, tperson*>> persons;
    for (int32_t g = 1; g <= tree.Generations.Count(); ++g)
        for (const TreeMember& member : tree.Generations.At(g).Members) persons.emplace_back(g, member.Person);
    const int32_t firstCount = tree.Generations.Count();

    tree.FreeTree();
    for (const auto& person : db.Persons)
        if (person) person->InTree = false;
    tree.MinGeneration = 1;
    tree.MaxGeneration = 1;
    TreeGrowth growth(db, tree);
    // InTree is tested anew at each step, since growing one root also places its descendants, who
    // then need no tree of their own.
    for (const auto& [generation, person] : persons)
        if (!person->InTree)
            tree.Roots.Append(growth.CreateNode({0, generation, generations, kForestTreeKind, person, 1}, nullptr));
    // The table keeps at least as many generations as the first tree had, even if the forest
    // reaches fewer.
    FillMemberLists(tree, std::max(firstCount, tree.MaxGeneration));
}

}  // namespace

void BuildTree(TreeState& tree, Database& db, tperson& root, int32_t kind, int32_t generations) {
    try {
        StartTree(tree, db);
        TreeGrowth growth(db, tree);
        ttre5pos& top = tree.Roots.Append(growth.CreateNode({0, 1, generations, kind, &root, 1}, nullptr));
        // Must come before the shift: the limit on blank generations is counted with the root
        // still at 1, and the new nodes have to be renumbered with the rest.
        if (tree.Parm.Option(kBlankAncestors)) AddBlankAncestors(growth, tree, top);
        ShiftGenerations(tree, top);
        FillMemberLists(tree, tree.MaxGeneration);
        if (kind == kAllRelativesKind || kind == kBloodRelativesKind) RebuildAsForest(tree, db, generations);
        for (const auto& forestRoot : tree.Roots) NumberInGeneration(tree, *forestRoot);
    } catch (...) {
        // A failure leaves an empty, reset tree instead of a half-built one, and the caller still
        // gets the exception.
        StartTree(tree, db);
        throw;
    }
}

}  // namespace kinreed
