// kinreed-cli merge DB OTHER OUT.ge6: every record of database OTHER added after those of DB, the
// result written to OUT.ge6 and the records added as JSON.
#include <ostream>

#include "commands.h"
#include "data/database.h"
#include "data/dbmerge.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

constexpr size_t kMaxFileNameLength = 120;

}  // namespace

int RunMerge(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) {
        err << "usage: kinreed-cli merge DB OTHER OUT.ge6\n";
        return 2;
    }
    const std::string& otherFile = args[1];
    const std::string& outputFile = args[2];
    // The database keeps at most 120 characters of its name; a longer one would be written elsewhere.
    if (outputFile.size() > kMaxFileNameLength) {
        err << "kinreed-cli: the file name is longer than 120 characters; use a shorter path\n";
        return 2;
    }
    Database db;
    if (!LoadDatabaseFile(args[0], db, err)) return 1;
    const DatabaseMergeResult result = MergeDatabaseFile(db, otherFile);
    if (result.status == DatabaseMergeResult::Status::CannotOpen) {
        err << "kinreed-cli: cannot open \"" << otherFile << "\"\n";
        return 1;
    }
    if (result.status == DatabaseMergeResult::Status::Damaged) {
        err << "kinreed-cli: \"" << otherFile << "\" is damaged: " << result.problem << "\n";
        return 1;
    }
    if (!SaveDatabaseAs(db, outputFile)) {
        err << "kinreed-cli: cannot write \"" << outputFile << "\"\n";
        return 1;
    }
    JsonWriter json(out);
    json.BeginObject();
    json.Field("persons", result.persons);
    json.Field("families", result.families);
    json.Field("shared", result.shared);
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
