/*
 * Turns a document model into one RTF string in two passes: the first collects the runs' fonts and
 * colours into tables, the second writes the header, those tables and the paragraphs. Character
 * formatting is written as changes against what was last written and carries over between
 * paragraphs, while paragraph formatting is restated each time. A pending-blank flag shared by the
 * word and text methods keeps control words apart from the text after them.
 */
#include "app/rtfwriter.h"

#include <algorithm>

namespace kinreed {

namespace {

// The character formatting in force in the written text; starts as the reader's defaults.
struct WrittenCharacter {
    // Font 0 is what \deff0 in the header selects, so a first run in that font gets no \f word.
    size_t font = 0;
    int sizeHalfPoints = CharacterAttributes{}.sizeHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    size_t colour = 0;  // 0 is the automatic colour
};

// Appends a value that is not yet in the table, so indexes follow first appearance and stay valid
// as the table grows.
template <typename T>
size_t IndexOf(std::vector<T>& table, const T& value) {
    auto it = std::find(table.begin(), table.end(), value);
    if (it != table.end()) return it - table.begin();
    table.push_back(value);
    return table.size() - 1;
}

class RtfWriter {
public:
    // One writer serves one call: the tables, the formatting in force and the output build up in
    // members, and the output is moved out at the end.
    std::string Write(const RichTextDocument& document) {
        // The tables come first in the text, so they are filled before anything is written.
        for (const Paragraph& paragraph : document.paragraphs) {
            for (const TextRun& run : paragraph.runs) {
                IndexOf(fonts_, run.attributes.fontName);
                if (run.attributes.colour) IndexOf(colours_, *run.attributes.colour);
            }
        }
        out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        for (size_t n = 0; n < fonts_.size(); ++n) {
            Word("{\\f", static_cast<int>(n));
            Word("\\fnil\\fcharset0");
            Text(fonts_[n]);
            out_ += ";}";
        }
        // The empty entry before the first semicolon is the automatic colour, so the collected
        // colours count from 1.
        out_ += "}\r\n{\\colortbl ;";
        for (const RgbColour& colour : colours_) {
            Word("\\red", colour.red);
            Word("\\green", colour.green);
            Word("\\blue", colour.blue);
            out_ += ';';
        }
        out_ += "}\r\n";
        for (const Paragraph& paragraph : document.paragraphs) WriteParagraph(paragraph);
        out_ += "}\r\n";
        return std::move(out_);
    }

private:
    void WriteParagraph(const Paragraph& paragraph) {
        const ParagraphFormat& format = paragraph.format;
        // \pard resets the paragraph properties, so left alignment and zero indents need no word.
        // It leaves character formatting alone, which is why current_ lives on across paragraphs.
        Word("\\pard");
        switch (format.alignment) {
            case ParagraphAlignment::Left: break;
            case ParagraphAlignment::Centre: Word("\\qc"); break;
            case ParagraphAlignment::Right: Word("\\qr"); break;
            case ParagraphAlignment::Justify: Word("\\qj"); break;
        }
        if (format.firstLineIndent != 0) Word("\\fi", format.firstLineIndent);
        if (format.leftIndent != 0) Word("\\li", format.leftIndent);
        if (format.rightIndent != 0) Word("\\ri", format.rightIndent);
        for (int stop : format.tabStops) Word("\\tx", stop);
        // The marker group serves readers that know no paragraph numbering.
        if (format.bullet) Word("{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'95}}");
        for (const TextRun& run : paragraph.runs) {
            WriteCharacterFormat(run.attributes);
            Text(run.text);
        }
        Word("\\par");
        out_ += "\r\n";
        delimiterDue_ = false;
    }

    // Both tables are already in the output here, so the lookups must find what Write collected;
    // an entry added now would be missing from the written table. The colour at index 0 becomes
    // \cf1.
    void WriteCharacterFormat(const CharacterAttributes& attributes) {
        WrittenCharacter wanted{
            .font = IndexOf(fonts_, attributes.fontName),
            .sizeHalfPoints = attributes.sizeHalfPoints,
            .bold = attributes.bold,
            .italic = attributes.italic,
            .underline = attributes.underline,
            .colour = attributes.colour ? IndexOf(colours_, *attributes.colour) + 1 : 0,
        };
        if (wanted.font != current_.font) Word("\\f", static_cast<int>(wanted.font));
        if (wanted.sizeHalfPoints != current_.sizeHalfPoints) Word("\\fs", wanted.sizeHalfPoints);
        if (wanted.bold != current_.bold) Word(wanted.bold ? "\\b" : "\\b0");
        if (wanted.italic != current_.italic) Word(wanted.italic ? "\\i" : "\\i0");
        if (wanted.underline != current_.underline) Word(wanted.underline ? "\\ul" : "\\ulnone");
        if (wanted.colour != current_.colour) Word("\\cf", static_cast<int>(wanted.colour));
        current_ = wanted;
    }

    // Control words; text after them needs a blank to end the last word.
    void Word(std::string_view words) {
        out_ += words;
        // A closing brace needs no delimiter, and a blank after it would show up as text.
        delimiterDue_ = words.back() != '}';
    }
    void Word(std::string_view word, int parameter) {
        out_ += word;
        out_ += std::to_string(parameter);
        delimiterDue_ = true;
    }

    void Text(std::string_view text) {
        static constexpr char kHex[] = "0123456789abcdef";
        // Without the blank, \b before "old" would read as \bold, and \fs20 before "5" as \fs205.
        if (delimiterDue_ && !text.empty()) out_ += ' ';
        delimiterDue_ = false;
        for (char c : text) {
            // Unsigned, so that the high half of a byte from 0x80 up is a valid index into kHex:
            // 0xE9 is written as \'e9.
            const auto byte = static_cast<unsigned char>(c);
            if (c == '\\' || c == '{' || c == '}') {
                out_ += '\\';
                out_ += c;
            } else if (c == '\t') {
                out_ += "\\tab ";
            } else if (c == kLineBreak) {
                out_ += "\\line ";
            } else if (byte < 0x20 || byte >= 0x80) {
                out_ += "\\'";
                out_ += kHex[byte >> 4];
                out_ += kHex[byte & 0x0F];
            } else {
                out_ += c;
            }
        }
    }

    std::vector<std::string> fonts_;
    std::vector<RgbColour> colours_;
    WrittenCharacter current_;
    bool delimiterDue_ = false;
    std::string out_;
};

}  // namespace

std::string WriteRtf(const RichTextDocument& document) { return RtfWriter().Write(document); }

}  // namespace kinreed
