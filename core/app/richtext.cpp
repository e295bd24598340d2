/*
 * Converts stored notes between rich text, plain text and the paragraph model. Rich text goes
 * through ReadRtf and AppendPlain, which joins the paragraphs; other text passes through
 * unchanged. PlainToDocument goes the other way and splits plain text into paragraphs.
 */
#include "app/richtext.h"

#include "app/rtfreader.h"

namespace kinreed {

namespace {

constexpr std::string_view kParagraphEnd = "\r\n";

void AppendPlain(const RichTextDocument& document, std::string& out) {
    for (size_t n = 0; n < document.paragraphs.size(); ++n) {
        if (n > 0) out += kParagraphEnd;
        for (const TextRun& run : document.paragraphs[n].runs) {
            for (char c : run.text) {
                if (c == kLineBreak) out += kParagraphEnd;
                else out += c;
            }
        }
    }
}

}  // namespace

bool IsRichText(std::string_view text) { return text.starts_with("{\\rtf"); }

std::string RichToPlain(std::string_view text) {
    std::string plain;
    RichToPlainZ(text, plain);
    return plain;
}

// text must not point into buffer, which is cleared before text is read.
void RichToPlainZ(std::string_view text, std::string& buffer) {
    buffer.clear();
    if (!IsRichText(text)) {
        buffer = text;
        return;
    }
    AppendPlain(ReadRtf(text), buffer);
}

void AppendRichAsPlain(std::string_view text, std::string& buffer) {
    std::string plain = RichToPlain(text);
    if (plain.size() >= 3 && plain[plain.size() - 3] == '}') {
        // A result of "abc\fs20}" and CR LF is cut to "abc"; without a backslash nothing is cut.
        const size_t backslash = plain.rfind('\\', plain.size() - 3);
        if (backslash != std::string::npos) plain.resize(backslash);
    }
    buffer += plain;
}

RichTextDocument PlainToDocument(std::string_view plain) {
    RichTextDocument document;
    if (plain.empty()) return document;
    size_t start = 0;
    for (;;) {
        const size_t end = plain.find_first_of("\r\n", start);
        Paragraph& paragraph = document.paragraphs.emplace_back();
        const std::string_view line = plain.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty()) paragraph.runs.push_back({std::string(line), {}});
        if (end == std::string_view::npos) break;
        // CR LF counts as one line end, so "a\r\nb" goes on at 3. A final line end leaves an empty
        // last paragraph.
        start = end + (plain.compare(end, 2, kParagraphEnd) == 0 ? 2 : 1);
    }
    return document;
}

}  // namespace kinreed
