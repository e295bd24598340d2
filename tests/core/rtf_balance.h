#pragma once
// Checks on RTF text as a word processor reads it: its groups balance, and what it says.
#include <string>
#include <string_view>

#include "app/rtfreader.h"

namespace kinreed::test {

// Whether every group is closed and no brace closes a group that is not open, reading
// escaped braces and backslashes as text. The whole text must be one group.
inline bool BalancedRtf(std::string_view rtf) {
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}') {
            if (--depth < 0) return false;
            if (depth == 0 && i + 1 != rtf.size()) return false;
        }
    }
    return depth == 0;
}

// The text of the document, one line a paragraph.
inline std::string RtfPlainText(std::string_view rtf) {
    std::string text;
    for (const Paragraph& paragraph : ReadRtf(rtf).paragraphs) {
        for (const TextRun& run : paragraph.runs) text += run.text;
        text += '\n';
    }
    return text;
}

}  // namespace kinreed::test
