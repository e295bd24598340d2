/*
 * Collects the records to export, then builds the whole file in memory and hands it back as one
 * string. CollectForExport fills an ExportSelection with record numbers and marks; GedcomWriter
 * walks the numbers and uses the marks to leave out family links to records outside the selection.
 * All text goes through one GedcomOutput, created with the chosen charset, and dates pass through
 * one GedcomDateWriter. The selection must be complete before the writer runs, and database,
 * options and selection must outlive it.
 */
#include "exchange/gedcomexport.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "app/richtext.h"
#include "app/today.h"
#include "app/version.h"
#include "data/database.h"
#include "data/familyops.h"
#include "exchange/gedcomcontinuation.h"
#include "exchange/gedcomdatewriter.h"
#include "exchange/gedcomoutput.h"
#include "exchange/gedcomscope.h"

namespace kinreed {

namespace {

constexpr size_t kNameValueLength = 151;
constexpr size_t kSharedChangeDateLength = 16;
// A shared record's long text is written from three characters on.
constexpr size_t kShortestSharedText = 3;
constexpr int kFirstExportedUserText = 2;  // 1 (CAUS) is read by the import only
constexpr int kLastUserTextIndex = 7;
// Generous sizes of a record's lines: reserved memory that is never written costs nothing.
constexpr size_t kPersonBytes = 512;
constexpr size_t kOtherRecordBytes = 256;

constexpr std::array<std::pair<PersonEvent, std::string_view>, 4> kLifeEvents = {
    {{kBirth, "BIRT"}, {kChristening, "CHR"}, {kDeath, "DEAT"}, {kBurial, "BURI"}}};
constexpr std::array<std::string_view, 3> kSharedNoteTags = {"1 _NO1", "1 _NO2", "1 _NO3"};

// The marks are indexed by record number from 1. Zero, negative or too large numbers count as
// unmarked, so callers can pass an absent link without a check of their own.
bool IsMarked(const std::vector<bool>& marks, int32_t n) {
    return n > 0 && n < static_cast<int32_t>(marks.size()) && marks[n];
}

std::string_view CharLine(GedcomCharset charset) {
    switch (charset) {
        case GedcomCharset::SixteenBit: return "1 CHAR UNICODE ";
        case GedcomCharset::Utf8: return "1 CHAR UTF-8";
        case GedcomCharset::Ansi: break;
    }
    return "1 CHAR ANSI";
}

// Changes a to z only; other bytes stay as they are, whatever the code page.
std::string UpperCaseAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// Serves for one Write, which takes the bytes out of the output at its end. It keeps references to
// its three arguments, not copies.
class GedcomWriter {
public:
    GedcomWriter(const Database& db, const GedcomExportOptions& options, const ExportSelection& selection)
        : db_(db), options_(options), selection_(selection), out_(options.charset) {}

