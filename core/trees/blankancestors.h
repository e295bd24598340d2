#pragma once
// Blank boxes for unknown ancestors (option byte 38): every ancestor box lacking
// a father or mother gets a blank one, down to the oldest generation that has a
// real ancestor but never more than nine generations above the root.
namespace kinreed {

class TreeGrowth;
class TreeState;
struct ttre5pos;

void AddBlankAncestors(TreeGrowth& growth, TreeState& tree, ttre5pos& root);

}  // namespace kinreed
