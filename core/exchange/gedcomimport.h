#pragma once
// GEDCOM import: a GEDCOM file read into a new, empty database or added after the
// records of the current one. A first pass numbers the persons, families, shared
// records and notes by their identifiers and creates the records; a second pass
// fills them line by line. Lines that no rule takes are counted and listed.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kinreed {

class Database;
class tprofile;

enum class GedcomImportPass { Reading, Importing };

struct GedcomImportOptions {
    // Add the file's records after those of the database; otherwise the database is emptied first.
    bool addToDatabase = false;
    // The mapping of the user texts and events onto GEDCOM tags (its setting words 2-4 and 9-11);
    // the program's profile when none is given.
    const tprofile* mapping = nullptr;
    // Told when a pass starts (0) and, while the second pass runs, each time another percent of the lines is done.
    std::function<void(GedcomImportPass pass, int percent)> progress;
};

struct GedcomImportResult {
    // CannotOpen (language text 20) and NotGedcom (language text 32) leave the database as it was.
    enum class Status { Imported, CannotOpen, NotGedcom };
    static constexpr size_t kMaxListedLines = 9999;

    Status status = Status::Imported;
    int32_t persons = 0;   // records read
    int32_t families = 0;
    int32_t shared = 0;
    int64_t rejected = 0;  // lines that no rule took
    // The first 9999 of them: the line number in five places, " - " and the line.
    std::vector<std::string> rejectedLines;
    // The tag of every rejected line whose parent line was taken, with how often it was met;
    // the lines below a rejected one go with it and are not counted again.
    std::map<std::string, int64_t> rejectedTags;
    std::string submitterName;
};

// Imports a file. Into a new database, the database then takes the file's name with its last character
// replaced by "6" (FAMILY.GED gives FAMILY.GE6).
GedcomImportResult ImportGedcomFile(Database& db, const std::string& path, const GedcomImportOptions& options = {});
// Imports the bytes of a file; a new database stays without a file name.
GedcomImportResult ImportGedcomBytes(Database& db, std::string_view bytes, const GedcomImportOptions& options = {});

// What an import with this mapping would reject, found by importing into a scratch database:
// the status and `rejectedTags` are those of the import; the program's database is not touched.
GedcomImportResult ScanGedcomFile(const std::string& path, const tprofile& mapping);

}  // namespace kinreed
