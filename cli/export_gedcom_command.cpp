// kinreed-cli export-gedcom DB OUT.ged [--scope 1-6 --person ID] [--unicode | --utf8] [--rtf]:
// writes the database, or the relatives of one person, as a GEDCOM file with
// the field mapping of the shipped profile.
#include <ostream>
#include <string>

#include "app/profile.h"
#include "app/textutil.h"
#include "commands.h"
#include "data/database.h"
#include "data/wholefile.h"
#include "exchange/gedcomexport.h"
#include "exchange/gedcomscope.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

constexpr const char* kUsage =
    "usage: kinreed-cli export-gedcom DB OUT.ged [--scope 1-6 --person ID] [--unicode | --utf8] [--rtf]\n"
    "  --unicode: 16-bit without byte-order mark, for older programs;\n"
    "  --utf8: UTF-8 with byte-order mark, read best by current programs\n"
    "  scopes: 1 whole database, 2 ancestors, 3 ancestors and their descendants,\n"
    "          4 descendants with spouses, 5 as 4 with the spouses' parents, 6 own families\n";

// Reads the arguments into `options`, the database path into `database`; false when they are wrong.
bool ReadArguments(const Arguments& args, std::string& database, GedcomExportOptions& options) {
    bool personGiven = false;
    bool charsetGiven = false;
    int positional = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that needs a value but stands last fails its own branch, falls through to the
        // test for a leading "--" and is refused there.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--unicode" || arg == "--utf8") {
            // One character set switch is the limit: a second one is refused, even when it repeats
            // the first.
            if (charsetGiven) return false;
            charsetGiven = true;
            options.charset = arg == "--utf8" ? GedcomCharset::Utf8 : GedcomCharset::SixteenBit;
        } else if (arg == "--rtf") {
            options.rtfNotes = true;
        } else if (arg == "--scope" && hasValue) {
            // The increment consumes the value, so the loop does not meet it again as a positional
            // argument.
            if (!ParseInt(args[++i], options.scope)) return false;
        } else if (arg == "--person" && hasValue) {
            if (!ParseInt(args[++i], options.person)) return false;
            personGiven = true;
        } else if (arg.starts_with("--") || positional == 2) {
            return false;
        } else {
            (positional++ == 0 ? database : options.fileName) = arg;
        }
    }
    // The last test wants the two flags to differ. Whole database with --person compares true with
    // true and fails, scope 2 without --person compares false with false and fails; scope 2 with
    // --person passes.
    const bool wholeDatabase = options.scope == kWholeDatabaseScope;
    return positional == 2 && options.scope >= kWholeDatabaseScope && options.scope <= kLastExportScope &&
           personGiven != wholeDatabase;
}

}  // namespace

int RunExportGedcom(const Arguments& args, std::ostream& out, std::ostream& err) {
    (void)out;
    std::string database;
    GedcomExportOptions options;
    if (!ReadArguments(args, database, options)) {
        err << kUsage << "  --person is needed with scopes 2-6 and not allowed with scope 1\n";
        // Exit code 2 stands for a wrong command line, 1 for work that failed on a valid one.
        return 2;
    }
    Database db;
    if (!LoadDatabaseFile(database, db, err)) return 1;
    options.mapping = MappingFromProfile(Profile());
    const std::optional<std::string> bytes = WriteGedcom(db, options);
    // No bytes means the start person could not be used. This returns before WriteFileDurably is
    // called, so that call gets complete exports only.
    if (!bytes) {
        err << "kinreed-cli: person " << options.person << " is not in use in \"" << database << "\"\n";
        return 1;
    }
    if (!WriteFileDurably(options.fileName, *bytes)) {
        err << "kinreed-cli: cannot write \"" << options.fileName << "\"\n";
        return 1;
    }
    return 0;
}

}  // namespace kinreed::cli
