#pragma once
// The rules by which the settings editor stores what the user chose.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/profile.h"

namespace kinreed {

constexpr int kToolbarSlots = 41;
constexpr int kEditedFieldSymbols = 15;

// A typed field symbol as stored: its first 5 characters without blanks at either end,
// then one blank, at most 5 characters in all. " * " is stored as "* ".
std::string StoredFieldSymbol(const std::string& typed);

// The buttons of the toolbar in slot order (slot Tags of an existing button only) and the
// existing buttons that are in no slot, in the toolbar's own order.
struct ToolbarChoice {
    std::vector<int32_t> used;
    std::vector<int32_t> available;
};
ToolbarChoice SplitToolbarButtons(const tprofile& profile, const std::array<int32_t, kToolbarSlots>& existing);
// Every slot emptied, then filled with `used` in order (as many as there are slots).
void StoreToolbarButtons(tprofile& profile, const std::vector<int32_t>& used);

}  // namespace kinreed
