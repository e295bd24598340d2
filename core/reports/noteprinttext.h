#pragma once
// A note's rich text made ready for a report: it is printed in the report font.
#include <string>
#include <string_view>

namespace kinreed {

inline constexpr size_t kMaxPrintedNoteBytes = 256000;

// Cut to 256000 bytes; from "\deflang" on, every "\fs" size becomes `halfPoints`, so a
// note written with the editor's default language takes the report's size while other
// rich text keeps its own; the first font table is removed, so every run falls back to
// the report's font face.
std::string PrintableNoteRtf(std::string_view rtf, int halfPoints);

}  // namespace kinreed
