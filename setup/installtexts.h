#pragma once
// The installer's own wording, built in: seven languages, each with its base, the letter
// that selects its script lines and its caption in the language dialog. Text N of a
// language is the resource numbered base + N.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace kinreed::setup {

struct InstallerLanguage {
    int base;
    char letter;         // 0: only the lines for every language apply
    const char* caption;  // in the language dialog (UTF-8)
    const char* name;     // for --languages style arguments and messages
};

constexpr int kLanguageCount = 7;
const std::array<InstallerLanguage, kLanguageCount>& InstallerLanguages();
// The language of a base, English for an unknown one.
const InstallerLanguage& LanguageOfBase(int base);
// The language chosen by default for a system language identifier (1030 Danish, ...).
int DefaultLanguageBase(int systemLanguageId);

// Resource number base + n as text (UTF-8); the number itself when there is none.
std::string InstallerText(int resource);
// The texts of one language under their own numbers, for the language look-up.
std::vector<std::pair<int, std::string>> InstallerTextsOf(int base);

}  // namespace kinreed::setup
