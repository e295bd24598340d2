#pragma once
// Ordinal numbering: each node learns the 1-based place of its tree parent among
// the nodes of the parent's generation, counted in walk order over all roots.
namespace kinreed {

class TreeState;
struct ttre5pos;

// Numbers `root` and its subtree; roots get 0 and siblings share their parent's ordinal.
void NumberInGeneration(TreeState& tree, ttre5pos& root);

}  // namespace kinreed
