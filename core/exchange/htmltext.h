#pragma once
// The program's Windows-1252 texts as HTML. Markup characters and every character
// beyond ASCII become entities, so a page reads the same whatever character set the
// browser assumes, and a text can never open or close a tag or an attribute.
#include <string>
#include <string_view>

namespace kinreed {

// &, <, >, both quotes and the non-ASCII characters as character references.
std::string HtmlText(std::string_view cp1252);
// The same with each line end (CR, CR LF or LF) written as <BR>.
std::string HtmlLines(std::string_view cp1252);
// A stored long text, rich or plain, as its plain text in HTML lines.
std::string HtmlNote(std::string_view stored);

}  // namespace kinreed
