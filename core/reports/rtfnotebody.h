#pragma once
// A note's rich text made fit to stand inside another RTF document: the reports embed
// notes as they are stored, and a damaged note must not break the document around it.
#include <string>
#include <string_view>

namespace kinreed {

// The note without its document frame ("{\rtf1 ... }") and its font, colour and style
// tables; every group it opens is closed, a brace closing a group it did not open is left
// out, and so are broken escapes and binary data. A plain-text note (one that is not rich
// text) comes back as RTF text, a paragraph for each of its lines.
std::string RtfNoteBody(std::string_view note);

}  // namespace kinreed
