/*
 * Builds one RTF document in a string while a report prints into it. Control words are appended
 * through Words and Number, which note in delimiterDue_ whether a following Text must write a
 * blank first. column_ holds the tab column reached in the current paragraph, and paragraphEmpty_
 * decides whether new tab stops are written at once or wait for EndParagraph. RtfBegin has to come
 * first because it empties the string; RtfFontTable follows and sets the size that titles and the
 * header use, and RtfEnd closes the outer brace.
 */
#include "reports/rtfgen.h"

#include <utility>

#include "reports/columntables.h"
#include "reports/rtfnotebody.h"

namespace kinreed {

namespace {

constexpr std::string_view kHex = "0123456789abcdef";
constexpr int kHeaderLeftTab = 100;
constexpr int kHeaderRightInset = 100;

const ColumnTable& TwipsOf(TabTable table) {
    return table == TabTable::Main ? TwipColumns() : AlternateTwipColumns();
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where the control word `word` stands in `rtf` as a word of its own, not as the start of a longer one.
size_t FindWord(std::string_view rtf, std::string_view word) {
    for (size_t at = rtf.find(word); at != std::string_view::npos; at = rtf.find(word, at + 1)) {
        const size_t after = at + word.size();
        // A match right after another backslash is passed over: in \\pard the text is a backslash
        // followed by the letters pard.
        const bool escaped = at > 0 && rtf[at - 1] == '\\';
        if (!escaped && (after == rtf.size() || !IsLetter(rtf[after]))) return at;
    }
    return std::string_view::npos;
}

}  // namespace

std::string RtfEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\line ";
        } else if (byte >= 0x80) {
            // Two digits, so 0xE9 becomes \'e9 and a letter or digit after it stays text.
            out += "\\'";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else if (byte >= 0x20) {
            out += c;
        }
    }
    return out;
}

void Trtfgen_m::Words(std::string_view words) {
    out_ += words;
    // A trailing blank has already ended the word and a closing brace needs none; one blank more
    // would show up in the text.
    delimiterDue_ = !words.empty() && words.back() != ' ' && words.back() != '}';
}

void Trtfgen_m::Number(int32_t value) {
    out_ += std::to_string(value);
    // Without the blank, \fs20 followed by the text 1900 would read as \fs201900.
    delimiterDue_ = true;
}

void Trtfgen_m::Text(std::string_view text) {
    if (text.empty()) return;
    if (delimiterDue_) out_ += ' ';
    out_ += RtfEscaped(text);
    delimiterDue_ = false;
    paragraphEmpty_ = false;
}

void Trtfgen_m::EndParagraph() {
    Words("\\par ");
    // -1 lies before the first tab stop, so text at column 0 still gets one tab.
    column_ = -1;
    paragraphEmpty_ = true;
    if (!pendingTabs_.empty()) Words(std::exchange(pendingTabs_, {}));
}

void Trtfgen_m::RtfBegin() {
    out_.clear();
    pendingTabs_.clear();
    Words("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720\\deflang1030\\margl1000\\margr1000\\margt1701\\margb1701 ");
    headerPending_ = true;
    column_ = -1;
    paragraphEmpty_ = true;
}

void Trtfgen_m::RtfFontTable(std::string_view fontName, int pointSize) {
    fontSize_ = pointSize;
    Words("{\\fonttbl {\\f0\\fcharset0 ");
    out_ += RtfEscaped(fontName);
    Words(";}}\\fs");
    // \fs counts half points: 10 points are written as \fs20.
    Number(2 * pointSize);
    Words(" \\pard ");
    RtfTabs(TabTable::Main);
}

