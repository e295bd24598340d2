/*
 * Both splitters return views into the caller's text and copy nothing, so that text must outlive
 * the pieces. They move a position forward and step over each line end through AfterLineEnd.
 * SplitLongText also cuts long lines and marks the piece that follows such a cut.
 */
#include "exchange/gedcomcontinuation.h"

#include <algorithm>

namespace kinreed {

namespace {

// The position after the line end at `at` (CR LF counts as one line end).
size_t AfterLineEnd(std::string_view text, size_t at) {
    return at + (text.compare(at, 2, "\r\n") == 0 ? 2 : 1);
}

}  // namespace

std::vector<GedcomTextPiece> SplitLongText(std::string_view text, bool cutAfterBlank) {
    std::vector<GedcomTextPiece> pieces;
    bool concatenated = false;
    size_t pos = 0;
    do {
        const std::string_view rest = text.substr(pos);
        // A line end right after 240 characters still ends the piece, so look one further.
        const std::string_view window = rest.substr(0, kGedcomPieceLength + 1);
        const size_t lineEnd = window.find_first_of("\r\n");
        if (lineEnd != std::string_view::npos) {
            pieces.push_back({rest.substr(0, lineEnd), concatenated});
            pos += AfterLineEnd(rest, lineEnd);
            concatenated = false;
            continue;
        }
        if (rest.size() <= kGedcomPieceLength) {
            pieces.push_back({rest, concatenated});
            break;
        }
        size_t cut = kGedcomPieceLength;
        if (cutAfterBlank) {
            const size_t blank = window.rfind(' ');
            // The window has 241 characters, so a blank at index 240 gives a cut of 241 and stays
            // with this piece; a blank at index 0 still moves on by 1.
            if (blank != std::string_view::npos) cut = blank + 1;
        }
        pieces.push_back({rest.substr(0, cut), concatenated});
        pos += cut;
        concatenated = true;
    } while (pos < text.size());
    return pieces;
}

std::vector<std::string_view> SplitAtLineEnds(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        // Without a further line end `end` is the text's size; AfterLineEnd then gives size + 1,
        // which ends the loop.
        const size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        lines.push_back(text.substr(pos, end - pos));
        pos = AfterLineEnd(text, end);
    }
    return lines;
}

}  // namespace kinreed
