// The shipped language files: every number the program looks up has a text in
// every language, and the files are in the form the reader expects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/langtext.h"
#include "app/programdir.h"
#include "recording_ui.h"

namespace kinreed {
namespace {

const char* const kLanguageFiles[] = {"k6englis.lan", "k6deutsch.lan"};

// Reads in binary mode so that CR LF and the bytes above 0x7F arrive unchanged, which the checks
// of the file format depend on.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Text numbers named by literal in the program's sources: LangText(n) and its
// variants, and ShowNumberedError(n), which shows text n + 15.
std::set<int> NumbersLookedUp() {
    // Matches LangText, LangTextZ and LangTextZ2 when the argument is a plain number. A number
    // that is computed or named by a constant is not seen, so its text is not covered here.
    static const std::regex text(R"(\bLangText(?:Z2?)?\(\s*(\d+)\s*\))");
    static const std::regex numbered(R"(\bShowNumberedError\(\s*(\d+)\s*,)");
    std::set<int> numbers;
    for (const char* folder : {"core", "ui", "cli"}) {
        std::filesystem::path root = std::filesystem::path(KINREED_SOURCE_DIR) / folder;
        // A missing source folder is passed over. Should all of them be missing, the set is empty
        // and the test using it stops at its ASSERT_FALSE.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string source = ReadFile(entry.path());
            for (std::sregex_iterator it(source.begin(), source.end(), text), end; it != end; ++it)
                numbers.insert(std::stoi((*it)[1]));
            // The offset is added here so that the set holds text numbers throughout:
            // ShowNumberedError(5, ...) needs text 20.
            for (std::sregex_iterator it(source.begin(), source.end(), numbered), end; it != end; ++it)
                numbers.insert(std::stoi((*it)[1]) + 15);
        }
    }
    return numbers;
}

// Number -> text of a language file, read line by line as the program does.
std::map<int, std::string> Entries(const std::string& file) {
    SetProgramDir(KINREED_PROGRAM_DIR);
    // Alive during loading so that a line the loader complains about ends up in messages and fails
    // the test with the file's name.
    test::RecordingUI ui;
    EXPECT_TRUE(LoadLanguageFile(std::string(KINREED_PROGRAM_DIR) + "/" + file));
    EXPECT_TRUE(ui.messages.empty()) << file << ": " << (ui.messages.empty() ? "" : ui.messages.front());
    std::map<int, std::string> entries;
    const std::string content = ReadFile(std::filesystem::path(KINREED_PROGRAM_DIR) / file);
    std::istringstream lines(content);
    std::string line;
    // The first line is the language's name and has no number, so it is dropped before the loop.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // Just the number is taken from the file. The text is asked of LangText, so the map holds
        // what the program would show, after its own cutting and decoding. A line that does not
        // begin with a number makes stoi throw, which fails the test.
        int number = std::stoi(line.substr(0, line.find(',')));
        entries.emplace(number, LangText(number));
    }
    SetProgramDir("");
    return entries;
}

TEST(LanguageFiles, EveryNumberLookedUpHasATextInEveryLanguage) {
    const std::set<int> numbers = NumbersLookedUp();
    // Without this the loop below would pass with nothing to check, for instance if the source
    // folder were wrong.
    ASSERT_FALSE(numbers.empty());
    for (const char* file : kLanguageFiles) {
        const auto entries = Entries(file);
        for (int n : numbers) EXPECT_TRUE(entries.count(n)) << file << " has no text " << n;
    }
}

TEST(LanguageFiles, AllLanguagesHaveTheSameNumbers) {
    std::set<int> english, german;
    // Each call of Entries loads its file over the previous one. The map holds copies of the
    // texts, so it stays valid after the next load.
    for (const auto& [n, text] : Entries("k6englis.lan")) english.insert(n);
    for (const auto& [n, text] : Entries("k6deutsch.lan")) german.insert(n);
    EXPECT_EQ(english, german);
}

TEST(LanguageFiles, AreWindows1252WithCrLfAndOneTextPerNumber) {
    for (const char* file : kLanguageFiles) {
        // This test reads the raw bytes and not the loaded texts, because the loader also accepts
        // a byte-order mark and bare line feeds, which the shipped files must not have.
        const std::string content = ReadFile(std::filesystem::path(KINREED_PROGRAM_DIR) / file);
        ASSERT_FALSE(content.empty()) << file;
        EXPECT_NE(content.substr(0, 3), "\xEF\xBB\xBF") << file;
        std::set<int> seen;
        size_t start = 0;
        int lineNumber = 0;
        while (start < content.size()) {
            // Lines are split at the full CR LF pair, so a single CR or LF stays inside the line
            // and is found by the check below. The assertion also keeps the loop from running on
            // with npos as its end.
            size_t end = content.find("\r\n", start);
            ASSERT_NE(end, std::string::npos) << file << ": last line has no CR LF";
            const std::string line = content.substr(start, end - start);
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << file << " line " << lineNumber;
            if (lineNumber > 0) {
                const size_t quote = line.find('"');
                ASSERT_NE(quote, std::string::npos) << file << ": " << line;
                EXPECT_EQ(line.back(), '"') << file << ": " << line;
                // Leaves out what stands before the first quote and the two quotes: 1,"Jan" has 7
                // characters with the quote at 2, so 7 - 2 - 2 = 3. Above 199 the loader would cut
                // the text.
                EXPECT_LE(line.size() - quote - 2, 199u) << file << ": " << line;
                // stoi stops at the comma, and insert reports false for a number already seen. The
                // loader would silently use the first of the two.
                EXPECT_TRUE(seen.insert(std::stoi(line)).second) << file << " repeats " << line;
            }
            ++lineNumber;
            start = end + 2;
        }
    }
}

TEST(LanguageFiles, DateWordsAreThreeLettersAndExportWordsAreGedcom) {
    const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (const char* file : kLanguageFiles) {
        const auto entries = Entries(file);
        // at() throws when a number is missing, so a gap in the file fails the test and is not
        // taken for an empty text.
        for (int n = 1; n <= 15; ++n) EXPECT_EQ(entries.at(n).size(), 3u) << file << " text " << n;
        // Texts 512 to 523 are the months for export, 512 being JAN. GEDCOM fixes these words, so
        // they must be the same in the German file and may not be translated.
        for (int n = 0; n < 12; ++n) EXPECT_EQ(entries.at(512 + n), months[n]) << file;
        EXPECT_EQ(entries.at(524), "BEF");
        EXPECT_EQ(entries.at(525), "ABT");
        EXPECT_EQ(entries.at(526), "AFT");
    }
}

}  // namespace
}  // namespace kinreed
