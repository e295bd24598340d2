/*
 * Turns the text lines of an installation script into file copies, folder changes and messages.
 * RunInstallScript reads the lines and RunScriptLines parses them one at a time, handing those for
 * the chosen language to a ScriptRun. That object carries two folders and two file names from line
 * to line, which later copy commands use, so the order of lines matters. A path that fails its
 * check becomes a note in the InstallLog and the script goes on; X, or a disk that does not come,
 * ends it.
 */
#include "installscript.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "installtexts.h"
#include "safepath.h"

namespace kinreed::setup {

namespace {

// The cast keeps bytes above 127 from reaching toupper as negative numbers, which it does not
// accept.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "*" and "?" wildcards, without regard to case.
bool Matches(const std::string& pattern, const std::string& name) {
    // On a mismatch the walk goes back to the latest star and lets it take one letter more. For
    // "*ab" against "aab" the star first takes nothing, a fits, b meets a; then the star takes the
    // first a and "ab" fits the rest.
    const std::string p = Lower(pattern), n = Lower(name);
    size_t pi = 0, ni = 0, star = std::string::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    // Leftover stars stand for nothing, so "a*" accepts "a"; anything else left over means the
    // name was too short.
    return pi == p.size();
}

// The entry of `folder` whose name is `name` in any case; the name itself when none is.
std::filesystem::path FindInFolder(const std::filesystem::path& folder, const std::string& name) {
    // A folder that cannot be opened gives an empty walk, and the name is then returned as asked
    // for, whether or not such a file exists.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (Lower(entry.path().filename().string()) == Lower(name)) return entry.path();
    return folder / name;
}

// "NAME.LA_" is a language file packed for the medium: it is installed as "NAME.lan".
std::string InstalledName(const std::string& name) {
    const std::filesystem::path path(name);
    if (Lower(path.extension().string()) == ".la_") return path.stem().string() + ".lan";
    return name;
}

// Holds references to the places, the host and the log, so these must outlive it.
class ScriptRun {
public:
    ScriptRun(const ScriptPlaces& places, ScriptHost& host, InstallLog& log)
        : places_(places), host_(host), log_(log), source_(places.installer), target_(places.destination) {}

    // False once the script is to stop.
    bool Run(const ScriptCommand& line) {
        switch (line.command) {
            // A and C install into the folder that U has chosen, B and S into the destination
            // itself however far U has moved.
            case 'A': InstallMatching('A', line.argument, target_); break;
            case 'B': InstallMatching('B', line.argument, places_.destination); break;
            case 'C': InstallNamed(target_); break;
            case 'D': return WaitForDisk(line.argument);
            case 'F': SetName(line, sourceName_); break;
            case 'G': MoveFolder(line, source_, places_.installer, false); break;
            case 'M': ShowMessage(line.argument); break;
            // Back to the starting folders; the names set by F and T stay in force.
            case 'R':
                source_ = places_.installer;
                target_ = places_.destination;
                break;
            case 'S': InstallNamed(places_.destination); break;
            case 'T': SetName(line, targetName_); break;
            case 'U': MoveFolder(line, target_, places_.destination, true); break;
            case 'X': host_.HideBusyMessage(); return false;
            default: break;
        }
        return true;
    }

private:
    void Refuse(const ScriptCommand& line, const char* why) {
        log_.notes.push_back(std::string("refused script line ") + line.command + line.argument + ": " + why);
    }

    // The files of the medium that the pattern names, installed from the source folder.
    void InstallMatching(char command, const std::string& argument, const std::filesystem::path& into) {
        const std::optional<std::filesystem::path> pattern = RelativeScriptPath(argument);
        // The pattern's folder part counts from the medium's folder, not from source_.
        if (!pattern || pattern->filename().empty() || !FreeOfLinks(places_.installer, pattern->parent_path())) {
            Refuse({command, argument}, "the pattern must name files of the medium");
            return;
        }
        std::error_code ec;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(places_.installer / pattern->parent_path(), ec)) {
            std::error_code fileError;
            // is_regular_file looks through a link, so links need a test of their own.
            if (entry.is_regular_file(fileError) && !entry.is_symlink(fileError) &&
                Matches(pattern->filename().string(), entry.path().filename().string()))
                names.push_back(entry.path().filename().string());
        }
        // A directory is walked in no fixed order; sorting makes the copies and the log follow the
        // names.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) InstallFile(FindInFolder(source_, name), into / InstalledName(name), log_);
    }

