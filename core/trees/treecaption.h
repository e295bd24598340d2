#pragma once
// The caption of a tree window: the title and the number of boxes.
#include <cstdint>
#include <string>

namespace kinreed {

// Title + "   (" + count + language text 69 + ")".
std::string TreeCaption(const std::string& title, int32_t personCount);

}  // namespace kinreed
