/*
 * Runs a GEDCOM import in two passes over the same reader. ReadIdentifiers numbers the records and
 * collects the note texts, CreateRecords appends empty records for them, and FillRecords rewinds
 * and hands each line to a GedcomFiller, counting what it rejects. The indexes and counts derived
 * from the records are rebuilt at the end. The three public functions differ in where the bytes
 * come from, which database is filled and whether background validation is paused.
 */
#include "exchange/gedcomimport.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/langtext.h"
#include "app/profile.h"
#include "app/userinterface.h"
#include "data/database.h"
#include "data/personops.h"
#include "data/sharedusers.h"
#include "data/validation.h"
#include "exchange/gedcomfiller.h"
#include "exchange/gedcomidentifiers.h"
#include "exchange/gedcomline.h"
#include "exchange/gedcomlines.h"

namespace kinreed {

namespace {

constexpr int kReadingMessage = 1092;
constexpr int kImportingMessage = 1093;
constexpr int kIndexSortKind = 1;  // full name

// The line count of this pass sets the progress step of the second one.
struct FirstPass {
    GedcomIdentifierTables tables;
    int64_t lines = 0;
};

// Numbers the INDI, FAM, SOUR and NOTE records by their identifiers and collects the texts of the
// NOTE records with their CONT and CONC lines. The header has not been read yet, so these texts
// keep the file's character set.
FirstPass ReadIdentifiers(GedcomLineReader& reader) {
    // Only sound level-0 lines are numbered here, as in GedcomFiller::Fill; if the two passes
    // counted differently, lines would fill the wrong records.
    FirstPass pass;
    GedcomIdentifierTables& tables = pass.tables;
    std::string text;
    std::string* note = nullptr;  // the NOTE record the lines belong to
    while (reader.NextLine(text)) {
        ++pass.lines;
        const GedcomLine line = ParseGedcomLine(text);
        if (!line.Sound()) {
            // A broken level-0 line still ends the NOTE record, so the CONT and CONC lines after
            // it are not added to the wrong note. A line without a level ends nothing.
            if (line.form != GedcomLine::Form::NoLevel && line.level == 0) note = nullptr;
            continue;
        }
        if (line.level == 0) {
            note = nullptr;
            switch (line.tag) {
                case GedcomTag::Indi: tables.persons.Add(line.identifier); break;
                case GedcomTag::Fam: tables.families.Add(line.identifier); break;
                case GedcomTag::Sour: tables.shared.Add(line.identifier); break;
                case GedcomTag::Note:
                    tables.notes.Add(line.identifier);
                    // Each note adds one text, even without an identifier, so note n stays at n -
                    // 1. The pointer would dangle when the vector grows, but it is replaced at
                    // that very moment.
                    note = &tables.noteTexts.emplace_back(line.value);
                    break;
                default: break;
            }
        } else if (note && line.tag == GedcomTag::Cont) {
            // "NOTE ab", "CONC c" and "CONT d" together give "abc", a line break and "d".
            note->append("\r\n").append(line.value);
        } else if (note && line.tag == GedcomTag::Conc) {
            note->append(line.value);
        }
    }
    tables.persons.Seal();
    tables.families.Seal();
    tables.shared.Seal();
    tables.notes.Seal();
    return pass;
}

// Empty records for everything the first pass found, after those already in the database.
void CreateRecords(Database& db, const GedcomIdentifierTables& tables) {
    // Appending in file order after the existing records is what makes offset plus running number
    // the right record number.
    db.Persons.Reserve(static_cast<size_t>(db.Persons.Count() + tables.persons.Count()));
    for (int32_t i = 0; i < tables.persons.Count(); ++i) db.Persons.Append(std::make_unique<tperson>());
    db.Families.Reserve(static_cast<size_t>(db.Families.Count() + tables.families.Count()));
    for (int32_t i = 0; i < tables.families.Count(); ++i) db.Families.Append(std::make_unique<tfamily>());
    // Shared records start as places; a citation as a source or a note gives them their kind.
    for (int32_t i = 0; i < tables.shared.Count(); ++i) db.Shared.AppendShared(kPlace, {});
}

std::string ListedLine(int64_t number, std::string_view line) {
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "%5lld - ", static_cast<long long>(number));
    return prefix + std::string(line);
}

// One import into one database. The options are held by reference and must live until Run returns.
class Import {
public:
    Import(Database& db, const GedcomImportOptions& options) : db_(db), options_(options) {}

    GedcomImportResult Run(GedcomLineReader& reader, GedcomLineReader::OpenResult opened) {
        GedcomImportResult result;
        if (opened == GedcomLineReader::OpenResult::CannotOpen) result.status = GedcomImportResult::Status::CannotOpen;
        if (opened == GedcomLineReader::OpenResult::NotGedcom) result.status = GedcomImportResult::Status::NotGedcom;
        // Leaves before NewDatabase, so a file that cannot be read does not cost the user the
        // current records.
        if (result.status != GedcomImportResult::Status::Imported) return result;
        if (!options_.addToDatabase) NewDatabase(db_);
        ReadAndFill(reader, result);
        Finish();
        return result;
    }

private:
    void Tell(GedcomImportPass pass, int percent) const {
        // Calling an empty std::function would throw, so the callback is tested first.
        if (options_.progress) options_.progress(pass, percent);
    }

