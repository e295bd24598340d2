#pragma once
// The placeholders that every page of one export shares: the colours, the background,
// the font, the webmaster and home page links of the footer and today's date.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kinreed {

struct HtmlExportSettings;

// A stored colour (blue, green, red from the high byte down) as six hexadecimal digits red, green, blue.
std::string HtmlColourDigits(int32_t stored);

// The background picture's file in the web folder.
inline constexpr const char* kBackgroundFile = "back.jpg";

std::vector<std::pair<std::string, std::string>> HtmlSiteValues(const HtmlExportSettings& settings);

}  // namespace kinreed
