// kinreed-cli duplicates DB [--criterion 2|3|4]: the persons of DB that share a name (first name,
// last name or, by default, full name, ignoring case) as JSON: the groups of such persons, and as
// pairs each later person of a group with its first, the one a merge would keep.
#include <ostream>

#include "check/pcomparecandidates.h"
#include "commands.h"
#include "data/database.h"
#include "data/personfields.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

struct DuplicatesArguments {
    std::string database;
    int criterion = kSameFullName;
};

bool ParseArguments(const Arguments& args, DuplicatesArguments& parsed) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--criterion") {
            if (i + 1 == args.size()) return false;
            const std::string& value = args[++i];
            if (value != "2" && value != "3" && value != "4") return false;
            parsed.criterion = value[0] - '0';
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 1) return false;
    parsed.database = positional[0];
    return true;
}

}  // namespace

int RunDuplicates(const Arguments& args, std::ostream& out, std::ostream& err) {
    DuplicatesArguments parsed;
    if (!ParseArguments(args, parsed)) {
        err << "usage: kinreed-cli duplicates DB [--criterion 2|3|4]\n";
        return 2;
    }
    Database db;
    if (!LoadDatabaseFile(parsed.database, db, err)) return 1;
    const std::vector<std::vector<int32_t>> groups = SameNameGroups(db, parsed.criterion);
    JsonWriter json(out);
    json.BeginObject();
    json.Field("criterion", parsed.criterion);
    json.Key("groups");
    json.BeginArray();
    for (const auto& group : groups) {
        json.BeginObject();
        json.Field("name", FullName(*db.Person(group.front())));
        json.NumberArray("persons", group);
        json.EndObject();
    }
    json.EndArray();
    json.Key("pairs");
    json.BeginArray();
    for (const auto& group : groups) {
        for (size_t i = 1; i < group.size(); ++i) {
            json.BeginArray();
            json.Number(group.front());
            json.Number(group[i]);
            json.EndArray();
        }
    }
    json.EndArray();
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
