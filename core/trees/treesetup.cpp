/*
 * Carries the tree choices between the profile and a choices record, and turns that record into
 * the parameters a tree starts from. Kind and title mode are brought into range on reading, and
 * small rules about the kind decide the output mode, the title and which options apply.
 * StartTreeParm brings these rules together and writes to the parameter record only after the
 * generations text has parsed, so a failure leaves the record untouched.
 */
#include "trees/treesetup.h"

#include <charconv>

#include "app/langtext.h"
#include "app/profile.h"
#include "data/personfields.h"
#include "trees/treepresets.h"

namespace kinreed {

namespace {

constexpr int kKindWord = 26, kDirectionWord = 20, kTitleModeWord = 24;
constexpr int kOwnTitleString = 3;
constexpr int kTreeIndex = 25, kTitleShown = 35, kBlankBoxes = 38, kAncestorNumberLines = 23, kSpreadEvenly = 39;
constexpr int kLastBoxContent = 24;
constexpr int32_t kAllRelatives = 4, kBloodRelatives = 7, kDescendantFan = 5, kAncestorFan = 6;
constexpr int32_t kForestGenerations = 90;
constexpr int kOtherKindTitle = 1;

// The whole text must be one number that fits 32 bits: "", " 12", "+5" and "12a" all fail, while
// "-3" passes. For "12a" `value` is already 12 when false comes back, so callers must not use it
// then.
bool ParseInt(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end && !text.empty();
}

int KindTitleText(int32_t kind) {
    switch (kind) {
        case 1: return 64;
        case 2: case 22: return 65;
        case 3: return 66;
        case 4: case 7: return 70;
        case 5: return 77;
        case 6: return 78;
        default: return kOtherKindTitle;
    }
}

}  // namespace

TreeSetupChoices ReadTreeSetup(const tprofile& profile) {
    TreeSetupChoices choices;
    // The profile stores the kind less one, so word 0 is kind 1. Anything outside 1 to 7 becomes
    // kind 1, which means that kind 22 never comes from here.
    const int32_t kind = profile.SettingWord(kKindWord) + 1;
    choices.kind = kind >= 1 && kind <= 7 ? kind : 1;
    choices.direction = ProfileTreeDirection(profile);
    const int32_t mode = profile.SettingWord(kTitleModeWord);
    choices.titleMode = mode >= kNoTreeTitle && mode <= kOwnTreeTitle ? mode : kNoTreeTitle;
    choices.ownTitle = profile.ProfileString(kOwnTitleString);
    const uint8_t* bytes = profile.TreeSettings();
    // Any nonzero byte counts as on, so the choices hold just 0 or 1.
    for (size_t i = 0; i < choices.options.size(); ++i) choices.options[i] = bytes[i] != 0;
    return choices;
}

// Stores the kind less one again, to match ReadTreeSetup. The generations, output and first page
// choices are not written.
void WriteTreeSetup(const TreeSetupChoices& choices, tprofile& profile) {
    profile.SetSettingWord(kKindWord, static_cast<int16_t>(choices.kind - 1));
    profile.SetSettingWord(kDirectionWord, static_cast<int16_t>(choices.direction));
    profile.SetSettingWord(kTitleModeWord, static_cast<int16_t>(choices.titleMode));
    profile.SetProfileString(kOwnTitleString, choices.ownTitle);
    uint8_t* bytes = profile.TreeSettings();
    for (size_t i = 0; i < choices.options.size(); ++i) bytes[i] = choices.options[i];
}

bool IsFanKind(int32_t kind) { return kind == kDescendantFan || kind == kAncestorFan; }

// A fan kind fixes its own mode and ignores the chosen output. For other kinds the enum's number
// is the mode itself, so its values must stay equal to those of `OutputMode`.
int32_t OutputModeOf(int32_t kind, TreeOutput output) {
    if (kind == kDescendantFan) return 30;
    if (kind == kAncestorFan) return 40;
    return static_cast<int32_t>(output);
}

bool OptionOffered(int32_t kind, int byte) {
    switch (byte) {
        case kBlankBoxes: return kind == 1 || kind == 3;
        case kAncestorNumberLines: return kind == 1 || kind == kAncestorFan;
        case kSpreadEvenly: return !IsFanKind(kind);
        default: return true;
    }
}

bool GenerationsApply(int32_t kind) { return kind != kAllRelatives && kind != kBloodRelatives; }

std::string FixedTreeTitle(int32_t kind, const tperson* root) {
    if (!root) return {};
    return LangText(KindTitleText(kind)) + FullName(*root);
}

std::string TreeTitle(const TreeSetupChoices& choices, const tperson* root) {
    switch (choices.titleMode) {
        case kFixedTreeTitle: return FixedTreeTitle(choices.kind, root);
        case kOwnTreeTitle: return choices.ownTitle;
        default: return {};
    }
}

// The first page "5" gives offset 4; text that is not a number gives 0, as page 1 does.
int32_t PageOffsetOf(const std::string& firstPage) {
    int32_t page = 0;
    return ParseInt(firstPage, page) ? page - 1 : 0;
}

bool ParseGenerations(const std::string& text, int32_t& generations) { return ParseInt(text, generations); }

bool StartTreeParm(const TreeSetupChoices& choices, const tperson* root, ttre2parm& parm) {
    int32_t generations = 0;
    if (!ParseGenerations(choices.generations, generations)) return false;
    // Kinds 4 and 7 replace the number with a fixed one, but their text has still had to parse.
    if (!GenerationsApply(choices.kind)) generations = kForestGenerations;
    const int32_t outputMode = OutputModeOf(choices.kind, choices.output);
    parm.Kind = choices.kind;
    parm.Generations = generations;
    parm.OutputMode = outputMode;
    parm.Direction = choices.direction;
    parm.PageReferences = false;
    parm.PageOffset = PageOffsetOf(choices.firstPage);
    parm.Title = TreeTitle(choices, root);
    parm.Options = choices.options;
    // Set after the options are copied, so the title mode overrides the stored title byte.
    parm.Options[kTitleShown] = choices.titleMode != kNoTreeTitle;
    // Options that the kind does not offer are cleared, whatever was stored. In this range only
    // the ancestor number byte can be refused; the two other such bytes lie beyond it and get the
    // next loop.
    for (int byte = 1; byte <= kLastBoxContent; ++byte)
        if (!OptionOffered(choices.kind, byte)) parm.Options[static_cast<size_t>(byte)] = 0;
    for (int byte : {kBlankBoxes, kSpreadEvenly})
        if (!OptionOffered(choices.kind, byte)) parm.Options[static_cast<size_t>(byte)] = 0;
    // This option survives only in poster mode, which a fan kind never has.
    if (outputMode != 20) parm.Options[kTreeIndex] = 0;
    return true;
}

}  // namespace kinreed
