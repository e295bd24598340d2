#pragma once
// Notes, addresses and long texts are stored as rich text, or as plain text
// when imported; these turn either kind into what the rest of the program needs.
#include <string>
#include <string_view>

#include "app/richtextmodel.h"

namespace kinreed {

// Whether a stored text is rich text rather than plain text.
bool IsRichText(std::string_view text);

// The plain text of a rich text as the rich-edit control saves it: paragraphs
// separated by CR LF, none after the last. A plain text is returned as it is.
std::string RichToPlain(std::string_view text);
void RichToPlainZ(std::string_view text, std::string& buffer);

// Appends the plain text to the buffer. A result whose third character from
// the end is a closing brace is cut at the last backslash before that brace.
void AppendRichAsPlain(std::string_view text, std::string& buffer);

// One paragraph per line of the text (lines end with CR LF, CR or LF), in
// default attributes.
RichTextDocument PlainToDocument(std::string_view plain);

}  // namespace kinreed
