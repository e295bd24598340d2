/*
 * Breaks text into lines by measuring it on the canvas, so the result depends on the font set
 * there. WrapText cuts the text into paragraphs, and WrapParagraph fills lines word by word,
 * appending them to one shared list.
 */
#include "app/wraptext.h"

#include "app/canvas.h"

namespace kinreed {

namespace {

// The longest start of `word` that fits, at least one character.
size_t FittingPrefix(const Canvas& canvas, std::string_view word, int width) {
    // The first character is taken unmeasured, so the caller's loop shortens the word on each pass
    // even when the width is tiny.
    size_t n = 1;
    while (n < word.size() && canvas.TextWidth(word.substr(0, n + 1)) <= width) ++n;
    return n;
}

void WrapParagraph(const Canvas& canvas, std::string_view paragraph, int width, std::vector<std::string>& lines) {
    std::string line;
    size_t pos = 0;
    while (pos < paragraph.size()) {
        const size_t blank = paragraph.find(' ', pos);
        std::string_view word = paragraph.substr(pos, blank == std::string_view::npos ? std::string_view::npos : blank - pos);
        pos = blank == std::string_view::npos ? paragraph.size() : blank + 1;
        const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (canvas.TextWidth(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        while (!word.empty() && canvas.TextWidth(word) > width) {
            const size_t n = FittingPrefix(canvas, word, width);
            lines.emplace_back(word.substr(0, n));
            word.remove_prefix(n);
        }
        // The tail of a broken word starts the next line, and later words may still join it.
        line = std::string(word);
    }
    // Pushed even when empty, which gives an empty paragraph its line.
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> WrapText(const Canvas& canvas, std::string_view text, int width) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find_first_of("\r\n", start);
        WrapParagraph(canvas, text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                      width, lines);
        if (end == std::string_view::npos) break;
        // CR LF is skipped as one ending; otherwise it would add an empty line.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace kinreed
