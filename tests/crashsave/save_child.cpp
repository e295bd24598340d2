// Opens the database file SOURCE and saves it over TARGET as the program saves, with the backup
// beside it, for the test that kills a save part-way. Says "saving" on its standard output just
// before the save starts. Exit 0 saved, 1 failed, 2 wrong arguments.
#include <cstdio>
#include <optional>
#include <string>

#include "data/database.h"
#include "data/wholefile.h"

int main(int argc, char** argv) {
    using namespace kinreed;
    if (argc != 3) return 2;
    const std::optional<std::string> bytes = ReadWholeFile(argv[1]);
    Database db;
    if (!bytes || LoadDatabaseBytes(db, *bytes) != LoadResult::Loaded) return 1;
    db.CurrentFileName = argv[2];
    db.HasFileName = true;
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    return SaveDatabase(db) ? 0 : 1;
}