    // Both passes; the identifier tables and the note texts are gone when it returns.
    void ReadAndFill(GedcomLineReader& reader, GedcomImportResult& result) {
        Tell(GedcomImportPass::Reading, 0);
        UI().ShowBusyMessage(LangText(kReadingMessage));
        const FirstPass first = ReadIdentifiers(reader);
        UI().HideBusyMessage();
        // Must be read before CreateRecords, which raises these counts; taken afterwards, the
        // offsets would point past the new records.
        const GedcomOffsets offsets{db_.Persons.Count(), db_.Families.Count(), db_.Shared.Count()};
        CreateRecords(db_, first.tables);
        result.persons = first.tables.persons.Count();
        result.families = first.tables.families.Count();
        result.shared = first.tables.shared.Count();

        Tell(GedcomImportPass::Importing, 0);
        UI().ShowBusyMessage(LangText(kImportingMessage));
        FillRecords(reader, first, offsets, result);
        UI().HideBusyMessage();
    }

    void FillRecords(GedcomLineReader& reader, const FirstPass& first, GedcomOffsets offsets,
                     GedcomImportResult& result) {
        const tprofile& mapping = options_.mapping ? *options_.mapping : Profile();
        GedcomFiller filler(db_, mapping, first.tables, offsets, reader.Encoding() == GedcomEncoding::EightBit);
        const int64_t step = std::max<int64_t>(1, first.lines / 100);
        // The first pass has read to the end.
        reader.Rewind();
        std::string text;
        std::vector<bool> takenAtLevel;  // whether the last line of each level was taken
        for (int64_t number = 1; reader.NextLine(text); ++number) {
            const GedcomLine line = ParseGedcomLine(text);
            const bool taken = filler.Fill(line);
            if (!taken) {
                ++result.rejected;
                // Beyond the limit lines are still counted in rejected, only no longer listed.
                if (result.rejectedLines.size() < GedcomImportResult::kMaxListedLines)
                    result.rejectedLines.push_back(ListedLine(number, filler.Displayed(text)));
                // For level 0 this wraps to a huge index, but the test of level 0 below comes
                // first and it is never used.
                const auto parent = static_cast<size_t>(line.level - 1);
                if (line.Sound() && (line.level == 0 || (parent < takenAtLevel.size() && takenAtLevel[parent])))
                    ++result.rejectedTags[std::string(line.tagText)];
            }
            if (line.Sound()) {
                // Levels the file skipped are filled with false, so a line below such a gap counts
                // as having a rejected parent.
                if (takenAtLevel.size() <= static_cast<size_t>(line.level)) takenAtLevel.resize(line.level + 1);
                takenAtLevel[line.level] = taken;
            }
            if (number % step == 0) Tell(GedcomImportPass::Importing, static_cast<int>(std::min<int64_t>(100, number / step)));
        }
        // Stores the last record's texts when no further level-0 line has flushed them.
        filler.Finish();
        result.submitterName = filler.SubmitterName();
    }

    // As after loading: the name index, the title lists, the adopted-children counts and the users.
    void Finish() {
        db_.Index.RebuildIndex(db_, kIndexSortKind);
        // SetSharedKind writes the kind straight into the record, so the title lists are rebuilt
        // only after the last citation has been read.
        db_.Shared.RebuildTitleLists();
        RecountAdoptedChildren(db_);
        RebuildUsers(db_);
        db_.Modified = true;
    }

    Database& db_;
    const GedcomImportOptions& options_;
};

// Validation stays stopped while records are empty or half filled, and starts again even when the
// file could not be opened.
GedcomImportResult RunImport(Database& db, GedcomLineReader& reader, GedcomLineReader::OpenResult opened,
                             const GedcomImportOptions& options) {
    StopValidation();
    GedcomImportResult result = Import(db, options).Run(reader, opened);
    StartValidationTimer();
    return result;
}

}  // namespace

GedcomImportResult ImportGedcomFile(Database& db, const std::string& path, const GedcomImportOptions& options) {
    GedcomLineReader reader;
    const auto opened = reader.OpenFile(path);
    GedcomImportResult result = RunImport(db, reader, opened, options);
    // Adding to a database keeps its own name. The test for an empty path protects back(), which
    // needs at least one character.
    if (result.status == GedcomImportResult::Status::Imported && !options.addToDatabase && !path.empty()) {
        db.CurrentFileName = path;
        db.CurrentFileName.back() = '6';
        db.HasFileName = true;
        // Both directories are derived from the new name, so they follow its last change.
        db.PictureDir = PictureDirOf(db.CurrentFileName);
        db.WebDir = WebDirOf(db.CurrentFileName);
    }
    return result;
}

// Takes the same route as a file import but leaves the name and directory fields to NewDatabase.
GedcomImportResult ImportGedcomBytes(Database& db, std::string_view bytes, const GedcomImportOptions& options) {
    GedcomLineReader reader;
    const auto opened = reader.OpenBytes(bytes);
    return RunImport(db, reader, opened, options);
}

GedcomImportResult ScanGedcomFile(const std::string& path, const tprofile& mapping) {
    Database scratch;
    GedcomLineReader reader;
    const auto opened = reader.OpenFile(path);
    // addToDatabase stays false and no progress is reported, though the busy messages still
    // appear. The filled scratch database is dropped on return; only the result survives.
    GedcomImportOptions options;
    options.mapping = &mapping;
    // The scratch database is nobody's: the background validation of the program's database goes on.
    return Import(scratch, options).Run(reader, opened);
}

}  // namespace kinreed
