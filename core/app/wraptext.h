#pragma once
// Plain text broken into lines that fit a width on a canvas in its current font: at blanks
// where possible, inside a word too long for a line of its own.
#include <string>
#include <string_view>
#include <vector>

namespace kinreed {

class Canvas;

// Paragraphs end at CR LF, CR or LF; an empty paragraph gives an empty line.
std::vector<std::string> WrapText(const Canvas& canvas, std::string_view text, int width);

}  // namespace kinreed