    std::string Write() {
        // An estimate, not a limit: 1000 persons, 400 families and 300 shared records reserve
        // 512,000 + 256 * 700 = 691,200 bytes. All shared records are counted here, also those
        // without a mark.
        out_.Reserve(kPersonBytes * selection_.persons.size() +
                     kOtherRecordBytes * (selection_.families.size() + static_cast<size_t>(db_.Shared.Count())));
        WriteHeader();
        WriteSubmitter();
        for (int32_t n = 1; n <= db_.Shared.Count(); ++n)
            if (IsMarked(selection_.sharedMarks, n) && db_.Shared.SharedAt(n)->InUse) WriteShared(n);
        for (int32_t n : selection_.persons)
            if (const tperson* person = db_.Person(n); person && person->InUse()) WritePerson(*person);
        for (int32_t n : selection_.families)
            if (const tfamily* family = db_.Family(n); family && family->InUse()) WriteFamily(*family);
        Line("0 TRLR");
        return out_.TakeBytes();
    }

private:
    // Writes the text unchanged, so it must hold no line breaks; values from the database go
    // through the two-argument form.
    void Line(std::string_view text) {
        out_ << text;
        out_.EndLine();
    }
    void Line(std::string_view tag, std::string_view value) {
        out_ << tag;
        EndWithValue(value);
    }
    // A one-line value holding line breaks (imports append lines to texts) would
    // break the file: its breaks become blanks.
    void EndWithValue(std::string_view value) {
        if (value.find_first_of("\r\n") == std::string_view::npos) {
            out_ << value;
        } else {
            std::string flat(value);
            // Each break character becomes its own blank, so a CR LF leaves two.
            std::replace_if(flat.begin(), flat.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
            out_ << flat;
        }
        out_.EndLine();
    }
    // tag + " @" + letter + n + "@", e.g. "1 FAMS @F12@".
    void PointerLine(std::string_view tag, char letter, int32_t n) {
        out_ << tag << " @" << letter << n << '@';
        out_.EndLine();
    }

    void WriteHeader() {
        Line("0 HEAD");
        Line("1 SOUR KINRED");
        Line("2 VERS ", kProgramVersion);
        Line("1 DATE ", dates_.Date(TodayText()));
        Line("1 DEST PAF");
        Line(CharLine(options_.charset));
        Line("1 FILE ", UpperCaseAscii(options_.fileName));
    }

    // The submitter shares the identifier @S1@ with shared record 1; readers tell them apart by the tag.
    void WriteSubmitter() {
        Line("0 @S1@ SUBM");
        Line("1 NAME ", db_.Header.Author());
        Line("1 COMM ", db_.Header.Title());
        // The COMM line carries the title, so even the note's first line is a CONT line; an empty
        // note adds none.
        for (std::string_view line : SplitAtLineEnds(db_.Note.Text())) Line("2 CONT ", line);
    }

    void WriteShared(int32_t n) {
        // Write has already checked that the record is in use.
        const tcomdat& record = *db_.Shared.SharedAt(n);
        out_ << "0 @S" << n << "@ SOUR";
        out_.EndLine();
        Line("1 TITL ", record.Title().Text());
        // The length is that of the stored text, before any conversion to plain text.
        if (record.LongText.Text().size() >= kShortestSharedText) LongText('1', "TEXT", record.LongText.Text(), true);
        Line("1 CHAN");
        // A date cut to the full 16 characters is longer than the date writer remembers and is
        // converted anew each time; shorter ones come from its table.
        Line("2 DATE ", dates_.Date(record.ChangeDate.Text().substr(0, kSharedChangeDateLength)));
    }

    // `tag` + " " + the first piece, then level + 1 CONT or CONC lines.
    void LongText(char level, std::string_view tag, std::string_view stored, bool cutAfterBlank) {
        std::string_view text = stored;
        if (!options_.rtfNotes) {
            // The pieces made below are views into `plain_`, so it must not change until the last
            // of them is written.
            RichToPlainZ(stored, plain_);
            text = plain_;
        }
        const std::vector<GedcomTextPiece> pieces = SplitLongText(text, cutAfterBlank);
        out_ << level << ' ' << tag << ' ' << pieces.front().text;
        out_.EndLine();
        // All continuation lines share one level, a single digit: under '1' they are '2'. A line
        // of 500 characters cut without regard to blanks gives the tag line with 240, then CONC
        // lines with 240 and 20.
        const char next = static_cast<char>(level + 1);
        for (size_t i = 1; i < pieces.size(); ++i) {
            out_ << next << (pieces[i].concatenated ? " CONC " : " CONT ") << pieces[i].text;
            out_.EndLine();
        }
    }

    void OptionalLongText(char level, std::string_view tag, const TextBlock& text, bool cutAfterBlank) {
        if (!text.IsEmpty()) LongText(level, tag, text.Text(), cutAfterBlank);
    }

    std::string_view PlaceTitle(int32_t n) const {
        // The view points into the shared record's own text; a number without a record gives an
        // empty title, which callers treat as no place.
        const tcomdat* place = db_.Shared.SharedAt(n);
        return place ? place->Title().Text() : std::string_view{};
    }

    // DATE, PLAC and SOUR under an event line.
    void EventDetails(const EventRow& event, std::string_view place, bool familyDate) {
        if (!event.Date.IsEmpty())
            Line("2 DATE ", familyDate ? dates_.FamilyDate(event.Date.Text()) : dates_.Date(event.Date.Text()));
        if (!place.empty()) Line("2 PLAC ", place);
        if (event.Source > 0) PointerLine("2 SOUR", 'S', event.Source);
    }

    // The event line and its details, when the event has a date or a place.
    void OptionalEvent(std::string_view tag, const EventRow& event, bool familyDate) {
        const std::string_view place = PlaceTitle(event.Place);
        // A source alone does not bring the event into the file.
        if (event.Date.IsEmpty() && place.empty()) return;
        out_ << "1 " << tag;
        out_.EndLine();
        EventDetails(event, place, familyDate);
    }

    void TextLine(std::string_view tag, const TextBlock& text) {
        if (!text.IsEmpty()) Line(tag, text.Text());
    }

    void SharedNoteLines(const std::array<int32_t, 3>& notes) {
        // The position chooses the tag, and gaps are not closed up: notes {0, 7, 0} give only "1
        // _NO2 @S7@".
        for (size_t i = 0; i < notes.size(); ++i)
            if (notes[i] > 0) PointerLine(kSharedNoteTags[i], 'S', notes[i]);
    }

    void WritePerson(const tperson& person) {
        out_ << "0 @I" << person.ID() << "@ INDI";
        out_.EndLine();
        // "Anna" and "Berg" give "Anna/Berg/"; the slashes enclose the last name and are written
        // even when it is empty.
        name_.assign(person.FirstName()).append("/").append(person.LastName()).append("/");
        Line("1 NAME ", std::string_view(name_).substr(0, kNameValueLength));
        Line(person.IsMale() ? "1 SEX M" : "1 SEX F");
        for (const auto& [row, tag] : kLifeEvents) OptionalEvent(tag, person.Events[row], false);
        for (int i = 0; i < 2; ++i) {
            // An empty tag means that the field is not exported. The two user events must stay in
            // adjacent rows, as must the three user texts in WriteUserTexts.
            const std::string_view tag = UserEventTag(options_.mapping.userEvents[i]);
            if (!tag.empty()) OptionalEvent(tag, person.Events[kUserEvent1 + i], false);
        }
        TextLine("1 REFN ", person.Texts[kRefNumber]);
        TextLine("1 OCCU ", person.Texts[kOccupation]);
        TextLine("1 NAMR ", person.Texts[kReligiousName]);
        if (!person.Texts[kChangeDate].IsEmpty()) {
            Line("1 CHAN");
            Line("2 DATE ", dates_.Date(person.Text(kChangeDate)));
        }
        OptionalLongText('1', "ADDR", person.Texts[kAddress], false);
        OptionalLongText('1', "NOTE", person.Texts[kPublicNote], false);
        OptionalLongText('1', "NOTP", person.Texts[kPrivateNote], false);
        WriteUserTexts(person);
        SharedNoteLines(person.SharedNotes);
        // Families are numbered from 1 within the person. Only marked ones get a pointer, since a
        // link to a family outside the selection would lead nowhere.
        for (int k = 1; k <= person.FamilyCount(); ++k)
            if (IsMarked(selection_.familyMarks, person.FamilyAt(k))) PointerLine("1 FAMS", 'F', person.FamilyAt(k));
        if (IsMarked(selection_.familyMarks, person.ParentFamily()))
            PointerLine("1 FAMC", 'F', person.ParentFamily());
    }

    // In tag order; of several user texts mapped to one tag only the first counts.
    void WriteUserTexts(const tperson& person) {
        const auto& mapped = options_.mapping.userTexts;
        for (int index = kFirstExportedUserText; index <= kLastUserTextIndex; ++index) {
            for (int i = 0; i < 3; ++i) {
                // With the mapping {4, 4, 2} the third text comes out first, under index 2, then
                // the first text under index 4. The second is left out even when the first is
                // empty, because the break does not depend on the text.
                if (mapped[i] != index) continue;
                const TextBlock& text = person.Texts[kUserText1 + i];
                if (!text.IsEmpty()) {
                    out_ << "1 " << UserTextTag(index) << ' ';
                    EndWithValue(text.Text());
                }
                break;
            }
        }
    }

    void WriteFamily(const tfamily& family) {
        out_ << "0 @F" << family.ID() << "@ FAM";
        out_.EndLine();
        if (IsMarked(selection_.personMarks, family.Husband())) PointerLine("1 HUSB", 'I', family.Husband());
        if (IsMarked(selection_.personMarks, family.Wife())) PointerLine("1 WIFE", 'I', family.Wife());
        // The children keep the order in which the family holds them; those outside the selection
        // are skipped.
        for (int k = 1; k <= ChildrenHeld(family); ++k)
            if (IsMarked(selection_.personMarks, family.ChildAt(k))) PointerLine("1 CHIL", 'I', family.ChildAt(k));
        const std::string_view preMarriage = PreMarriageTag(options_.mapping.preMarriage);
        if (!preMarriage.empty()) OptionalEvent(preMarriage, family.Events[kPreMarriage], true);
        // The marriage is always written, also without any data, for its TYPE line.
        const EventRow& marriage = family.Events[kMarriage];
        Line("1 MARR");
        EventDetails(marriage, PlaceTitle(marriage.Place), true);
        out_ << "2 TYPE " << family.StartStatus();
        out_.EndLine();
        // These notes are level 2 and belong to the MARR line above, so they must come before the
        // next level 1 line.
        OptionalLongText('2', "NOTE", family.Texts[kFamilyNote], true);
        OptionalLongText('2', "NOTP", family.Texts[kFamilyPrivateNote], true);
        SharedNoteLines(family.SharedNotes);
        // The end status is written only together with an end date.
        if (!family.EndDate.IsEmpty()) {
            Line("1 _DIV");
            Line("2 DATE ", dates_.FamilyDate(family.EndDate.Text()));
            out_ << "2 TYPE " << family.EndStatus();
            out_.EndLine();
        }
    }

    const Database& db_;
    const GedcomExportOptions& options_;
    const ExportSelection& selection_;
    GedcomOutput out_;
    GedcomDateWriter dates_;
    std::string plain_;  // the plain form of the long text being written
    // Reused for each person, so that building the name rarely needs new memory.
    std::string name_;
};

}  // namespace

std::optional<std::string> WriteGedcom(Database& db, const GedcomExportOptions& options) {
    ExportSelection selection;
    // When nothing is selected it returns before a writer exists, so the caller gets no value
    // instead of a file with only header and trailer.
    if (!CollectForExport(db, options.scope, options.person, selection)) return std::nullopt;
    return GedcomWriter(db, options, selection).Write();
}

bool ExportGedcom(Database& db, const GedcomExportOptions& options, std::ostream& out) {
    const std::optional<std::string> bytes = WriteGedcom(db, options);
    if (!bytes) return false;
    // The stream is first touched here, after the whole file has been built; an export that
    // selects nothing leaves it as it was.
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // Reports the stream's state right after the write; nothing is flushed here.
    return static_cast<bool>(out);
}

}  // namespace kinreed
