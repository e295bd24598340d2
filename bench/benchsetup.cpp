#include "benchsetup.h"

#include "app/dates.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/programdir.h"

namespace kinreed::bench {

void UseShippedSettings() {
    SetProgramDir(KINREED_PROGRAM_DIR);
    ResetProfileToShipped(Profile());
    LoadLanguageFile(ProgramDir() + "k6englis.lan");
    LoadMonthNamesFromLanguage();
}

std::filesystem::path GeneratedFilesFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "kinreed-bench";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace kinreed::bench
