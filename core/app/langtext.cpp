/*
 * Keeps the program's numbered texts in one table shared by the whole process and looks them up by
 * number. Loading picks a file, splits it into lines and stores one numbered text per line,
 * replacing what was there before. Look-ups read whatever the table holds at that moment, so a
 * text fetched before a load or a replacement does not follow the change.
 */
#include "app/langtext.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_map>

#include "app/codepage.h"
#include "app/programdir.h"
#include "app/userinterface.h"

namespace kinreed {

namespace {

constexpr size_t kMaxTextChars = 199;
constexpr size_t kZBufferChars = 120;

struct TextTable {
    // The index keeps the first pair of each number, so look-up stays "first pair wins".
    std::unordered_map<int, std::string> firstText;
    // Clear leaves this alone, so replacing the texts through SetLanguageTexts keeps the code of
    // the last load.
    std::string languageCode;

    void Append(int number, std::string text) { firstText.try_emplace(number, std::move(text)); }
    void Clear() { firstText.clear(); }
};

TextTable& Table() {
    static TextTable table;
    return table;
}

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Drops the first two characters and everything from the first dot: "xxenglis.lan" gives "englis".
// Names of two characters or fewer give an empty code.
std::string CodeOfFileName(const std::string& fileName) {
    std::string code = fileName.size() > 2 ? fileName.substr(2) : std::string();
    code = code.substr(0, code.find('.'));
    return code.substr(0, 15);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Splits a whole file into lines; CR LF, LF and CR all end a line. A file starting
// with the UTF-8 byte-order mark is converted to Windows-1252.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content = Utf8ToCp1252(std::string_view(content).substr(3));
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(content.substr(start));
            break;
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 1;
        // CR LF counts as one line end, while empty lines are kept: "a\r\n\r\nb" gives "a", "" and
        // "b".
        if (content[end] == '\r' && start < content.size() && content[start] == '\n') ++start;
    }
    return lines;
}

bool ParseInteger(const std::string& text, int& value) {
    size_t b = text.find_first_not_of(' ');
    size_t e = text.find_last_not_of(' ');
    if (b == std::string::npos) return false;
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (text[b] == '+') ++b;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    auto [end, ec] = std::from_chars(first, last, value);
    // The whole trimmed text must be a number: "12x" fails, and so does a value too large for int.
    return ec == std::errc() && end == last;
}

// The text of an entry: everything after the first quote, at most 200 characters, less the last one.
std::string EntryText(const std::string& line) {
    size_t quote = line.find('"');
    if (quote == std::string::npos) return {};
    // One character more than the limit is taken because the last one is dropped next: 12,"Dec"
    // leaves Dec" and then Dec, and a longer text ends up with 199 characters.
    std::string text = line.substr(quote + 1, kMaxTextChars + 1);
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

// Tries the program directory, then the path as given, then the English file with the same
// two-letter prefix. The old texts are gone before the search starts, so after a failure LangText
// returns bare numbers. ProgramDir() is joined without a separator and so has to end with one or
// be empty.
bool LoadLanguageFile(const std::string& name) {
    TextTable& table = Table();
    const std::string fileName = FileNameOf(name);
    table.languageCode = CodeOfFileName(fileName);
    table.Clear();

    std::string path;
    if (FileExists(ProgramDir() + fileName)) {
        path = ProgramDir() + fileName;
    } else if (FileExists(name)) {
        path = name;
    } else {
        path = ProgramDir() + fileName.substr(0, 2) + "englis.lan";
        table.languageCode = "englis";
        if (!FileExists(path)) {
            UI().ShowMessage("", "The language files are missing");
            return false;
        }
    }

    std::vector<std::string> lines = ReadLines(path);
    int previous = 0;
    for (size_t k = 1; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        int number = 0;
        if (ParseInteger(line.substr(0, line.find(',')), number)) {
            previous = number;
        } else {
            UI().ShowMessage("", line + " " + std::to_string(k));
            // The previous number normally has its text already and the first pair wins, so a bad
            // line changes nothing in the table. Before any number has been read, it is stored
            // under 0.
            number = previous;
        }
        table.Append(number, EntryText(line));
    }
    return true;
}

// A number without a text comes back as its own digits, so a gap shows up as "513", for example.
std::string LangText(int number) {
    const auto& texts = Table().firstText;
    auto it = texts.find(number);
    return it != texts.end() ? it->second : std::to_string(number);
}

namespace {
const char* CopyToBuffer(char (&buffer)[kZBufferChars + 1], int number) {
    std::string text = LangText(number);
    size_t n = std::min(text.size(), kZBufferChars);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return buffer;
}
}  // namespace

// The result lasts until the next call of this function. LangTextZ2 has a buffer of its own, so
// one result of each can be used together.
const char* LangTextZ(int number) {
    static char buffer[kZBufferChars + 1];
    return CopyToBuffer(buffer, number);
}

const char* LangTextZ2(int number) {
    static char buffer[kZBufferChars + 1];
    return CopyToBuffer(buffer, number);
}

const std::string& LanguageCode() { return Table().languageCode; }

std::vector<LanguageFileEntry> ListLanguageFiles(const std::string& prefix) {
    std::vector<LanguageFileEntry> entries;
    std::error_code ec;
    std::filesystem::directory_iterator it(ProgramDir().empty() ? "." : ProgramDir(), ec);
    if (ec) return entries;
    for (const auto& entry : it) {
        std::string file = entry.path().filename().string();
        // The length check keeps size() - 4 below from wrapping around and the prefix from
        // overlapping the extension.
        if (!entry.is_regular_file() || file.size() < prefix.size() + 4) continue;
        if (file.compare(0, prefix.size(), prefix) != 0) continue;
        if (file.compare(file.size() - 4, 4, ".lan") != 0) continue;
        std::vector<std::string> lines = ReadLines(entry.path().string());
        entries.push_back({lines.empty() ? std::string() : lines.front(), file});
    }
    // Directory iteration has no defined order, so sorting makes the list repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.fileName < b.fileName; });
    return entries;
}

void SetLanguageTexts(const std::vector<std::pair<int, std::string>>& pairs) {
    TextTable& table = Table();
    table.Clear();
    for (const auto& [number, text] : pairs) table.Append(number, text);
}

}  // namespace kinreed
