// kinreed-setup: installs Kinreed from the medium that holds this program.
//   kinreed-setup [DIGIT]          the window; a digit 0..5 chooses the language without asking
//   kinreed-setup --unattended --destination DIR [--language-base N] [--no-demo] [--languages a,b]
//                                  no windows; what was done as JSON; exit 0 done, 1 failed, 2 wrong arguments
#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/codepage.h"
#include "app/langtext.h"
#include "installation.h"
#include "installtexts.h"
#include "langchoice.h"
#include "picturelibrary.h"
#include "setupwindow.h"

namespace {

using namespace kinreed::setup;

// Without windows: messages go to the error stream and a missing disk ends the script.
class ConsoleHost : public InstallerHost {
public:
    void ShowBusyMessage(const std::string& text) override { std::cerr << text << "\n"; }
    void HideBusyMessage() override {}
    bool WaitForDisk(const std::filesystem::path& file) override {
        std::cerr << "kinreed-setup: the medium has no " << file << "\n";
        return false;
    }
    bool ImportPictures(const std::filesystem::path& destination, const std::filesystem::path& folder) override {
        return ImportPictureFolder(destination, folder, nullptr);
    }
};

// Makes a JSON string: quotes and backslashes get a backslash before them, control characters are
// dropped.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // Without the cast, the bytes of accented UTF-8 letters would be negative where char is
        // signed, and would be dropped here too.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    // A start equal to the size is let in, and substr accepts it: an empty text, or one ending in
    // a comma, takes a last turn with an empty item. Empty items are left out, so
    // "english,,deutsch," gives two.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty()) items.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

int Usage() {
    std::cerr << "usage: kinreed-setup [0-5]\n"
                 "       kinreed-setup --unattended --destination DIR [--language-base N] [--no-demo]"
                 " [--languages english,deutsch]\n";
    return 2;
}

// Goes through the arguments first and starts the installation once they have passed, so a wrong
// one ends the run before anything is installed.
int RunUnattended(const std::filesystem::path& installer, const std::vector<std::string>& args) {
    InstallRequest request;
    request.installer = installer;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that needs a value but stands last has none and falls through to Usage.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--unattended") continue;
        if (arg == "--no-demo") {
            request.demo = false;
        } else if (arg == "--destination" && hasValue) {
            request.destination = args[++i];
        } else if (arg == "--languages" && hasValue) {
            request.packs = SplitList(args[++i]);
        } else if (arg == "--language-base" && hasValue) {
            const std::string& value = args[++i];
            // Accepts "000", "100" and so on up to "600"; the first digit times 100 is the base,
            // so "300" gives 300 for Swedish.
            if (value.size() != 3 || value.substr(1) != "00" || value[0] < '0' || value[0] > '6') return Usage();
            request.languageBase = (value[0] - '0') * 100;
        } else {
            return Usage();
        }
    }
    if (request.destination.empty()) return Usage();
    ConsoleHost host;
    const InstallOutcome outcome = RunInstallation(request, host, CurrentUserPlaces());
    if (!outcome.done) {
        std::cerr << "kinreed-setup: " << outcome.problem << "\n";
        return 1;
    }
    // ConsoleHost and the failure above write to cerr, which keeps their lines out of this JSON on
    // cout.
    std::cout << "{\"destination\":" << Quoted(outcome.destination.string()) << ",\"language_packs\":" << outcome.packs
              << ",\"files\":" << outcome.log.files.size() << ",\"notes\":[";
    for (size_t i = 0; i < outcome.log.notes.size(); ++i) std::cout << (i ? "," : "") << Quoted(outcome.log.notes[i]);
    std::cout << "]}\n";
    return 0;
}

// The installer's texts of the language under their own numbers, for the captioned controls.
void UseLanguage(int base) {
    std::vector<std::pair<int, std::string>> texts;
    // The number goes in without the base, so 7 stands for "Exit" or "Beenden" depending on the
    // language.
    for (auto& [number, text] : InstallerTextsOf(base)) texts.emplace_back(number, kinreed::Utf8ToCp1252(text));
    kinreed::SetLanguageTexts(texts);
}

}  // namespace

int main(int argc, char** argv) {
    // Copied before QApplication is made, because that takes the options it knows out of argc and
    // argv.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Recognized in first place only; standing later, it does not keep the window from opening.
    const bool unattended = !args.empty() && args[0] == "--unattended";
    // The picture library wants an application object also when no window is shown.
    if (unattended && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen in this constructor, so the variable has to be set before it.
    QApplication app(argc, argv);
    const std::filesystem::path installer = QCoreApplication::applicationDirPath().toStdString();
    if (unattended) return RunUnattended(installer, args);

    int base = -1;
    // Just the first character counts: "2" gives 200, Norwegian. "6" is not taken, so Finnish is
    // reached through the question.
    if (!args.empty() && !args[0].empty() && args[0][0] >= '0' && args[0][0] <= '5') base = (args[0][0] - '0') * 100;
    if (base < 0) {
        Tlangslct_f question(SystemLanguageId());
        // The result is not looked at: a dialog closed without Ok still yields the language that
        // is checked.
        question.exec();
        base = question.LanguageBase();
    }
    // Comes before the window is built, so the texts are in place for its controls from the start.
    UseLanguage(base);
    Tmainform_f window(installer, base);
    window.show();
    window.exec();
    return 0;
}
