// kinreed-cli convert-dates DB FORMAT OUT.ge6: every stored date of DB rewritten from the
// database's date format into FORMAT (0..9) and the database written to OUT.ge6 in that
// format; the counts as one JSON object. A date that reads in neither format is kept as it
// is, since there is nobody to type it again, and counted as unreadable.
#include <ostream>

#include "app/profile.h"
#include "commands.h"
#include "data/database.h"
#include "data/dateconversion.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

constexpr size_t kMaxFileNameLength = 120;

// One digit, a date format.
bool ParseFormat(const std::string& text, int& format) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') return false;
    format = text[0] - '0';
    return true;
}

}  // namespace

int RunConvertDates(const Arguments& args, std::ostream& out, std::ostream& err) {
    int target = 0;
    if (args.size() != 3 || !ParseFormat(args[1], target)) {
        err << "usage: kinreed-cli convert-dates DB FORMAT OUT.ge6   (FORMAT 0..9)\n";
        return 2;
    }
    const std::string& outFile = args[2];
    // The database keeps at most 120 characters of its name; a longer one would be written elsewhere.
    if (outFile.size() > kMaxFileNameLength) {
        err << "kinreed-cli: the file name is longer than 120 characters; use a shorter path\n";
        return 2;
    }
    Database db;
    if (!LoadDatabaseFile(args[0], db, err)) return 1;
    // Loading made the database's format the current one.
    const int source = Profile().DateFormat();
    DateConversion conversion(source, target, nullptr);
    const DateConversionCounts counts = ConvertAllDates(db, conversion);
    if (!SaveDatabaseAs(db, outFile)) {
        err << "kinreed-cli: cannot write \"" << outFile << "\"\n";
        return 1;
    }
    JsonWriter json(out);
    json.BeginObject();
    json.Field("from", source);
    json.Field("to", target);
    json.Field("dates", counts.dates);
    json.Field("changed", counts.changed);
    json.Field("unreadable", counts.corrected);
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
