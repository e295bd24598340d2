#pragma once
// The GEDCOM writer: header, submitter, shared records (places, sources and notes
// all as SOUR records), persons, families and trailer, for the whole database or
// the records related to one person.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "exchange/gedcommapping.h"
#include "exchange/gedcomoutput.h"

namespace kinreed {

class Database;

struct GedcomExportOptions {
    int scope = 1;             // 1..6, see gedcomscope.h
    int32_t person = 0;        // the chosen person of scopes 2..6
    GedcomCharset charset = GedcomCharset::Ansi;
    bool rtfNotes = false;     // long texts as stored rich text, else converted to plain text
    GedcomMapping mapping;     // the user-defined fields' tags
    std::string fileName;      // the path named in the header
};

// The bytes of the whole file; nothing when the options select no records (see CollectForExport).
// Dates are read in the current date format; the header's date is TodayText. Records change
// only in their working visited flags.
std::optional<std::string> WriteGedcom(Database& db, const GedcomExportOptions& options);
// The same written to `out`; false when there was nothing to write or the stream failed.
bool ExportGedcom(Database& db, const GedcomExportOptions& options, std::ostream& out);

}  // namespace kinreed
