#pragma once
// What every benchmark on a large database starts from: the shipped settings and
// English texts (as kinreed-cli uses them), and a folder for generated files.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "reports/listparm.h"

namespace kinreed {
class Database;
}

namespace kinreed::bench {

void UseShippedSettings();
// The temporary folder where generated databases and GEDCOM files are kept between runs.
std::filesystem::path GeneratedFilesFolder();
// The database of `kinreed-cli generate 100000`, made once, with the shipped settings and
// today's date (which gives the living their ages).
Database& GeneratedDatabase();
// Every person of the database as the report setup lists all persons sorted by surname
// (sort code 2).
std::vector<JobItem> AllPersonsBySurname(const Database& db);

}  // namespace kinreed::bench
