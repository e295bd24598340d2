#pragma once
// Numbered language texts: every word the user sees comes from a language file
// ("k6" + language name + ".lan" in the program folder).
#include <string>
#include <vector>

namespace kinreed {

// Loads the text table from `name` (a full path), falling back to the English
// file of the same prefix. Returns false after showing "The language files are
// missing" when no file could be read; the caller then ends the program.
bool LoadLanguageFile(const std::string& name);

// Text number n, or n written in decimal when the table has none. The first pair
// with a number wins.
std::string LangText(int number);
// The same cut to 120 characters, each in its own static buffer (copy before the next call).
const char* LangTextZ(int number);
const char* LangTextZ2(int number);

// Language code of the loaded file: the name between the prefix and the first ".".
const std::string& LanguageCode();

struct LanguageFileEntry {
    std::string displayName;  // first line of the file
    std::string fileName;     // without folder
};
// The language files program folder + prefix + "*.lan", ordered by file name.
std::vector<LanguageFileEntry> ListLanguageFiles(const std::string& prefix);

// Replaces the table with these pairs (tests and the installer's built-in texts).
void SetLanguageTexts(const std::vector<std::pair<int, std::string>>& pairs);

}  // namespace kinreed
