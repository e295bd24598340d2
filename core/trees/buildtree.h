#pragma once
// Building a tree when a tree window or tree print window opens: the nodes from the
// root person outward, generations shifted to start at 1, member lists, the forest
// of the all-relatives and blood-relatives kinds, and the parent ordinals.
#include <cstdint>

namespace kinreed {

class Database;
class TreeState;
class tperson;

// Kinds: 1 ancestors, 2 descendants, 3 hourglass, 4 all relatives, 5 descendant fan,
// 6 ancestor fan, 7 blood relatives, 22 common-ancestor lines; `generations` bounds
// the growth (the settings force 90 for kinds 4 and 7). The option bytes come from
// tree.Parm. Frees the previous tree first. A tree that would cross a limit throws
// TreeLimitError and leaves no tree and no person marked.
void BuildTree(TreeState& tree, Database& db, tperson& root, int32_t kind, int32_t generations);

}  // namespace kinreed
