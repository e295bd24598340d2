// kinreed-cli restore DIR/NAME.1 OUT.ge6: the backup set that starts with DIR/NAME.1 (its
// further media in DIR/2, DIR/3, ...) read whole, checked and written as database OUT.ge6.
// A damaged or incomplete set writes nothing.
#include <filesystem>
#include <ostream>

#include "commands.h"
#include "data/database.h"
#include "exchange/diskbackread.h"
#include "json_writer.h"

namespace kinreed::cli {

namespace {

// Compared with std::string::size, which counts bytes, so a letter that takes two bytes in UTF-8
// counts twice. Exactly 120 is still accepted.
constexpr size_t kMaxFileNameLength = 120;

}  // namespace

int RunRestore(const Arguments& args, std::ostream& out, std::ostream& err) {
    // Built before the number of arguments is checked, hence the guard against an empty list.
    const std::filesystem::path first = args.empty() ? std::filesystem::path() : std::filesystem::path(args[0]);
    if (args.size() != 2 || first.extension() != ".1") {
        err << "usage: kinreed-cli restore DIR/NAME.1 OUT.ge6   (the first file of the backup set)\n";
        return 2;
    }
    const std::string& outFile = args[1];
    if (outFile.size() > kMaxFileNameLength) {
        err << "kinreed-cli: the file name is longer than 120 characters; use a shorter path\n";
        return 2;
    }
    // "DIR/fam.1" gives the folder "DIR" and the set name "fam"; a bare "fam.1" has no parent path
    // and is looked for in the current directory.
    const std::string folder = first.has_parent_path() ? first.parent_path().string() : std::string(".");
    FolderMedia media(folder, 0);
    const RestoreOutcome outcome = ReadBackupSet(media, first.stem().string());
    if (!outcome.done) {
        err << "kinreed-cli: the backup set is refused and nothing was written: " << outcome.problem << "\n";
        return 1;
    }
    Database db;
    std::string problem;
    // A second barrier: the set may be read completely and its image still not load as a database.
    // SaveDatabaseAs comes after both checks, so a refused set leaves an existing output file
    // untouched.
    if (LoadDatabaseBytes(db, outcome.image, &problem) != LoadResult::Loaded) {
        err << "kinreed-cli: the backup set is refused and nothing was written: " << problem << "\n";
        return 1;
    }
    if (!SaveDatabaseAs(db, outFile)) {
        err << "kinreed-cli: cannot write \"" << outFile << "\"\n";
        return 1;
    }
    JsonWriter json(out);
    json.BeginObject();
    json.Field("media", outcome.media);
    json.Field("persons", outcome.persons);
    json.Field("families", outcome.families);
    json.Field("shared", outcome.shared);
    json.Field("database", outFile);
    json.EndObject();
    out << '\n';
    return 0;
}

}  // namespace kinreed::cli
