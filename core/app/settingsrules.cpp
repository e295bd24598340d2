/*
 * Converts between what the settings editor shows and what the profile stores, for field symbols
 * and toolbar slots. A slot value of 0 or less counts as empty when the toolbar is split, which
 * matches the 0 written to unused slots.
 */
#include "app/settingsrules.h"

#include <algorithm>

namespace kinreed {

namespace {

constexpr size_t kSymbolLength = 5;

bool Contains(const std::vector<int32_t>& tags, int32_t tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

}  // namespace

std::string StoredFieldSymbol(const std::string& typed) {
    const std::string head = typed.substr(0, kSymbolLength);
    const size_t first = head.find_first_not_of(' ');
    const std::string trimmed = first == std::string::npos ? std::string() : head.substr(first, head.find_last_not_of(' ') - first + 1);
    // The blank is lost when five characters remain: "abcde" stays as it is, while "  abcdef" is
    // first cut to "  abc" and gives "abc ".
    return (trimmed + ' ').substr(0, kSymbolLength);
}

ToolbarChoice SplitToolbarButtons(const tprofile& profile, const std::array<int32_t, kToolbarSlots>& existing) {
    std::vector<int32_t> buttons;
    for (int32_t tag : existing)
        if (tag > 0) buttons.push_back(tag);
    ToolbarChoice choice;
    for (int slot = 0; slot < kToolbarSlots; ++slot) {
        const int32_t tag = profile.ButtonSlot(slot);
        // A tag held by several slots counts once, at its first slot.
        if (tag > 0 && Contains(buttons, tag) && !Contains(choice.used, tag)) choice.used.push_back(tag);
    }
    for (int32_t tag : buttons)
        if (!Contains(choice.used, tag)) choice.available.push_back(tag);
    return choice;
}

void StoreToolbarButtons(tprofile& profile, const std::vector<int32_t>& used) {
    for (int slot = 0; slot < kToolbarSlots; ++slot)
        profile.SetButtonSlot(slot, slot < static_cast<int>(used.size()) ? used[static_cast<size_t>(slot)] : 0);
}

}  // namespace kinreed
