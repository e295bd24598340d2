#pragma once
// Texts inside the program are Windows-1252 bytes; Qt wants Unicode. These convert at the window edge.
#include <QString>
#include <string>
#include <string_view>

namespace kinreed {

QString ToQ(std::string_view cp1252);
std::string FromQ(const QString& text);

// Multi-line texts are stored with CR LF line ends; Qt edits them with LF.
QString LinesToQ(std::string_view cp1252);
std::string LinesFromQ(const QString& text);

// File names stay in the system's own encoding, as the core opens them.
QString PathToQ(const std::string& path);
std::string PathFromQ(const QString& path);

// Language text n for a window, '&' kept as the mnemonic marker.
QString LangQ(int number);
// A caption as shown without access keys: single '&' markers dropped, "&&" read as one '&'.
QString WithoutMnemonic(const QString& caption);
// A caption without its mnemonic markers and without a trailing "..." (menu texts used as window titles).
QString PlainCaption(const QString& caption);

}  // namespace kinreed
