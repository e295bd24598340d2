// kinreed-cli calendar DB YYYY-MM: the birthdays and wedding anniversaries of one month of
// the anniversary calendar as one JSON object, with where the month lies in its grid of weeks.
#include <charconv>
#include <ostream>

#include "check/calendarmonth.h"
#include "commands.h"
#include "data/database.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

constexpr int32_t kLastYear = 9999;

// Splits at the first dash and requires both numbers to use up their whole part. "2024-05" gives
// 2024 and 5, and so does "2024-5"; "2024-05-01" fails because reading stops at the second dash,
// before the end. The outputs may already be changed when the answer is false, so use them only
// after true.
bool ParseMonth(const std::string& text, int32_t& year, int& month) {
    const size_t dash = text.find('-');
    // A dash in front is refused here, so a year with a minus sign never reaches from_chars.
    if (dash == std::string::npos || dash == 0) return false;
    const char* end = text.data() + text.size();
    auto [yearEnd, yearError] = std::from_chars(text.data(), text.data() + dash, year);
    auto [monthEnd, monthError] = std::from_chars(text.data() + dash + 1, end, month);
    return yearError == std::errc() && yearEnd == text.data() + dash && monthError == std::errc() && monthEnd == end &&
           year >= 0 && year <= kLastYear && month >= 1 && month <= 12;
}

}  // namespace

int RunCalendar(const Arguments& args, std::ostream& out, std::ostream& err) {
    int32_t year = 0;
    int month = 0;
    // The month is checked before the database is loaded, so a mistyped one costs no load.
    if (args.size() != 2 || !ParseMonth(args[1], year, month)) {
        err << "usage: kinreed-cli calendar DB YYYY-MM\n";
        return 2;
    }
    Database db;
    if (!LoadDatabaseFile(args[0], db, err)) return 1;
    const MonthGrid grid = GridOfMonth(year, month);
    JsonWriter json(out);
    json.BeginObject();
    json.Field("year", year);
    json.Field("month", month);
    json.Field("heading", MonthHeading(year, month));
    json.Field("days", grid.days);
    json.Field("first_cell", grid.firstCell);
    json.Key("events");
    json.BeginArray();
    // A month without events still gives an "events" array, just an empty one.
    for (const auto& event : MonthEvents(db, year, month)) {
        const bool birthday = event->Kind() == tcalevent::kBirthday;
        json.BeginObject();
        json.Field("day", event->Day());
        json.Field("kind", birthday ? "birthday" : "wedding_anniversary");
        json.Field("years", event->Number());
        // The record number counts in a different list for each kind, so the key tells the reader
        // whether to look it up among persons or families.
        json.Field(birthday ? "person" : "family", event->Record());
        json.Field("name", event->Name());
        json.Field("text", event->Text());
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
