#pragma once
// The tree engine's state: the parameter record, the roots, the generations and
// the counters of the one tree that exists at a time. The program holds one;
// tests make their own.
#include <cstdint>

#include "data/person.h"
#include "trees/generationcounters.h"
#include "trees/generationtable.h"
#include "trees/nodetable.h"
#include "trees/treelayoutvalues.h"
#include "trees/treeparm.h"

namespace kinreed {

class Database;

class TreeState {
public:
    ttre2parm Parm;
    NodeTable Roots;
    GenerationTable Generations;
    GenerationCounters Counters;
    // Generation range of the nodes made so far; building shifts it to start at 1.
    int32_t MinGeneration = 1;
    int32_t MaxGeneration = 1;
    int32_t PersonCount = 0;  // boxes in the tree, blank ones included
    tperson BlankPerson;      // shown in the boxes of unknown ancestors
    TreeLayoutValues Layout;  // set by the layout, read by drawing
    // The database the boxes' persons belong to; set by BuildTree. It must outlive the tree.
    Database* Source = nullptr;

    // The person a box shows while that record is still in the database; none once the
    // database has freed or replaced it (a deleted person, another database opened).
    // Never reads the box's own person reference before it is known to be live.
    tperson* LivePerson(const ttre5pos& node);
    // Whether every box still shows a live record with its number: false after a change
    // of the database that removed a person of the tree. Such a tree must be built
    // again before it is drawn, measured or searched.
    bool Intact();

    // Frees every node, member list and generation record; live persons lose their node
    // reference. Persons the database has freed meanwhile are not touched.
    void FreeTree();
};

// The program's tree.
TreeState& CurrentTree();

}  // namespace kinreed
