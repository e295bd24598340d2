#pragma once
// The nearest common ancestors of two persons: every ancestor of the first is marked with
// the child it was reached from, then the ancestors of the second are walked until they
// meet a marked one. The marks stay on the persons, so that the two lines of descent can
// be read off and the tree of the two lines (kind 22) can follow them.
#include <string>
#include <vector>

namespace kinreed {

class Database;
class tperson;

// Clears every person's two links first. An ancestor reached again on the same side is not
// walked twice, so that shared ancestry and damaged data (a person among its own ancestors)
// cannot make the walk run away. A person that B reaches along several paths is listed once
// for each of them.
std::vector<tperson*> FindCommonAncestors(Database& db, tperson& a, tperson& b);

// The ancestor, then each person along the side's links (0 for the first person, 1 for the
// second) down to where the walk started.
std::vector<tperson*> LineOfDescent(tperson& ancestor, int side);

// The persons below the ancestor on both lines, each marked with its side in the working
// field the common-ancestor report reads.
std::vector<tperson*> BothLinesBelow(tperson& ancestor);

}  // namespace kinreed
