/*
 * Prepares the process-wide state that the benchmarks share. GeneratedDatabase applies the shipped
 * settings and texts before it generates the persons, and hands every caller the same object, so a
 * change made by one benchmark is seen by the next. AllPersonsBySurname turns a database into
 * report items that point at its persons, so the database must outlive them.
 */
#include "benchsetup.h"

#include <algorithm>
#include <memory>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/programdir.h"
#include "app/today.h"
#include "data/database.h"
#include "data/generator.h"
#include "data/nameindex.h"

namespace kinreed::bench {

void UseShippedSettings() {
    SetProgramDir(KINREED_PROGRAM_DIR);
    ResetProfileToShipped(Profile());
    LoadLanguageFile(ProgramDir() + "k6englis.lan");
    // Comes after the language file, whose texts supply the month names.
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

std::vector<JobItem> AllPersonsBySurname(const Database& db) {
    std::vector<JobItem> items;
    for (const auto& person : db.Persons)
        if (person->InUse()) items.push_back({PersonSortText(db, *person, 2), person.get(), 0});
    // Stable, so persons with equal keys keep their database order.
    std::stable_sort(items.begin(), items.end(), [](const JobItem& a, const JobItem& b) { return a.Key < b.Key; });
    return items;
}

}  // namespace kinreed::bench
