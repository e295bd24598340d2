// kinreed-cli info DB: the size and kind of a database as one JSON object.
#include <ostream>

#include "commands.h"
#include "data/database.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

// Goes through the whole list on each call. Places, sources and notes share this one list, so the
// kind has to be compared, and the positions run from 1 up to and including Count().
int32_t SharedInUse(const tcomdatlist& shared, uint16_t kind) {
    int32_t n = 0;
    for (int32_t i = 1; i <= shared.Count(); ++i) {
        const tcomdat* record = shared.SharedAt(i);
        if (record->InUse && record->Kind == kind) ++n;
    }
    return n;
}

}  // namespace

int RunInfo(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: kinreed-cli info DB\n";
        return 2;
    }
    Database db;
    // Loading comes before the writer is used, so a database that cannot be read leaves no
    // half-written JSON behind.
    if (!LoadDatabaseFile(args[0], db, err)) return 1;
    JsonWriter json(out);
    json.BeginObject();
    json.Field("version", db.Header.Version());
    json.Field("title", db.Header.Title());
    json.Field("author", db.Header.Author());
    json.Field("date_format", db.Header.DateFormat());
    json.Field("persons", db.PersonsInUse());
    json.Field("families", db.FamiliesInUse());
    // Slots are counted whether or not their record is in use, so these two numbers can be larger
    // than the persons and families above.
    json.Field("person_slots", db.Persons.Count());
    json.Field("family_slots", db.Families.Count());
    json.Field("places", SharedInUse(db.Shared, kPlace));
    json.Field("sources", SharedInUse(db.Shared, kSource));
    json.Field("notes", SharedInUse(db.Shared, kNote));
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
