// kinreed-cli stats DB: the figures of every statistic over all persons and families as one
// JSON object: per kind its classes with the count of each series (men and women for the
// ages), for the ages also the average age per decade of birth, and the range of the life
// lines. A statistic with nothing to count has no classes.
#include <ostream>

#include "app/profile.h"
#include "check/statisticpersons.h"
#include "check/statistics.h"
#include "check/timeline.h"
#include "commands.h"
#include "data/database.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

void WriteClasses(JsonWriter& json, const std::optional<StatisticChart>& chart, bool bySex, const char* valueName) {
    json.Key("classes");
    json.BeginArray();
    if (chart) {
        for (const StatisticClass& c : chart->classes) {
            json.BeginObject();
            json.Field("label", c.label);
            if (bySex) {
                json.Field("men", c.values[0]);
                json.Field("women", c.values[1]);
            } else {
                json.Field(valueName, c.values[0]);
            }
            json.EndObject();
        }
    }
    json.EndArray();
}

void WriteStatistic(JsonWriter& json, const Database& db, int kind, const std::vector<int32_t>& persons) {
    const std::optional<StatisticChart> chart = CountStatistic(db, {kind, PersonChoice::All, false, false}, persons);
    json.BeginObject();
    json.Field("kind", kind);
    json.Field("title", StatisticTitle(kind, PersonChoice::All, nullptr, false));
    json.Field("total", chart ? chart->total : 0);
    WriteClasses(json, chart, IsAgeStatistic(kind), "count");
    if (IsAgeStatistic(kind)) {
        json.Key("by_decade_of_birth");
        json.BeginObject();
        WriteClasses(json, CountStatistic(db, {kind, PersonChoice::All, true, false}, persons), false, "average_age");
        json.EndObject();
    }
    json.EndObject();
}

void WriteLifeLines(JsonWriter& json, const Database& db, const std::vector<int32_t>& persons) {
    const std::optional<Timeline> timeline = BuildTimeline(db, persons, PersonChoice::All, nullptr);
    json.Key("life_lines");
    json.BeginObject();
    json.Field("persons", static_cast<int64_t>(persons.size()));
    if (timeline) {
        json.Field("first_year", timeline->firstYear);
        json.Field("last_year", timeline->LastYear());
        json.Field("step", timeline->step);
    }
    json.EndObject();
}

}  // namespace

int RunStats(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: kinreed-cli stats DB\n";
        return 2;
    }
    Database db;
    if (!LoadDatabaseFile(args[0], db, err)) return 1;
    const std::vector<int32_t> persons = ChooseStatisticPersons(db, PersonChoice::All, nullptr, false, Profile());
    JsonWriter json(out);
    json.BeginObject();
    json.Key("statistics");
    json.BeginArray();
    for (int kind : kCountedStatistics) WriteStatistic(json, db, kind, persons);
    json.EndArray();
    WriteLifeLines(json, db, persons);
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
