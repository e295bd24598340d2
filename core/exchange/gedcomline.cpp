#include "exchange/gedcomline.h"

#include <algorithm>

namespace kinreed {

namespace {

void SkipBlanks(std::string_view text, size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

// The identifier of an "@" at `pos`, which moves past the closing "@"; the form tells what went wrong.
GedcomLine::Form TakeIdentifier(std::string_view text, size_t& pos, std::string_view& identifier) {
    const size_t close = text.find('@', pos + 1);
    if (close == std::string_view::npos) return GedcomLine::Form::UnclosedAt;
    identifier = text.substr(pos + 1, close - pos - 1);
    pos = close + 1;
    return identifier.size() > kMaxIdentifierLength ? GedcomLine::Form::LongIdentifier : GedcomLine::Form::Sound;
}

}  // namespace

GedcomLine ParseGedcomLine(std::string_view text) {
    GedcomLine line;
    size_t pos = 0;
    SkipBlanks(text, pos);
    if (pos == text.size() || text[pos] < '0' || text[pos] > '9') return line;
    line.level = text[pos++] - '0';
    SkipBlanks(text, pos);
    line.form = GedcomLine::Form::Sound;
    if (pos < text.size() && text[pos] == '@') {
        line.form = TakeIdentifier(text, pos, line.identifier);
        if (!line.Sound()) return line;
        SkipBlanks(text, pos);
    }
    const size_t tagEnd = std::min(text.find(' ', pos), text.size());
    line.tagText = text.substr(pos, tagEnd - pos);
    line.tag = TagOf(line.tagText);
    pos = tagEnd;
    if (IsContinuation(line.tag)) {
        // A piece of a longer text: only the blank after the tag separates, the others are text
        // (a long line may be cut right before a blank, and a line may start indented).
        line.value = text.substr(std::min(pos + 1, text.size()));
        return line;
    }
    SkipBlanks(text, pos);
    if (pos < text.size() && text[pos] == '@') {
        line.hasPointer = true;
        line.form = TakeIdentifier(text, pos, line.pointer);
        if (!line.Sound()) return line;
        SkipBlanks(text, pos);
    }
    line.value = text.substr(pos);
    return line;
}

}  // namespace kinreed
