// kinreed-cli backup DB DIR [--medium-size BYTES]: database DB written as a backup set on
// media in DIR (medium 1 in DIR itself, medium n in DIR/n); BYTES stands for the room on
// each medium. The files written as JSON.
#include <charconv>
#include <ostream>

#include "commands.h"
#include "data/database.h"
#include "exchange/diskbackwrite.h"
#include "json_writer.h"
#include "load_database.h"

namespace kinreed::cli {

namespace {

bool ParseSize(const std::string& text, uint64_t& size) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    return ec == std::errc() && end == text.data() + text.size() && size > 0;
}

}  // namespace

int RunBackup(const Arguments& args, std::ostream& out, std::ostream& err) {
    uint64_t mediumSize = 0;
    const bool sized = args.size() == 4 && args[2] == "--medium-size";
    if ((args.size() != 2 && !sized) || (sized && !ParseSize(args[3], mediumSize))) {
        err << "usage: kinreed-cli backup DB DIR [--medium-size BYTES]   (BYTES: room on each medium, above 0)\n";
        return 2;
    }
    Database db;
    if (!LoadDatabaseFile(args[0], db, err)) return 1;
    FolderMedia media(args[1], mediumSize);
    const BackupOutcome outcome = WriteBackupSet(db, media, false);
    if (!outcome.done) {
        err << "kinreed-cli: the backup is not complete: " << outcome.problem << "\n";
        return 1;
    }
    JsonWriter json(out);
    json.BeginObject();
    json.Field("set", BackupSetName(db.CurrentFileName));
    json.Field("media", static_cast<int64_t>(outcome.files.size()));
    json.Key("files");
    json.BeginArray();
    for (const std::string& file : outcome.files) json.String(file);
    json.EndArray();
    json.Field("persons", db.Persons.Count());
    json.Field("families", db.Families.Count());
    json.Field("shared", db.Shared.Count());
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
