// libFuzzer target: any bytes as a language file, loaded as the program loads one at start-up.
// Loading must take the file whatever its lines hold, tell of each line without a number once,
// and give texts of at most 199 characters without line ends, cut to 120 for the message boxes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/langtext.h"
#include "app/userinterface.h"

namespace {

namespace fs = std::filesystem;
using namespace kinreed;

void Require(bool condition) {
    if (!condition) std::abort();
}

class CountingUserInterface : public UserInterface {
public:
    void ShowMessage(const std::string&, const std::string&) override { ++messages; }
    size_t messages = 0;
};

// A file name of the language pattern in a folder of its own, so the program folder's files never answer.
const fs::path& LanguageFile() {
    static const fs::path file = [] {
        const fs::path folder = fs::temp_directory_path() / ("kinreed-lang-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        return folder / "k6fuzzed.lan";
    }();
    return file;
}

size_t LineEnds(std::string_view bytes) {
    size_t ends = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++ends;
    return ends;
}

void CheckText(int number) {
    const std::string text = LangText(number);
    Require(text.size() <= 199);
    Require(text.find_first_of("\r\n") == std::string::npos);
    Require(std::strlen(LangTextZ(number)) <= 120 && std::strlen(LangTextZ2(number)) <= 120);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CountingUserInterface* ui = [] {
        auto* made = new CountingUserInterface;
        InstallUserInterface(made);
        return made;
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(LanguageFile(), std::ios::binary | std::ios::trunc) << bytes;
    ui->messages = 0;
    Require(LoadLanguageFile(LanguageFile().string()));
    Require(LanguageCode() == "fuzzed");
    // One message at most for each entry line.
    Require(ui->messages <= LineEnds(bytes) + 1);
    for (int number = -2; number <= 3000; ++number) CheckText(number);
    for (int number : {99999, 2147483647, -2147483647 - 1}) CheckText(number);
    return 0;
}
