#pragma once
// The trees other windows show without the tree settings: the person editor's
// hourglass and the common ancestor's lines. Everything is switched on, so these
// trees are evenly spread with dates and places on one line.
#include <cstdint>

namespace kinreed {

class tprofile;
struct ttre2parm;

// The direction stored by the tree settings; 0 means 3.
int32_t ProfileTreeDirection(const tprofile& profile);

// Kind 3 of the person editor: generations 99, the profile's direction, page references
// off, every option except ancestor numbers and blank boxes. The title is kept.
void PresetEditorTree(ttre2parm& parm, const tprofile& profile);
// Kind 22 from a common ancestor: as the editor's, and without a title line.
void PresetCommonAncestorTree(ttre2parm& parm, const tprofile& profile);

}  // namespace kinreed
