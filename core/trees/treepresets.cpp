/*
 * Fills the parameter record for trees shown outside the tree settings, through one shared preset
 * that both entry points call with their own kind.
 */
#include "trees/treepresets.h"

#include "app/profile.h"
#include "trees/treeparm.h"

namespace kinreed {

namespace {

constexpr int kDirectionWord = 20;
constexpr int kAncestorNumbers = 23, kTitleLine = 35;
constexpr int32_t kHourglass = 3, kCommonAncestorLines = 22;
constexpr int32_t kAllGenerations = 99;

void PresetShownTree(ttre2parm& parm, const tprofile& profile, int32_t kind) {
    parm.Kind = kind;
    parm.Generations = kAllGenerations;
    parm.Direction = ProfileTreeDirection(profile);
    parm.OutputMode = 0;
    parm.PageReferences = false;
    // The fill overwrites all the option bytes, so the exceptions have to be cleared after it.
    parm.Options.fill(1);
    parm.Options[kAncestorNumbers] = 0;
    parm.Options[kBlankAncestors] = 0;
}

}  // namespace

int32_t ProfileTreeDirection(const tprofile& profile) {
    const int32_t direction = profile.SettingWord(kDirectionWord);
    return direction == 0 ? 3 : direction;
}

void PresetEditorTree(ttre2parm& parm, const tprofile& profile) { PresetShownTree(parm, profile, kHourglass); }

void PresetCommonAncestorTree(ttre2parm& parm, const tprofile& profile) {
    PresetShownTree(parm, profile, kCommonAncestorLines);
    // Has to follow the shared preset, whose fill would switch the title line on again.
    parm.Options[kTitleLine] = 0;
}

}  // namespace kinreed
