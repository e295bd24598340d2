// kinreed-cli dump DB: every slot of every list, in list order, as one JSON object.
#include <ostream>
#include <string>
#include <vector>

#include "app/textutil.h"
#include "commands.h"
#include "data/database.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

// Writes a bare object without a key, so it has to be called while an array is open.
void WriteEvent(JsonWriter& json, const EventRow& event) {
    json.BeginObject();
    json.Field("date", event.Date.Text());
    json.Field("place", event.Place);
    json.Field("source", event.Source);
    json.EndObject();
}

// A template, so that the event containers of persons and families can both be passed, whatever
// their types, as long as they iterate as EventRow.
template <class Events>
void WriteEvents(JsonWriter& json, const Events& events) {
    json.Key("events");
    json.BeginArray();
    for (const EventRow& event : events) WriteEvent(json, event);
    json.EndArray();
}

// Writes its own key as well as the object, so the caller must have the outer object open. The
// note is taken from the database itself, not from the header record.
void WriteHeader(JsonWriter& json, const Database& db) {
    const DatabaseHeader& header = db.Header;
    json.Key("header");
    json.BeginObject();
    json.Field("title", header.Title());
    json.Field("author", header.Author());
    json.Field("note", db.Note.Text());
    json.Field("version", header.Version());
    json.Field("grid_row", header.GridRow());
    json.Field("date_format", header.DateFormat());
    json.Field("place_serial", header.Serial(kPlace));
    json.Field("source_serial", header.Serial(kSource));
    json.Field("note_serial", header.Serial(kNote));
    json.Key("captions");
    json.BeginArray();
    // Captions and patterns are numbered from 1, unlike the texts of a person, which start at 0.
    for (int i = 1; i <= 6; ++i) json.String(header.Caption(i));
    json.EndArray();
    json.Key("patterns");
    json.BeginArray();
    for (int i = 1; i <= 3; ++i) json.String(header.Pattern(i));
    json.EndArray();
    json.EndObject();
}

// A slot not in use still gets an object, but with its slot and id only. The array therefore keeps
// one entry per slot, and entry 0 is always slot 1; a reader must expect the other keys to be
// absent.
void WritePerson(JsonWriter& json, int32_t slot, const tperson& person) {
    json.BeginObject();
    json.Field("slot", slot);
    json.Field("id", person.ID());
    if (person.InUse()) {
        json.Field("sex", person.Sex());
        json.Field("living", person.Ints[kPersonLiving]);
        json.Field("first", person.FirstName());
        json.Field("last", person.LastName());
        json.Key("texts");
        json.BeginObject();
        // Empty texts are left out and the index becomes the key, so a person with only texts 0
        // and 5 filled gets an object with two keys. A reader has to look texts up by key and not
        // by position.
        for (int i = 0; i < tperson::kTextCount; ++i)
            if (!person.Texts[i].IsEmpty()) json.Field(IntText(i), person.Texts[i].Text());
        json.EndObject();
        WriteEvents(json, person.Events);
        json.Field("parent_family", person.ParentFamily());
        // The families are reached through a numbered accessor counting from 1, so they are
        // gathered in a vector first for NumberArray, which takes the whole list at once.
        std::vector<int32_t> families;
        for (int k = 1; k <= person.FamilyCount(); ++k) families.push_back(person.FamilyAt(k));
        json.NumberArray("families", families);
        json.Field("adoptive_father", person.AdoptiveFather());
        json.Field("adoptive_mother", person.AdoptiveMother());
        json.NumberArray("shared_notes", person.SharedNotes);
        json.NumberArray("refs", person.Refs);
        json.Field("mark", person.Mark());
    }
    json.EndObject();
}

// Follows the same rule as persons: a slot not in use shows only its slot and id.
void WriteFamily(JsonWriter& json, int32_t slot, const tfamily& family) {
    json.BeginObject();
    json.Field("slot", slot);
    json.Field("id", family.ID());
    if (family.InUse()) {
        json.Field("husband", family.Husband());
        json.Field("wife", family.Wife());
        json.Key("children");
        json.BeginArray();
        // The second bound stops the loop at kMaxChildren even if the stored count is higher, so
        // ChildAt is never asked for a child beyond that limit.
        for (int k = 1; k <= family.ChildCount() && k <= tfamily::kMaxChildren; ++k) json.Number(family.ChildAt(k));
        json.EndArray();
        WriteEvents(json, family.Events);
        json.Field("end_date", family.EndDate.Text());
        json.Field("start_status", family.StartStatus());
        json.Field("end_status", family.EndStatus());
        json.Field("note", family.Texts[kFamilyNote].Text());
        json.Field("private_note", family.Texts[kFamilyPrivateNote].Text());
        json.NumberArray("shared_notes", family.SharedNotes);
        json.NumberArray("refs", family.Refs);
    }
    json.EndObject();
}

// Unlike persons and families, a shared record is written in full even when it is not in use, and
// the in_use field tells the two apart.
void WriteShared(JsonWriter& json, int32_t n, const tcomdat& record) {
    json.BeginObject();
    json.Field("n", n);
    json.Field("kind", record.Kind);
    json.Field("serial", record.Serial);
    json.Field("in_use", record.InUse);
    json.Field("title", record.Title().Text());
    json.Field("long_text", record.LongText.Text());
    json.Field("change_date", record.ChangeDate.Text());
    json.NumberArray("pictures", record.Pictures);
    json.EndObject();
}

}  // namespace

int RunDump(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: kinreed-cli dump DB\n";
        return 2;
    }
    Database db;
    if (!LoadDatabaseFile(args[0], db, err)) return 1;
    // Writing starts only after the database has loaded, so a failed load leaves the output empty
    // instead of holding half an object.
    JsonWriter json(out);
    json.BeginObject();
    WriteHeader(json, db);
    json.Key("persons");
    json.BeginArray();
    // List numbers start at 1 and include Count(): a list of 3 gives slots 1, 2 and 3. References
    // such as parent_family or husband can be matched against these slot values.
    for (int32_t n = 1; n <= db.Persons.Count(); ++n) WritePerson(json, n, *db.Person(n));
    json.EndArray();
    json.Key("families");
    json.BeginArray();
    for (int32_t n = 1; n <= db.Families.Count(); ++n) WriteFamily(json, n, *db.Family(n));
    json.EndArray();
    json.Key("shared");
    json.BeginArray();
    for (int32_t n = 1; n <= db.Shared.Count(); ++n) WriteShared(json, n, *db.Shared.SharedAt(n));
    json.EndArray();
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
