/*
 * Sets up process-wide state in a fixed order: the program folder comes first because the language
 * file is found through it, and the month names last because they come from the loaded texts.
 */
#include "environment.h"

#include <filesystem>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/programdir.h"

namespace kinreed::cli {

namespace {

std::filesystem::path ProgramFile(const char* argv0) {
    std::error_code ec;
    // The link names the running executable even when argv0 is a bare command name found through
    // PATH; argv0 made absolute is the fallback.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::absolute(argv0, ec) : self;
}

}  // namespace

void PrepareEnvironment(const char* argv0) {
    SetProgramDir(ProgramFile(argv0).parent_path().string());
    ResetProfileToShipped(Profile());
    LoadLanguageFile(ProgramDir() + "k6englis.lan");
    LoadMonthNamesFromLanguage();
}

}  // namespace kinreed::cli
