// kinreed-cli import-gedcom IN.ged OUT.ge6 [--add DB] [--map FIELD=TAG ...]: a GEDCOM file read into
// a new database, or after the records of database DB, written to OUT.ge6; the numbers read as one
// JSON object. With --scan instead of OUT.ge6: the tags no rule and no mapping takes, with their counts.
#include <ostream>

#include "app/profile.h"
#include "commands.h"
#include "data/database.h"
#include "exchange/gedcomimport.h"
#include "exchange/gedcommapping.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

constexpr size_t kMaxFileNameLength = 120;

constexpr const char* kUsage =
    "usage: kinreed-cli import-gedcom IN.ged OUT.ge6 [--add DB] [--map FIELD=TAG ...]\n"
    "       kinreed-cli import-gedcom IN.ged --scan [--map FIELD=TAG ...]\n"
    "  FIELD: usertext1, usertext2, usertext3, userevent1, userevent2, engagement\n";

struct ImportArguments {
    std::string gedcomFile;
    std::string outputFile;
    std::string addTo;  // empty: a new database
    bool scan = false;
    GedcomMapping mapping;
};

// FIELD=TAG onto the mapping; false when the field or the tag is not one it can take.
bool ReadMapping(const std::string& assignment, GedcomMapping& mapping) {
    const size_t equals = assignment.find('=');
    return equals != std::string::npos &&
           MapUserField(mapping, std::string_view(assignment).substr(0, equals),
                        std::string_view(assignment).substr(equals + 1));
}

bool ParseArguments(const Arguments& args, ImportArguments& parsed) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--add") {
            if (i + 1 == args.size() || !parsed.addTo.empty()) return false;
            parsed.addTo = args[++i];
        } else if (args[i] == "--map") {
            if (i + 1 == args.size() || !ReadMapping(args[++i], parsed.mapping)) return false;
        } else if (args[i] == "--scan") {
            parsed.scan = true;
        } else if (args[i].starts_with("--")) {
            return false;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != (parsed.scan ? 1u : 2u) || (parsed.scan && !parsed.addTo.empty())) return false;
    parsed.gedcomFile = positional[0];
    if (!parsed.scan) parsed.outputFile = positional[1];
    return true;
}

// False, with the reason told, when the file could not be read as GEDCOM.
bool ReportOpenFailure(const GedcomImportResult& result, const std::string& file, std::ostream& err) {
    if (result.status == GedcomImportResult::Status::CannotOpen) {
        err << "kinreed-cli: cannot open \"" << file << "\"\n";
        return false;
    }
    if (result.status == GedcomImportResult::Status::NotGedcom) {
        err << "kinreed-cli: \"" << file << "\" is not a GEDCOM file\n";
        return false;
    }
    return true;
}

int PrintScan(const ImportArguments& parsed, std::ostream& out, std::ostream& err) {
    const GedcomImportResult result = ScanGedcomFile(parsed.gedcomFile, Profile());
    if (!ReportOpenFailure(result, parsed.gedcomFile, err)) return 1;
    JsonWriter json(out);
    json.BeginObject();
    json.Field("rejected", result.rejected);
    json.Key("unmapped");
    json.BeginArray();
    for (const auto& [tag, count] : result.rejectedTags) {
        json.BeginObject();
        json.Field("tag", tag);
        json.Field("count", count);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace

int RunImportGedcom(const Arguments& args, std::ostream& out, std::ostream& err) {
    ImportArguments parsed;
    parsed.mapping = MappingFromProfile(Profile());
    if (!ParseArguments(args, parsed)) {
        err << kUsage;
        return 2;
    }
    StoreMappingInProfile(parsed.mapping, Profile());
    if (parsed.scan) return PrintScan(parsed, out, err);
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
    if (!ReportOpenFailure(result, parsed.gedcomFile, err)) return 1;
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
