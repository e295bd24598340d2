// kinreed-cli generate N OUT.ge6: a synthetic database of N persons, the same for the same N.
#include <ostream>

#include "app/textutil.h"
#include "commands.h"
#include "data/database.h"
#include "data/generator.h"

namespace kinreed::cli {

int RunGenerate(const Arguments& args, std::ostream& out, std::ostream& err) {
    (void)out;
    int persons = 0;
    if (args.size() != 2 || !ParseInt(args[0], persons) || persons < 0) {
        err << "usage: kinreed-cli generate N OUT.ge6   (N: number of persons, 0 or more)\n";
        return 2;
    }
    const std::string& fileName = args[1];
    // The database keeps at most 120 characters of its name; a longer one would be written elsewhere.
    if (fileName.size() > 120) {
        err << "kinreed-cli: the file name is longer than 120 characters; use a shorter path\n";
        return 2;
    }
    Database db;
    GenerateDatabase(db, persons);
    if (!SaveDatabaseAs(db, fileName)) {
        err << "kinreed-cli: cannot write \"" << fileName << "\"\n";
        return 1;
    }
    return 0;
}

}  // namespace kinreed::cli
