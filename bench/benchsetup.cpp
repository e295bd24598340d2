#include "benchsetup.h"

#include <memory>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/programdir.h"
#include "app/today.h"
#include "data/database.h"
#include "data/generator.h"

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

Database& GeneratedDatabase() {
    constexpr int32_t kPersons = 100000;
    static const std::unique_ptr<Database> db = [] {
        UseShippedSettings();
        RebuildTodayText();
        auto generated = std::make_unique<Database>();
        GenerateDatabase(*generated, kPersons);
        return generated;
    }();
    return *db;
}

}  // namespace kinreed::bench
