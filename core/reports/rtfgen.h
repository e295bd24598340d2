#pragma once
// The RTF writer of the reports. A report in RTF mode hands it what it would draw: columns
// become tab stops, lines paragraphs, the page header an RTF header with the page number,
// dotted rules line objects and notes embedded rich text. Record texts are written as
// text only: braces and backslashes are escaped and characters above 127 written as
// Windows-1252 escapes, so no text of the database can turn into formatting.
#include <cstdint>
#include <string>
#include <string_view>

namespace kinreed {

enum class TabTable { Main, Alternate };

class Trtfgen_m {
public:
    // The document's start: code page, default tab, page margins.
    void RtfBegin();
    // The one font of the document and its size in points; then the main tab stops.
    void RtfFontTable(std::string_view fontName, int pointSize);
    // Tab stops at the columns of a twips table: column 0 and every column after it up to
    // the first whose offset is 0 or less. Written in an empty paragraph, else they take
    // effect from the next paragraph on.
    void RtfTabs(TabTable table);
    void RtfParagraph();
    void RtfPlain();
    void RtfBold();
    // Text at tab column `column`: tabs up to it from the column reached in the paragraph.
    void RtfText(int column, std::string_view text);
    // A centred paragraph in twice the size, between empty paragraphs.
    void RtfTitle(std::string_view text);
    // The page header: left, centre and right texts at their tab stops above a rule, the
    // page number after the right one. Only the first call writes it.
    void RtfHeader(std::string_view left, std::string_view centre, std::string_view right, int32_t widthTwips);
    // A line object from column `fromColumn` to column `toColumn` of the main table, `yTwips`
    // below the paragraph's top.
    void RtfLine(int fromColumn, int32_t yTwips, int toColumn);
    // The same from a column to `toTwips` from the left margin.
    void RtfLineTo(int fromColumn, int32_t yTwips, int32_t toTwips);
    // A note's rich text, indented to column `indentColumn` when it has paragraph formatting,
    // else after a tab in plain style. A plain-text note is written as text.
    void RtfRich(int indentColumn, std::string_view rtf);
    void RtfEnd();

    int FontSize() const { return fontSize_; }
    const std::string& Document() const { return out_; }

private:
    // Control words; the next text needs a blank to end the last word.
    void Words(std::string_view words);
    void Number(int32_t value);
    void Text(std::string_view text);
    // "\par" and, after it, tab stops waiting for the next paragraph.
    void EndParagraph();

    std::string out_;
    std::string pendingTabs_;
    int column_ = -1;
    int fontSize_ = 10;
    bool headerPending_ = false;
    bool delimiterDue_ = false;
    bool paragraphEmpty_ = true;
};

// A text as RTF text: `\`, `{` and `}` escaped, tabs and line ends as their control
// words, characters above 127 as \'hh, other control characters left out.
std::string RtfEscaped(std::string_view text);

}  // namespace kinreed
