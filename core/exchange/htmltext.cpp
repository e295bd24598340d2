/*
 * Turns Windows-1252 text into HTML one byte at a time. AppendCharacter decides how a single
 * character is written; HtmlText applies it to the whole text, HtmlLines also handles line ends,
 * and HtmlNote first reduces a stored note to plain text.
 */
#include "exchange/htmltext.h"

#include "app/codepage.h"
#include "app/richtext.h"
#include "app/textutil.h"

namespace kinreed {

namespace {

void AppendCharacter(std::string& out, char c) {
    switch (c) {
        case '&': out += "&amp;"; return;
        case '<': out += "&lt;"; return;
        case '>': out += "&gt;"; return;
        case '"': out += "&quot;"; return;
        case '\'': out += "&#39;"; return;
        default: break;
    }
    // A plain char may be signed, so the comparison needs the unsigned value. Byte 0xE4 becomes
    // "&#228;", and byte 0x80, the euro sign, becomes "&#8364;".
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
        out += c;
        return;
    }
    out += "&#";
    out += IntText(static_cast<int64_t>(Cp1252ToCodePoint(byte)));
    out += ';';
}

}  // namespace

std::string HtmlText(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (char c : cp1252) AppendCharacter(out, c);
    return out;
}

std::string HtmlLines(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (size_t i = 0; i < cp1252.size(); ++i) {
        const char c = cp1252[i];
        // The CR has already written the break, so "a\r\nb" gives one <BR>, while two LFs in a row
        // give two.
        if (c == '\n' && i > 0 && cp1252[i - 1] == '\r') continue;  // the LF of a CR LF
        if (c == '\r' || c == '\n')
            out += "<BR>";
        else
            AppendCharacter(out, c);
    }
    return out;
}

std::string HtmlNote(std::string_view stored) { return HtmlLines(RichToPlain(stored)); }

}  // namespace kinreed
