#pragma once
// The choices of the tree settings form and what they become: the profile's tree
// settings, the options a tree kind allows, the title and the tree parameter record of
// the tree being started.
#include <array>
#include <cstdint>
#include <string>

#include "trees/treeparm.h"

namespace kinreed {

class tprofile;
class tperson;

// The screen, paper and poster choices of the output radio buttons.
enum class TreeOutput { Screen = 0, Sheets = 10, Poster = 20 };

enum TreeTitleMode : int32_t { kNoTreeTitle = 0, kFixedTreeTitle = 1, kOwnTreeTitle = 2 };

struct TreeSetupChoices {
    int32_t kind = 1;  // 1..7
    TreeOutput output = TreeOutput::Screen;
    int32_t direction = 3;
    int32_t titleMode = kNoTreeTitle;
    std::string ownTitle;
    // Option bytes 0..40 as ticked; the profile keeps them even where a kind disables them.
    std::array<uint8_t, ttre2parm::kOptionCount> options{};
    std::string generations = "99";
    std::string firstPage = "1";
};

// Reads kind, direction, title mode, own title and the 41 option bytes from the profile.
TreeSetupChoices ReadTreeSetup(const tprofile& profile);
// Stores what ReadTreeSetup reads.
void WriteTreeSetup(const TreeSetupChoices& choices, tprofile& profile);

// Output mode 0, 10 or 20 by the output choice; the fan kinds force 30 and 40.
int32_t OutputModeOf(int32_t kind, TreeOutput output);
// Whether the fan kinds' paper-only rule disables the screen and poster choices.
bool IsFanKind(int32_t kind);
// Whether the option byte (1..24, 38, 39) is offered for the kind: blank boxes only for
// ancestors and hourglass, ancestor numbers only for ancestors and the ancestor fan,
// even spreading not for fans.
bool OptionOffered(int32_t kind, int byte);
// Whether the generations field applies (not for all relatives and blood relatives).
bool GenerationsApply(int32_t kind);

// The kind's title text followed by the root's full name; empty without a root.
std::string FixedTreeTitle(int32_t kind, const tperson* root);
// Empty, the fixed title or the own title, by the title mode.
std::string TreeTitle(const TreeSetupChoices& choices, const tperson* root);
// The first page number less one; a text that is not a number counts as page 1.
int32_t PageOffsetOf(const std::string& firstPage);

// The generations text as a number; false when it is none (the start button then does nothing).
bool ParseGenerations(const std::string& text, int32_t& generations);

// The tree parameter record of a tree started with these choices: kind, generations (90 for
// all relatives and blood relatives), options with those the kind does not offer cleared and
// the index option only for a poster, output mode, title, page offset, direction.
// False when the generations text is not a number.
bool StartTreeParm(const TreeSetupChoices& choices, const tperson* root, ttre2parm& parm);

}  // namespace kinreed