void Trtfgen_m::RtfTabs(TabTable table) {
    const ColumnTable& twips = TwipsOf(table);
    // \pard clears the stops of the table used before, which would otherwise stay in force beside
    // the new ones.
    std::string tabs = "\\pard\\tx" + std::to_string(twips[0]);
    for (int column = 1; column < ColumnTable::kColumns && twips[column] > 0; ++column)
        tabs += "\\tx" + std::to_string(twips[column]);
    if (paragraphEmpty_) {
        Words(tabs);
    } else {
        // Tab stops hold for a whole paragraph, so written here they would shift the text already
        // in it. A second call before the paragraph ends replaces the waiting stops.
        pendingTabs_ = std::move(tabs);
    }
}

void Trtfgen_m::RtfParagraph() { EndParagraph(); }

void Trtfgen_m::RtfPlain() { Words("\\b0\\i0"); }

void Trtfgen_m::RtfBold() { Words("\\b "); }

void Trtfgen_m::RtfText(int column, std::string_view text) {
    // From -1, text at column 2 takes three tabs; text at a column already reached follows on
    // without one.
    for (; column_ < column; ++column_) {
        Words("\\tab ");
        paragraphEmpty_ = false;
    }
    Text(text);
}

void Trtfgen_m::RtfTitle(std::string_view text) {
    EndParagraph();
    EndParagraph();
    Words("\\fs");
    // Twice the size, in half points: 10 points give \fs40.
    Number(4 * fontSize_);
    Words("\\qc ");
    Text(text);
    EndParagraph();
    Words("\\ql \\fs");
    Number(2 * fontSize_);
}

void Trtfgen_m::RtfHeader(std::string_view left, std::string_view centre, std::string_view right,
                          int32_t widthTwips) {
    if (!headerPending_) return;
    headerPending_ = false;
    Words("{\\header \\pard\\plain\\f0\\fs");
    Number(2 * fontSize_);
    Words(" \\brdrb\\brdrs\\brdrw10\\brsp80 \\tql\\tx");
    Number(kHeaderLeftTab);
    Words("\\tqc\\tx");
    // A width of 9000 puts the three stops at 100, 4500 and 8900.
    Number(widthTwips / 2);
    Words("\\tqr\\tx");
    Number(widthTwips - kHeaderRightInset);
    Words("{\\tab ");
    out_ += RtfEscaped(left);
    Words("\\tab\\b ");
    out_ += RtfEscaped(centre);
    Words("\\tab\\b0 ");
    out_ += RtfEscaped(right);
    if (!right.empty()) Words("\\chpgn");
    Words("\\par}}");
}

void Trtfgen_m::RtfLine(int fromColumn, int32_t yTwips, int toColumn) {
    RtfLineTo(fromColumn, yTwips, TwipColumns()[toColumn]);
}

void Trtfgen_m::RtfLineTo(int fromColumn, int32_t yTwips, int32_t toTwips) {
    const int32_t from = TwipColumns()[fromColumn];
    Words("{\\*\\do\\dobxcolumn\\dobypara\\dpline\\dpx");
    Number(from);
    Words("\\dpy");
    Number(yTwips);
    Words("\\dpxsize");
    // \dpxsize is a length, not an end point: a line from 1000 to 4000 has 3000.
    Number(toTwips - from);
    Words("\\dpysize0}");
}

void Trtfgen_m::RtfRich(int indentColumn, std::string_view rtf) {
    std::string body = RtfNoteBody(rtf);
    if (const size_t pard = FindWord(body, "\\pard"); pard != std::string::npos) {
        // Left in, this \pard would undo the indent and the report's tab stops. Only the first one
        // is replaced; later ones in the note stay.
        body.replace(pard, 5, "\\li" + std::to_string(TwipColumns()[indentColumn]));
    } else {
        Words("\\b0\\i0\\tab ");
    }
    // The note's own formatting ends with its group.
    Words("{");
    // The body is RTF already; escaping it would turn its control words into visible text.
    out_ += body;
    Words("}");
    paragraphEmpty_ = false;
}

void Trtfgen_m::RtfEnd() {
    if (!pendingTabs_.empty()) pendingTabs_.clear();
    Words("}");
}

}  // namespace kinreed
