// A database written as GEDCOM and read back with the same field mapping gives back
// its persons, families, events, notes and shared records, field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/dates.h"
#include "app/profile.h"
#include "app/richtext.h"
#include "app/rtfwriter.h"
#include "app/today.h"
#include "data/database.h"
#include "data/generator.h"
#include "exchange/gedcomexport.h"
#include "exchange/gedcomimport.h"
#include "exchange/gedcommapping.h"
#include "gedcom_date_words.h"
#include "rtf_fixtures.h"
#include "test_database.h"

namespace kinreed {
namespace {

// ---- What a field looks like after the round trip -----------------------------------

// One-line values (reference number, occupation, user texts ...) carry a line break as a blank.
std::string OneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

// Notes, addresses and source texts are written as plain text.
std::string LongText(std::string_view stored) { return RichToPlain(stored); }

// A date of the current format is written as day, month name and year (date format 1) and
// read back in that form; any other text comes back as it was.
std::string RoundTripDate(std::string_view text) {
    TDateRec rec;
    rec.InputText = text;
    rec.InputFormat = 1;
    rec.OutputFormat = 1;
    if (ParseDate(rec)) return std::string(text);
    rec.InputFormat = static_cast<int16_t>(CurrentDateFormat());
    return ParseDate(rec) ? rec.OutputText : std::string(text);
}

std::string NumberList(const std::vector<int32_t>& numbers) {
    std::string text;
    for (int32_t n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
    return text;
}

// The file numbers the records anew in list order, so the slots of deleted records close up:
// the imported record numbers by the exported ones, 0 for a record the file does not hold.
class Renumbering {
public:
    explicit Renumbering(const Database& db)
        : persons_(Numbers(db.Persons.Count(), [&](int32_t n) { return db.Person(n)->InUse(); })),
          families_(Numbers(db.Families.Count(), [&](int32_t n) { return db.Family(n)->InUse(); })),
          shared_(Numbers(db.Shared.Count(), [&](int32_t n) { return db.Shared.SharedAt(n)->InUse != 0; })) {}

    int32_t Person(int32_t n) const { return At(persons_, n); }
    int32_t Family(int32_t n) const { return At(families_, n); }
    int32_t Shared(int32_t n) const { return At(shared_, n); }
    int32_t SharedRecords() const { return shared_.empty() ? 0 : *std::max_element(shared_.begin(), shared_.end()); }

private:
    static std::vector<int32_t> Numbers(int32_t count, const std::function<bool(int32_t)>& inUse) {
        std::vector<int32_t> numbers(static_cast<size_t>(count) + 1, 0);
        int32_t next = 0;
        for (int32_t n = 1; n <= count; ++n)
            if (inUse(n)) numbers[n] = ++next;
        return numbers;
    }
    static int32_t At(const std::vector<int32_t>& numbers, int32_t n) {
        return n > 0 && n < static_cast<int32_t>(numbers.size()) ? numbers[n] : 0;
    }

    std::vector<int32_t> persons_, families_, shared_;
};

// Compares an exported database with what the import made of its file and lists every
// difference, one a line, naming the record and the field.
class RoundTripComparison {
public:
    RoundTripComparison(const Database& original, const Database& imported, const GedcomMapping& mapping)
        : was_(original), is_(imported), mapping_(mapping), numbers_(original) {}

    std::string Differences() {
        record_ = "database";
        Expect("author", was_.Header.Author(), is_.Header.Author());
        Expect("title", was_.Header.Title(), is_.Header.Title());
        Expect("note", was_.Note.Text(), is_.Note.Text());
        CompareShared();
        Expect("persons in use", was_.PersonsInUse(), is_.PersonsInUse());
        for (int32_t n = 1; n <= was_.Persons.Count(); ++n)
            if (const tperson& person = *was_.Person(n); person.InUse()) ComparePerson(person);
        Expect("families in use", was_.FamiliesInUse(), is_.FamiliesInUse());
        for (int32_t n = 1; n <= was_.Families.Count(); ++n)
            if (const tfamily& family = *was_.Family(n); family.InUse()) CompareFamily(family);
        return differences_.str();
    }

private:
    void Expect(std::string_view field, std::string_view expected, std::string_view found) {
        if (expected != found)
            differences_ << record_ << ' ' << field << ": expected \"" << expected << "\", found \"" << found << "\"\n";
    }
    void Expect(std::string_view field, int64_t expected, int64_t found) {
        if (expected != found)
            differences_ << record_ << ' ' << field << ": expected " << expected << ", found " << found << '\n';
    }

    // An event travels when it has a date or a place, and then with its source.
    bool HasDateOrPlace(const EventRow& event) const {
        return !event.Date.IsEmpty() || !was_.Shared.SharedTitle(event.Place).empty();
    }
    bool UserEventWritten(const tperson& person, int i) const {
        return !UserEventTag(mapping_.userEvents[i]).empty() && HasDateOrPlace(person.Events[kUserEvent1 + i]);
    }
    bool PreMarriageWritten(const tfamily& family) const {
        return !PreMarriageTag(mapping_.preMarriage).empty() && HasDateOrPlace(family.Events[kPreMarriage]);
    }
    // Of several user texts mapped to one tag only the first travels.
    bool UserTextWritten(int i) const {
        const int index = mapping_.userTexts[i];
        const auto earlier = mapping_.userTexts.begin() + i;
        return index != 1 && !UserTextTag(index).empty() &&
               std::find(mapping_.userTexts.begin(), earlier, index) == earlier;
    }

    void CompareEvent(std::string_view event, const EventRow& was, const EventRow& is, bool written) {
        EventRow expected;
        if (written) {
            expected.Date.Set(RoundTripDate(was.Date.Text()));
            expected.Place = numbers_.Shared(was.Place);
            expected.Source = numbers_.Shared(was.Source);
        }
        const std::string name(event);
        Expect(name + " date", expected.Date.Text(), is.Date.Text());
        Expect(name + " place", expected.Place, is.Place);
        Expect(name + " source", expected.Source, is.Source);
    }

    void CompareSharedNotes(const std::array<int32_t, 3>& was, const std::array<int32_t, 3>& is) {
        for (size_t i = 0; i < was.size(); ++i)
            Expect("shared note " + std::to_string(i + 1), numbers_.Shared(was[i]), is[i]);
    }

    void ComparePerson(const tperson& was) {
        record_ = "person " + std::to_string(was.ID()) + " (" + std::string(was.FirstName()) + " " +
                  std::string(was.LastName()) + ")";
        const tperson* found = is_.Person(numbers_.Person(was.ID()));
        if (!found || found->ID() != numbers_.Person(was.ID())) {
            differences_ << record_ << ": not imported as person " << numbers_.Person(was.ID()) << '\n';
            return;
        }
        const tperson& is = *found;
        Expect("first name", was.FirstName(), is.FirstName());
        Expect("last name", was.LastName(), is.LastName());
        // Any sex other than male is written as F.
        Expect("male", was.IsMale(), is.IsMale());
        constexpr const char* kEvents[] = {"birth", "christening", "death", "burial", "user event 1", "user event 2"};
        for (int row = kBirth; row <= kBurial; ++row)
            CompareEvent(kEvents[row], was.Events[row], is.Events[row], HasDateOrPlace(was.Events[row]));
        for (int i = 0; i < 2; ++i)
            CompareEvent(kEvents[kUserEvent1 + i], was.Events[kUserEvent1 + i], is.Events[kUserEvent1 + i],
                         UserEventWritten(was, i));
        Expect("reference number", OneLine(was.Text(kRefNumber)), is.Text(kRefNumber));
        Expect("occupation", OneLine(was.Text(kOccupation)), is.Text(kOccupation));
        Expect("religious name", OneLine(was.Text(kReligiousName)), is.Text(kReligiousName));
        Expect("change date", RoundTripDate(was.Text(kChangeDate)), is.Text(kChangeDate));
        Expect("address", LongText(was.Text(kAddress)), is.Text(kAddress));
        Expect("public note", LongText(was.Text(kPublicNote)), is.Text(kPublicNote));
        Expect("private note", LongText(was.Text(kPrivateNote)), is.Text(kPrivateNote));
        for (int i = 0; i < 3; ++i) {
            const auto slot = static_cast<PersonText>(kUserText1 + i);
            Expect("user text " + std::to_string(i + 1), UserTextWritten(i) ? OneLine(was.Text(slot)) : "",
                   is.Text(slot));
        }
        CompareSharedNotes(was.SharedNotes, is.SharedNotes);
        std::vector<int32_t> families, importedFamilies;
        for (int k = 1; k <= was.FamilyCount(); ++k)
            if (const int32_t family = numbers_.Family(was.FamilyAt(k))) families.push_back(family);
        for (int k = 1; k <= is.FamilyCount(); ++k) importedFamilies.push_back(is.FamilyAt(k));
        Expect("own families", NumberList(families), NumberList(importedFamilies));
        Expect("parent family", numbers_.Family(was.ParentFamily()), is.ParentFamily());
        // Not in the file: the adoptive parents, the living flag, the general-purpose mark,
        // the picture references and the yellow note.
    }

    void CompareFamily(const tfamily& was) {
        record_ = "family " + std::to_string(was.ID());
        const tfamily* found = is_.Family(numbers_.Family(was.ID()));
        if (!found || found->ID() != numbers_.Family(was.ID())) {
            differences_ << record_ << ": not imported as family " << numbers_.Family(was.ID()) << '\n';
            return;
        }
        const tfamily& is = *found;
        Expect("husband", numbers_.Person(was.Husband()), is.Husband());
        Expect("wife", numbers_.Person(was.Wife()), is.Wife());
        std::vector<int32_t> children, importedChildren;
        for (int k = 1; k <= was.ChildCount(); ++k)
            if (const int32_t child = numbers_.Person(was.ChildAt(k))) children.push_back(child);
        for (int k = 1; k <= is.ChildCount(); ++k) importedChildren.push_back(is.ChildAt(k));
        Expect("children", NumberList(children), NumberList(importedChildren));
        // The marriage is always written, also without date and place.
        CompareEvent("marriage", was.Events[kMarriage], is.Events[kMarriage], true);
        CompareEvent("pre-marriage", was.Events[kPreMarriage], is.Events[kPreMarriage], PreMarriageWritten(was));
        // Written as read: a stored 999 is 1, other values above 4 are 0.
        Expect("start status", was.StartStatus(), is.StartStatus());
        Expect("end date", RoundTripDate(was.EndDate.Text()), is.EndDate.Text());
        // The end status travels with the end date only.
        Expect("end status", was.EndDate.IsEmpty() ? 0 : was.EndStatus(), is.EndStatus());
        Expect("note", LongText(was.Texts[kFamilyNote].Text()), is.Texts[kFamilyNote].Text());
        Expect("private note", LongText(was.Texts[kFamilyPrivateNote].Text()), is.Texts[kFamilyPrivateNote].Text());
        CompareSharedNotes(was.SharedNotes, is.SharedNotes);
        // Not in the file: the picture references.
    }

    // Every shared record is a SOUR record in the file; what cites it gives it its kind again:
    // a source of an event makes a source, a shared note a note, and the last citation in the
    // file counts. A record nothing cites comes back as a place.
    std::vector<uint16_t> KindsFromCitations() const {
        std::vector<uint16_t> kinds(static_cast<size_t>(numbers_.SharedRecords()) + 1, kPlace);
        auto cite = [&](int32_t n, uint16_t kind) {
            if (const int32_t shared = numbers_.Shared(n)) kinds[shared] = kind;
        };
        for (int32_t n = 1; n <= was_.Persons.Count(); ++n) {
            const tperson& person = *was_.Person(n);
            if (!person.InUse()) continue;
            for (int row = kBirth; row <= kBurial; ++row)
                if (HasDateOrPlace(person.Events[row])) cite(person.Events[row].Source, kSource);
            for (int i = 0; i < 2; ++i)
                if (UserEventWritten(person, i)) cite(person.Events[kUserEvent1 + i].Source, kSource);
            for (int32_t note : person.SharedNotes) cite(note, kNote);
        }
        for (int32_t n = 1; n <= was_.Families.Count(); ++n) {
            const tfamily& family = *was_.Family(n);
            if (!family.InUse()) continue;
            if (PreMarriageWritten(family)) cite(family.Events[kPreMarriage].Source, kSource);
            cite(family.Events[kMarriage].Source, kSource);
            for (int32_t note : family.SharedNotes) cite(note, kNote);
        }
        return kinds;
    }

    void CompareShared() {
        // A place or source found by its title must not be made a second time.
        Expect("shared records", numbers_.SharedRecords(), is_.Shared.Count());
        const std::vector<uint16_t> kinds = KindsFromCitations();
        for (int32_t n = 1; n <= was_.Shared.Count(); ++n) {
            const tcomdat& was = *was_.Shared.SharedAt(n);
            const tcomdat* is = is_.Shared.SharedAt(numbers_.Shared(n));
            if (!was.InUse || !is) continue;
            record_ = "shared record " + std::to_string(n) + " (" + was.Title().String() + ")";
            Expect("title", was.Title().Text(), is->Title().Text());
            // A long text of up to two characters is not written.
            const std::string_view longText = was.LongText.Text();
            Expect("long text", longText.size() > 2 ? LongText(longText) : "", is->LongText.Text());
            Expect("change date", RoundTripDate(was.ChangeDate.Text().substr(0, 16)), is->ChangeDate.Text());
            Expect("kind", kinds[numbers_.Shared(n)], is->Kind);
            // Not in the file: the serial (the import numbers its records anew) and the pictures.
        }
    }

    const Database& was_;
    const Database& is_;
    const GedcomMapping mapping_;
    const Renumbering numbers_;
    std::string record_;
    std::ostringstream differences_;
};

// ---- The databases sent through the file ------------------------------------------------

using Builder = void (*)(Database& db, const tprofile& mapping);

int32_t AddShared(Database& db, uint16_t kind, const std::string& title, const std::string& longText = {}) {
    const int32_t n = db.Shared.AppendShared(kind, title);
    if (!longText.empty()) db.Shared.SetSharedText(n, 2, longText);
    return n;
}

void SetEvent(EventRow& event, const std::string& date, int32_t place, int32_t source = 0) {
    event.Date.Set(date);
    event.Place = place;
    event.Source = source;
}

// Three generations of the Nordmann family with every field the file carries: Ola marries twice,
// his second marriage brings a son both adopt, his son Per has two children alone. A deleted
// person, family and place close up in the file.
void BuildNordmannFamily(Database& db, const tprofile&) {
    db.Header.SetTitle("The Nordmann family");
    db.Header.SetAuthor("Ann Author");
    db.Note.Set("Collected from the church books.\r\n\r\nThird line after an empty one.");

    const int32_t oslo = AddShared(db, kPlace, "Oslo");
    const int32_t bergen = AddShared(db, kPlace, "Bergen, Hordaland");
    const int32_t gone = AddShared(db, kPlace, "Gone");
    const int32_t aero = AddShared(db, kPlace, "\xC6r\xF8sk\xF8" "bing");
    const int32_t churchBook = AddShared(
        db, kSource, "Church book of Oslo 1850-1900",
        "Parish register, volume 12\r\nBaptisms of the year 1880, entry 212: the boy Ola Johan, son of the crofter "
        "Johan Olsen and his wife Marte, born the third of May and baptised in the church on the tenth, with the "
        "godparents Lars Berg, Kari Dahl and the schoolmaster Nils Holm, all of this parish.");
    const int32_t census = AddShared(db, kSource, "Census 1910", "ab");
    AddShared(db, kSource, "Register nobody cites", "Kept for later.");
    const int32_t legend = AddShared(db, kNote, "Family legend", WriteRtf(test::EditorNote()));
    const int32_t letters =
        AddShared(db, kNote, "Emigration letters", "\r\nLetters from America\r\n\r\nkept in a box.");
    // Last, since every other change of a record sets its change date to today.
    for (int32_t n = 1; n <= db.Shared.Count(); ++n) db.Shared.SetSharedText(n, 3, DateToText(n, 2, 2020));
    db.Shared.SetSharedText(letters, 3, "");
    db.Shared.DeleteShared(gone);

    tperson& ola = test::NewPerson(db, "Ola Johan", "Nordmann", true);
    SetEvent(ola.Events[kBirth], DateToText(3, 5, 1880), oslo, churchBook);
    SetEvent(ola.Events[kChristening], DateToText(10, 5, 1880), oslo, churchBook);
    SetEvent(ola.Events[kDeath], "Abt 1950", bergen);
    SetEvent(ola.Events[kBurial], DateToText(2, 1, 1951), aero, census);
    SetEvent(ola.Events[kUserEvent1], DateToText(1, 6, 1894), oslo, churchBook);
    SetEvent(ola.Events[kUserEvent2], "Aft 1905", bergen, churchBook);
    ola.Texts[kRefNumber].Set("N-1");
    ola.Texts[kOccupation].Set("Farmer\r\nFisherman");
    ola.Texts[kReligiousName].Set("Olaus");
    ola.Texts[kChangeDate].Set(DateToText(15, 6, 2024));
    ola.Texts[kAddress].Set("Storgata 1\r\n0155 Oslo");
    // The second line is cut after 240 characters, right before the blank after "never again".
    ola.Texts[kPublicNote].Set(
        "The eldest of nine.\r\nHe sailed from Bergen to New York in the spring of 1905 and worked three years on "
        "the farms of Minnesota and North Dakota before he came home with enough money to buy the farm at "
        "\xC6r\xF8sk\xF8" "bing, where he lived until the day he died, never again leaving the island for more than "
        "a week at a time, as his children later told.\r\n\r\nHe is buried beside his second wife.");
    ola.Texts[kPrivateNote].Set("Kept apart from his brothers.");
    ola.Texts[kUserText1].Set("Norwegian\r\nAmerican");
    ola.Texts[kUserText2].Set("Lutheran");
    ola.Texts[kUserText3].Set("Cand. theol.");
    ola.Texts[kYellowNote].Set("Check the census");
    ola.SharedNotes = {legend, 0, letters};
    tperson& kari = test::NewPerson(db, "Kari", "Hansen", false, DateToText(1, 2, 1882), DateToText(9, 9, 1920));
    kari.Events[kBirth].Place = bergen;
    kari.SharedNotes[1] = legend;
    test::NewPerson(db, "Deleted", "Person", true).SetInt(kPersonID, 0);
    tperson& ingrid = test::NewPerson(db, "Ingrid", "\xD8stby", false, DateToText(12, 12, 1890));
    SetEvent(ingrid.Events[kDeath], DateToText(30, 11, 1960), 0, census);
    ingrid.Texts[kUserText2].Set("Catholic");
    ingrid.SetInt(kPersonLiving, 1);
    tperson& per = test::NewPerson(db, "Per", "Nordmann", true, DateToText(1, 3, 1905));
    SetEvent(per.Events[kChristening], "", oslo, churchBook);
    per.Events[kBurial].Source = churchBook;  // a source alone makes no event
    per.Texts[kOccupation].Set("Sailor");
    tperson& aase = test::NewPerson(db, "\xC5se", "Nordmann", false, DateToText(17, 7, 1908));
    aase.Texts[kPublicNote].Set(WriteRtf(test::EditorNote()));
    tperson& mikkel = test::NewPerson(db, "Mikkel", "Nordmann", true, DateToText(5, 5, 1921));
    mikkel.Events[kBirth].Place = aero;
    tperson& lars = test::NewPerson(db, "Lars", "Nordmann", true, DateToText(2, 2, 1925));
    tperson& nils = test::NewPerson(db, "Nils", "Nordmann", true, "Abt 1935");
    tperson& unnamed = test::NewPerson(db, "", "Nordmann", false);

    tfamily& first = test::NewFamily(db, &ola, &kari, {&per, &aase});
    SetEvent(first.Events[kMarriage], DateToText(20, 6, 1904), oslo, churchBook);
    SetEvent(first.Events[kPreMarriage], DateToText(1, 1, 1904), bergen, census);
    first.Ints[kStartStatus] = 999;
    first.Texts[kFamilyNote].Set(
        "They met at the harvest feast of 1903 at the farm of her uncle in Bergen, where Ola had come to sell "
        "the fish of the spring and Kari served at the tables; her father would hear of no wedding before Ola "
        "had a farm of his own, so they waited a year and were married in the church of Oslo.");
    first.Texts[kFamilyPrivateNote].Set("Banns read\r\nthree times.");
    first.SharedNotes[1] = letters;
    first.EndDate.Set(DateToText(9, 9, 1920));
    first.Ints[kEndStatus] = 2;
    db.Families.Append(std::make_unique<tfamily>());  // a deleted family
    tfamily& second = test::NewFamily(db, &ola, &ingrid, {&mikkel, &lars});
    SetEvent(second.Events[kMarriage], "Abt 1922", aero);
    second.Ints[kStartStatus] = 2;
    second.Ints[kEndStatus] = 3;  // without an end date
    mikkel.SetInt(kPersonAdoptiveFather, ola.ID());
    mikkel.SetInt(kPersonAdoptiveMother, ingrid.ID());
    test::NewFamily(db, &per, nullptr, {&nils, &unnamed});
}

void GenerateFamilyHistory(Database& db, const tprofile&) { GenerateDatabase(db, 300); }

// The demonstration family as the program makes it from its GEDCOM file.
void ImportDemonstrationFamily(Database& db, const tprofile& mapping) {
    GedcomImportOptions options;
    options.mapping = &mapping;
    ASSERT_EQ(ImportGedcomFile(db, KINREED_SOURCE_DIR "/demo/demo-family.ged", options).status,
              GedcomImportResult::Status::Imported);
    ASSERT_GT(db.PersonsInUse(), 50);
}

// ---- The round trips ------------------------------------------------------------------------

struct RoundTripCase {
    const char* name;
    Builder build;
    GedcomCharset charset;
    int dateFormat;
    GedcomMapping mapping;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

// Every user field mapped: NATI, RELI and EDUC, CONF and IMMI, ENGA.
const GedcomMapping kFullMapping{{2, 3, 7}, {4, 6}, 1};
// User text 1 as CAUS (read only), two user texts on PHON, no user event 1, no pre-marriage event.
const GedcomMapping kPartialMapping{{1, 5, 5}, {0, 2}, 0};

// Today is 15 June 2024 in the case's date format; the month and qualifier words are English.
class GedcomRoundTripTest : public test::GedcomDateFixture {
protected:
    // Builds the case's database in `db`, writes it and reads the file into `imported`.
    void RoundTrip(const RoundTripCase& c) {
        Profile().SetDateFormat(c.dateFormat);
        SetTodayText(DateToText(15, 6, 2024));
        StoreMappingInProfile(c.mapping, mappingWords);
        c.build(db, mappingWords);
        if (HasFatalFailure()) return;

        GedcomExportOptions options;
        options.charset = c.charset;
        options.mapping = c.mapping;
        options.fileName = "ROUNDTRIP.GED";
        const std::optional<std::string> file = WriteGedcom(db, options);
        ASSERT_TRUE(file.has_value());
        GedcomImportOptions importOptions;
        importOptions.mapping = &mappingWords;
        const GedcomImportResult result = ImportGedcomBytes(imported, *file, importOptions);
        ASSERT_EQ(result.status, GedcomImportResult::Status::Imported);
        // The reader takes every line the writer writes.
        std::string rejected;
        for (const std::string& line : result.rejectedLines) rejected += line + "\n";
        EXPECT_EQ(result.rejected, 0) << rejected;
    }

    tprofile mappingWords;
    Database imported;
};

class GedcomRoundTrip : public GedcomRoundTripTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(GedcomRoundTrip, GivesBackEveryFieldTheFileCarries) {
    ASSERT_NO_FATAL_FAILURE(RoundTrip(GetParam()));
    const std::string differences = RoundTripComparison(db, imported, GetParam().mapping).Differences();
    EXPECT_TRUE(differences.empty()) << differences;
}

INSTANTIATE_TEST_SUITE_P(
    GedcomFiles, GedcomRoundTrip,
    ::testing::Values(RoundTripCase{"built_ansi", BuildNordmannFamily, GedcomCharset::Ansi, 1, kFullMapping},
                      RoundTripCase{"built_16_bit", BuildNordmannFamily, GedcomCharset::SixteenBit, 1, kFullMapping},
                      RoundTripCase{"built_dates_dd_mm_yyyy", BuildNordmannFamily, GedcomCharset::Ansi, 2, kFullMapping},
                      RoundTripCase{"built_partial_mapping", BuildNordmannFamily, GedcomCharset::Ansi, 1, kPartialMapping},
                      RoundTripCase{"generated_ansi", GenerateFamilyHistory, GedcomCharset::Ansi, 2, kFullMapping},
                      RoundTripCase{"generated_16_bit", GenerateFamilyHistory, GedcomCharset::SixteenBit, 1, kFullMapping},
                      RoundTripCase{"demonstration_ansi", ImportDemonstrationFamily, GedcomCharset::Ansi, 1, kFullMapping},
                      RoundTripCase{"demonstration_16_bit", ImportDemonstrationFamily, GedcomCharset::SixteenBit, 2, kPartialMapping},
                      RoundTripCase{"built_utf_8", BuildNordmannFamily, GedcomCharset::Utf8, 1, kFullMapping},
                      RoundTripCase{"generated_utf_8", GenerateFamilyHistory, GedcomCharset::Utf8, 2, kPartialMapping},
                      RoundTripCase{"demonstration_utf_8", ImportDemonstrationFamily, GedcomCharset::Utf8, 1, kFullMapping}),
    [](const auto& info) { return std::string(info.param.name); });

// The comparison itself: a field changed after the import is reported with its record.
struct Alteration {
    const char* name;
    std::function<void(Database&)> alter;
    const char* reported;
};

void PrintTo(const Alteration& a, std::ostream* out) { *out << a.name; }

class GedcomRoundTripComparison : public GedcomRoundTripTest, public ::testing::WithParamInterface<Alteration> {};

TEST_P(GedcomRoundTripComparison, ReportsTheRecordAndFieldThatDiffer) {
    ASSERT_NO_FATAL_FAILURE(RoundTrip({"built", BuildNordmannFamily, GedcomCharset::Ansi, 1, kFullMapping}));
    GetParam().alter(imported);
    const std::string differences = RoundTripComparison(db, imported, kFullMapping).Differences();
    EXPECT_NE(differences.find(GetParam().reported), std::string::npos) << differences;
}

INSTANTIATE_TEST_SUITE_P(
    GedcomFiles, GedcomRoundTripComparison,
    ::testing::Values(
        Alteration{"occupation", [](Database& db) { db.Person(1)->Texts[kOccupation].Set("Smith"); },
                   "person 1 (Ola Johan Nordmann) occupation"},
        Alteration{"birth_place", [](Database& db) { db.Person(1)->Events[kBirth].Place = 2; },
                   "person 1 (Ola Johan Nordmann) birth place"},
        Alteration{"child_order",
                   [](Database& db) {
                       tfamily& family = *db.Family(1);
                       std::swap(family.Ints[kFirstChild], family.Ints[kFirstChild + 1]);
                   },
                   "family 1 children"},
        Alteration{"family_note", [](Database& db) { db.Family(1)->Texts[kFamilyNote].Clear(); }, "family 1 note"},
        Alteration{"shared_kind", [](Database& db) { db.Shared.SharedAt(1)->Kind = kNote; },
                   "shared record 1 (Oslo) kind"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinreed
