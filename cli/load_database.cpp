#include "load_database.h"

#include <ostream>

#include "data/database.h"
#include "data/wholefile.h"

namespace kinreed::cli {

bool LoadDatabaseFile(const std::string& path, Database& db, std::ostream& err) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        err << "kinreed-cli: cannot open \"" << path << "\"\n";
        return false;
    }
    std::string problem;
    if (LoadDatabaseBytes(db, *bytes, &problem) != LoadResult::Loaded) {
        err << "kinreed-cli: \"" << path << "\" is damaged or incomplete and cannot be read: " << problem << "\n";
        return false;
    }
    db.CurrentFileName = path;
    db.HasFileName = true;
    return true;
}

}  // namespace kinreed::cli
