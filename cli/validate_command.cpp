// kinreed-cli validate DB [--repair OUT.ge6]: the link problems of every family and person
// as found, then the data validation (which repairs every record before checking it) with
// every check but the pictures, which need the picture library; as one JSON object. With
// --repair the repaired database is written to OUT.ge6.
#include <ostream>

#include "check/datachecks.h"
#include "check/linkentries.h"
#include "check/problemreport.h"
#include "commands.h"
#include "data/database.h"
#include "headless_checks.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

constexpr size_t kMaxFileNameLength = 120;

struct ValidateArguments {
    std::string database;
    std::string repairedFile;  // empty: nothing is written
};

bool ParseArguments(const Arguments& args, ValidateArguments& parsed) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--repair") {
            if (i + 1 == args.size() || !parsed.repairedFile.empty()) return false;
            parsed.repairedFile = args[++i];
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 1) return false;
    parsed.database = positional[0];
    return true;
}

void WriteLinkProblems(JsonWriter& json, const std::vector<LinkEntry>& entries) {
    json.Key("link_problems");
    json.BeginArray();
    for (const LinkEntry& entry : entries) {
        json.BeginObject();
        json.Field("kind", entry.IsPerson ? "person" : "family");
        json.Field("id", entry.Record);
        json.Field("code", entry.Problem.Code);
        json.Field("message", LinkProblemMessage(entry.Problem.Code));
        json.Field("concerned", entry.Problem.Record);
        json.Field("text", entry.Text);
        json.EndObject();
    }
    json.EndArray();
}

void WriteProblems(JsonWriter& json, const Database& db, const std::vector<ValidationProblem>& problems) {
    json.Key("problems");
    json.BeginArray();
    for (const ValidationProblem& problem : problems) {
        // The report's lines of this problem alone: its record's heading, then its own lines.
        const std::vector<ProblemReportLine> lines = ProblemReportLines(db, {problem});
        json.BeginObject();
        json.Field("kind", problem.IsPerson ? "person" : "family");
        json.Field("id", problem.Record);
        json.Field("code", problem.Code);
        json.Field("number", problem.Number);
        json.Field("name", lines.front().Text());
        json.Key("lines");
        json.BeginArray();
        for (size_t i = 1; i < lines.size(); ++i) json.String(lines[i].Text());
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

int RunValidate(const Arguments& args, std::ostream& out, std::ostream& err) {
    ValidateArguments parsed;
    if (!ParseArguments(args, parsed)) {
        err << "usage: kinreed-cli validate DB [--repair OUT.ge6]\n";
        return 2;
    }
    // The database keeps at most 120 characters of its name; a longer one would be written elsewhere.
    if (parsed.repairedFile.size() > kMaxFileNameLength) {
        err << "kinreed-cli: the file name is longer than 120 characters; use a shorter path\n";
        return 2;
    }
    Database db;
    if (!LoadDatabaseFile(parsed.database, db, err)) return 1;
    const std::vector<LinkEntry> linkProblems = LinkProblemEntries(db);
    const std::vector<ValidationProblem> problems = ValidateData(db, HeadlessChecks(), {});
    if (!parsed.repairedFile.empty() && !SaveDatabaseAs(db, parsed.repairedFile)) {
        err << "kinreed-cli: cannot write \"" << parsed.repairedFile << "\"\n";
        return 1;
    }
    JsonWriter json(out);
    json.BeginObject();
    WriteLinkProblems(json, linkProblems);
    WriteProblems(json, db, problems);
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
