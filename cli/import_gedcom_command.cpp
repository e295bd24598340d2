// kinreed-cli import-gedcom IN.ged OUT.ge6 [--add DB]: a GEDCOM file read into a new database, or
// after the records of database DB, written to OUT.ge6; the numbers read as one JSON object.
#include <ostream>

#include "commands.h"
#include "data/database.h"
#include "exchange/gedcomimport.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

constexpr size_t kMaxFileNameLength = 120;

struct ImportArguments {
    std::string gedcomFile;
    std::string outputFile;
    std::string addTo;  // empty: a new database
};

bool ParseArguments(const Arguments& args, ImportArguments& parsed) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--add") {
            if (i + 1 == args.size() || !parsed.addTo.empty()) return false;
            parsed.addTo = args[++i];
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) return false;
    parsed.gedcomFile = positional[0];
    parsed.outputFile = positional[1];
    return true;
}

}  // namespace

int RunImportGedcom(const Arguments& args, std::ostream& out, std::ostream& err) {
    ImportArguments parsed;
    if (!ParseArguments(args, parsed)) {
        err << "usage: kinreed-cli import-gedcom IN.ged OUT.ge6 [--add DB]\n";
        return 2;
    }
    // The database keeps at most 120 characters of its name; a longer one would be written elsewhere.
    if (parsed.outputFile.size() > kMaxFileNameLength) {
        err << "kinreed-cli: the file name is longer than 120 characters; use a shorter path\n";
        return 2;
    }
    Database db;
    if (!parsed.addTo.empty() && !LoadDatabaseFile(parsed.addTo, db, err)) return 1;
    GedcomImportOptions options;
    options.addToDatabase = !parsed.addTo.empty();
    const GedcomImportResult result = ImportGedcomFile(db, parsed.gedcomFile, options);
    if (result.status == GedcomImportResult::Status::CannotOpen) {
        err << "kinreed-cli: cannot open \"" << parsed.gedcomFile << "\"\n";
        return 1;
    }
    if (result.status == GedcomImportResult::Status::NotGedcom) {
        err << "kinreed-cli: \"" << parsed.gedcomFile << "\" is not a GEDCOM file\n";
        return 1;
    }
    if (!SaveDatabaseAs(db, parsed.outputFile)) {
        err << "kinreed-cli: cannot write \"" << parsed.outputFile << "\"\n";
        return 1;
    }
    JsonWriter json(out);
    json.BeginObject();
    json.Field("persons", result.persons);
    json.Field("families", result.families);
    json.Field("shared", result.shared);
    json.Field("rejected", result.rejected);
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