    void InstallNamed(const std::filesystem::path& into) {
        // Needs an F and a T before it, otherwise nothing is copied. The names are not cleared, so
        // another C or S uses the same pair again.
        if (sourceName_.empty() || targetName_.empty()) return;
        InstallFile(FindInFolder(source_, sourceName_), into / targetName_, log_);
    }

    // A file name without any folder.
    void SetName(const ScriptCommand& line, std::string& name) {
        const std::optional<std::filesystem::path> path = RelativeScriptPath(line.argument);
        // "." has no parent folder and needs its own test. After a refusal the earlier name stays.
        if (!path || path->has_parent_path() || path->filename() == ".") {
            Refuse(line, "a file name may not name a folder");
            return;
        }
        name = path->string();
    }

    void MoveFolder(const ScriptCommand& line, std::filesystem::path& folder, const std::filesystem::path& root,
                    bool make) {
        const std::optional<std::filesystem::path> part = RelativeScriptPath(line.argument);
        if (!part) {
            Refuse(line, "the folder must lie below the medium or the destination");
            return;
        }
        // The step starts at the current folder: G with "A" and then G with "B" leads to A/B below
        // the medium. Normalizing first lets IsWithin judge the place the path ends at.
        const std::filesystem::path moved = (folder / *part).lexically_normal();
        if (!IsWithin(moved, root) || !FreeOfLinks(root, moved.lexically_relative(root))) {
            Refuse(line, "the folder must lie below the medium or the destination without links");
            return;
        }
        // U makes its folder, G does not. A refused move has returned by now, so the folder keeps
        // its old value.
        if (make) MakeFolder(moved, log_);
        folder = moved;
    }

    bool WaitForDisk(const std::string& argument) {
        const std::optional<std::filesystem::path> file = RelativeScriptPath(argument);
        if (!file) {
            Refuse({'D', argument}, "the disk file must lie on the medium");
            // A refused D does not stop the script.
            return true;
        }
        std::error_code ec;
        if (std::filesystem::exists(places_.installer / *file, ec)) return true;
        if (host_.WaitForDisk(places_.installer / *file)) return true;
        log_.notes.push_back("the disk with " + argument + " was not inserted");
        host_.HideBusyMessage();
        return false;
    }

    void ShowMessage(const std::string& argument) {
        int number = 0;
        try {
            size_t used = 0;
            number = std::stoi(argument, &used);
            // Text after the number, as in "20x", makes the command do nothing, and so does an
            // argument on which stoi throws. With base 100, "20" shows text 120, "Installing the
            // Kinreed program...".
            if (used != argument.size()) return;
        } catch (const std::exception&) {
            return;
        }
        host_.ShowBusyMessage(InstallerText(places_.languageBase + number));
    }

    const ScriptPlaces& places_;
    ScriptHost& host_;
    InstallLog& log_;
    std::filesystem::path source_;
    std::filesystem::path target_;
    std::string sourceName_;
    std::string targetName_;
};

}  // namespace

std::optional<ScriptCommand> ParseScriptLine(const std::string& line, char letter) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (text.size() < 3) return std::nullopt;
    const char selector = Upper(text[1]);
    // With letter 'E' the line "-eFkinreed.exe" gives command F and argument "kinreed.exe", while
    // "-DFkinreed.exe" does not apply.
    if (selector != '*' && (letter == 0 || selector != Upper(letter))) return std::nullopt;
    return ScriptCommand{Upper(text[2]), text.substr(3)};
}

void RunScriptLines(const std::vector<std::string>& lines, const ScriptPlaces& places, ScriptHost& host,
                    InstallLog& log) {
    ScriptRun run(places, host, log);
    for (const std::string& line : lines) {
        const std::optional<ScriptCommand> command = ParseScriptLine(line, places.letter);
        if (command && !run.Run(*command)) return;
    }
}

bool RunInstallScript(const std::string& name, const ScriptPlaces& places, ScriptHost& host, InstallLog& log,
                      std::string& problem) {
    std::ifstream in(places.installer / name, std::ios::binary);
    if (!in) {
        problem = "cannot read the installation script " + (places.installer / name).string();
        return false;
    }
    // The lines are read to the end before the first one runs, so the script file is not needed
    // while a D waits. Binary mode can leave a carriage return on a line; ParseScriptLine takes it
    // off.
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    RunScriptLines(lines, places, host, log);
    // True means the script was read, not that it ran to its last line: refused lines and a
    // missing disk show in log.notes.
    return true;
}

}  // namespace kinreed::setup
