/*
 * Holds the program folder and adds a missing trailing separator, so callers can append a file
 * name directly.
 */
#include "app/programdir.h"

namespace kinreed {

namespace {
std::string programDir;
}

const std::string& ProgramDir() { return programDir; }

void SetProgramDir(const std::string& dir) {
    programDir = dir;
    if (!programDir.empty() && programDir.back() != PathSeparator) programDir += PathSeparator;
}

}  // namespace kinreed
