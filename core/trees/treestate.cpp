/*
 * Guards a built tree against changes in its database: a box's person pointer is compared with the
 * record the database gives for the box's number. Intact applies that test to the member lists;
 * FreeTree applies it to the nodes reached from the roots, then empties both tables.
 */
#include "trees/treestate.h"

#include "data/database.h"
#include "trees/treewalk.h"

namespace kinreed {

tperson* TreeState::LivePerson(const ttre5pos& node) {
    // Number 0 has no database record, so such a box is live when it points at this state's own
    // BlankPerson.
    if (node.PersonNumber == 0) return node.Person == &BlankPerson ? &BlankPerson : nullptr;
    // The stored pointer is only compared, never followed, until the database confirms it.
    tperson* record = Source ? Source->Person(node.PersonNumber) : nullptr;
    return record == node.Person && record->ID() == node.PersonNumber ? record : nullptr;
}

bool TreeState::Intact() {
    for (const tgeneration& generation : Generations)
        for (const TreeMember& member : generation.Members)
            if (!LivePerson(*member.Node)) return false;
    return true;
}

void TreeState::FreeTree() {
    for (const auto& root : Roots)
        WalkTree(*root, [this](ttre5pos& node) {
            // A person shown in several boxes may already refer to another node; that reference
            // must stay.
            if (tperson* person = LivePerson(node); person && person->TreeNode == &node) person->TreeNode = nullptr;
        });
    Roots.Clear();
    Generations.Clear();
}

TreeState& CurrentTree() {
    static TreeState tree;
    return tree;
}

}  // namespace kinreed
