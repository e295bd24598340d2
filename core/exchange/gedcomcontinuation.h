#pragma once
// Long texts (notes, addresses, source texts) are written as one tag line and its
// continuation lines: a line end in the text starts a CONT line, a line too long
// for one GEDCOM line goes on in a CONC line.
#include <string_view>
#include <vector>

namespace kinreed {

struct GedcomTextPiece {
    std::string_view text;
    bool concatenated = false;  // written with CONC (the text goes on without a line end), else CONT
    bool operator==(const GedcomTextPiece&) const = default;
};

// The longest piece without a line end; cutting after a blank may add that blank.
inline constexpr size_t kGedcomPieceLength = 240;

// The pieces of `text`, the first one always present (empty for an empty text). A line
// ends at CR, CR LF or LF. A longer line is cut after 240 characters, or, with
// `cutAfterBlank`, after the last blank among its first 241 characters when there is one.
std::vector<GedcomTextPiece> SplitLongText(std::string_view text, bool cutAfterBlank);

// The lines of a text, cut at CR, CR LF or LF only; none for an empty text, and
// no empty line after a final line end.
std::vector<std::string_view> SplitAtLineEnds(std::string_view text);

}  // namespace kinreed
