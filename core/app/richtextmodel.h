#pragma once
// The styled text of a note as the note editor knows it: paragraphs of runs.
// Rich text is read into this model and written from it, so the window layer
// never handles rich text syntax itself.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kinreed {

struct RgbColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const RgbColour&) const = default;
};

struct CharacterAttributes {
    std::string fontName{};    // empty when the text names no font
    int sizeHalfPoints = 24;   // rich text's own default, 12 point
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<RgbColour> colour{};  // none: the window's text colour
    bool operator==(const CharacterAttributes&) const = default;
};

// Text is Windows-1252; a tab is '\t' and a line break inside a paragraph is
// kLineBreak, as the rich-edit control keeps them.
inline constexpr char kLineBreak = '\v';

struct TextRun {
    std::string text{};
    CharacterAttributes attributes{};
    bool operator==(const TextRun&) const = default;
};

enum class ParagraphAlignment { Left, Centre, Right, Justify };

// Indents and tab stops are in twips (1/1440 inch); the first-line indent is
// relative to the left indent and negative for a hanging first line.
struct ParagraphFormat {
    ParagraphAlignment alignment = ParagraphAlignment::Left;
    int firstLineIndent = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    bool bullet = false;
    std::vector<int> tabStops{};
    bool operator==(const ParagraphFormat&) const = default;
};

struct Paragraph {
    ParagraphFormat format{};
    std::vector<TextRun> runs{};  // adjacent runs differ in their attributes
    bool operator==(const Paragraph&) const = default;
};

struct RichTextDocument {
    std::vector<Paragraph> paragraphs{};
    bool operator==(const RichTextDocument&) const = default;
};

}  // namespace kinreed
