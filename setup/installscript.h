#pragma once
// Installation scripts: one command a line. The first character is not looked at; the
// second is "*" for every language or the letter of one; the third is the command and
// the rest its argument. Commands and letters are read in any case; file names keep
// theirs and are matched without regard to case, as on the medium's first home.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "installfiles.h"

namespace kinreed::setup {

struct ScriptCommand {
    char command;          // upper case
    std::string argument;  // as written, line end and trailing blanks removed
};

// The line's command when it applies to the language of `letter` (0: only "*" lines).
std::optional<ScriptCommand> ParseScriptLine(const std::string& line, char letter);

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void ShowBusyMessage(const std::string& text) = 0;
    virtual void HideBusyMessage() = 0;
    // Shows the disk-wait text until `file` exists; false when the user gives up.
    virtual bool WaitForDisk(const std::filesystem::path& file) = 0;
};

struct ScriptPlaces {
    std::filesystem::path installer;    // the medium's folder
    std::filesystem::path destination;  // where the program goes
    int languageBase = 100;
    char letter = 'E';
};

// Runs the lines until the last or an X command. A line that would reach outside the
// medium or the destination is refused with a note and skipped.
void RunScriptLines(const std::vector<std::string>& lines, const ScriptPlaces& places, ScriptHost& host,
                    InstallLog& log);

// Runs installer folder + `name`; false with `problem` set when the script cannot be read.
bool RunInstallScript(const std::string& name, const ScriptPlaces& places, ScriptHost& host, InstallLog& log,
                      std::string& problem);

}  // namespace kinreed::setup
