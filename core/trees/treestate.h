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

    // Frees every node, member list and generation record; persons lose their node reference.
    void FreeTree();
};

// The program's tree.
TreeState& CurrentTree();

}  // namespace kinreed
