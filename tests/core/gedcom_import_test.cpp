/*
 * Feeds GEDCOM text, mostly built in memory, through the import and compares the database, the
 * counts and the rejected lines with expected values. Small builders join lines into a file, which
 * the shared fixture imports into a fresh database with a fixed tag mapping. Tables of rows drive
 * the parameterised tests for encodings, line ends, refusals, persons, families and line parts,
 * and single tests cover numbering, limits and progress. Expected record numbers count from 1 in
 * the order of the records in the file. The fixture changes language texts and profile settings
 * that outlive a single test, so its setup and teardown must stay paired.
 */
#include "exchange/gedcomimport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/codepage.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/personfields.h"
#include "exchange/gedcomline.h"
#include "exchange/ibmpc.h"
#include "gedcom_date_words.h"
#include "temp_folder.h"
#include "test_database.h"

namespace kinreed {
namespace {

using FieldTexts = std::vector<std::pair<int, std::string>>;

// The lines, each with the line end.
std::string Lines(const std::vector<std::string>& lines, std::string_view end = "\r\n") {
    // The end follows the last line too, so a one-line list still gives a line that is properly
    // ended.
    std::string text;
    for (const std::string& line : lines) text.append(line).append(end);
    return text;
}

// A file: the header naming the character set, the records and the trailer.
std::string GedcomFile(const std::vector<std::string>& records, std::string_view charset = "ANSI",
                       std::string_view end = "\r\n") {
    std::vector<std::string> lines = {"0 HEAD", "1 CHAR " + std::string(charset)};
    lines.insert(lines.end(), records.begin(), records.end());
    lines.push_back("0 TRLR");
    return Lines(lines, end);
}

// Windows-1252 text as 16-bit characters, with or without byte-order mark.
std::string Utf16Bytes(std::string_view text, bool bigEndian, bool mark) {
    // Going through real 16-bit units means that one Windows-1252 byte gives two file bytes: E9
    // becomes 00E9, written E9 00 in little-endian order and 00 E9 in big-endian order.
    std::u16string units = Cp1252ToUtf16(text);
    // The mark goes in as a unit before the split into bytes, so it takes the same byte order as
    // the text: FF FE for little endian, FE FF for big endian.
    if (mark) units.insert(units.begin(), u'\uFEFF');
    std::string bytes;
    for (char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// GoogleTest accepts only letters, digits and underscores in parameter names, and they must differ
// within a suite. "TGC55C.ged" becomes "TGC55C_ged"; two names that differ in punctuation alone
// would collide.
std::string TestName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    // The cast in the loop matters for bytes above 7F: isalnum is undefined for negative values
    // other than EOF, and plain char may be signed.
    return name;
}

// The language's date words, and a mapping: user text 1 PHON, user text 2 NATI, user text 3 none,
// user event 1 CONF, user event 2 none, the pre-marriage event ENGA. The name index sets the sort mode.
class GedcomImportTest : public ::testing::Test {
protected:
    // Runs before each test. The sort mode has to be read before an import can change it, because
    // the teardown writes this saved value back.
    void SetUp() override {
        savedSortMode_ = Profile().SortMode();
        SetLanguageTexts(test::GedcomDateTexts());
        // Words 2 to 4 map the user texts, 9 and 10 the user events, and 11 the pre-marriage
        // event, in the order given above the class. A zero means no tag is mapped, which the rows
        // about missing mappings depend on.
        mapping.SetSettingWord(2, 5);
        mapping.SetSettingWord(3, 2);
        mapping.SetSettingWord(4, 0);
        mapping.SetSettingWord(9, 4);
        mapping.SetSettingWord(10, 0);
        mapping.SetSettingWord(11, 1);
    }
    // Undoes both changes to shared state. Without it a later test in the same process would run
    // with these date words or with the sort mode an import left behind.
    void TearDown() override {
        SetLanguageTexts({});
        Profile().SetSettingWord(1, static_cast<int16_t>(savedSortMode_));
    }

    // Imports from memory with the fixture's mapping. With add left false, the imported records
    // take the place of those in the database; with true they are appended. The options hold a
    // pointer to the mapping, which as a member outlives the call.
    GedcomImportResult Import(std::string_view bytes, bool add = false) {
        GedcomImportOptions options;
        options.mapping = &mapping;
        options.addToDatabase = add;
        return ImportGedcomBytes(db, bytes, options);
    }

    // GoogleTest builds a new fixture object for each test, so no records carry over from one test
    // or table row to the next.
    Database db;
    tprofile mapping;

private:
    int savedSortMode_ = 1;
};

// ---------------------------------------------------------------------------------------------
// The sample files: each imports, with a person for every INDI and a family for every FAM record.

struct SampleFile {
    // The name is relative to the gedcom folder of the test data and also serves as the test's
    // name once its punctuation is replaced.
    const char* name;
    int32_t persons;
    int32_t families;
};

class GedcomImportSampleFile : public GedcomImportTest, public ::testing::WithParamInterface<SampleFile> {};

TEST_P(GedcomImportSampleFile, GivesARecordForEveryIndiAndFamRecord) {
    const SampleFile& file = GetParam();
    GedcomImportOptions options;
    options.mapping = &mapping;
    const GedcomImportResult result =
        ImportGedcomFile(db, std::string(KINREED_TESTDATA_DIR "/gedcom/") + file.name, options);
    // An assertion rather than an expectation: after a failed import the counts below would only
    // add misleading failures.
    ASSERT_EQ(result.status, GedcomImportResult::Status::Imported);
    EXPECT_EQ(result.persons, file.persons);
    EXPECT_EQ(result.families, file.families);
    // The database starts empty, so the counts the import reports must equal the records in use,
    // and the name index must hold one entry per person.
    EXPECT_EQ(db.PersonsInUse(), file.persons);
    EXPECT_EQ(db.FamiliesInUse(), file.families);
    EXPECT_EQ(db.Index.Count(), file.persons);
    EXPECT_EQ(FindIntegrityFailure(db).code, 0);
    // Every link leads to a record of the file.
    for (const auto& person : db.Persons) {
        // Record numbers run from 1 to the count. The check is on the upper end, so a person with
        // a zero here passes.
        EXPECT_LE(person->ParentFamily(), db.Families.Count());
        for (int k = 1; k <= person->FamilyCount(); ++k) EXPECT_LE(person->FamilyAt(k), db.Families.Count());
    }
    for (const auto& family : db.Families) {
        EXPECT_LE(family->Husband(), db.Persons.Count());
        EXPECT_LE(family->Wife(), db.Persons.Count());
        // A child that is counted must be a real link, so its number has to be above zero, unlike
        // the spouse links above, where zero is let through.
        for (int k = 1; k <= family->ChildCount(); ++k) EXPECT_GT(family->ChildAt(k), 0);
    }
}

// The first two rows are the same sample in two encodings and therefore share their counts. The
// largest file has 3010 persons, so this suite also covers imports well beyond the built-in
// examples.
INSTANTIATE_TEST_SUITE_P(GedcomFiles, GedcomImportSampleFile,
                         ::testing::Values(SampleFile{"555SAMPLE.GED", 3, 2}, SampleFile{"555SAMPLE16LE.GED", 3, 2},
                                           SampleFile{"TGC55C.ged", 15, 7}, SampleFile{"allged.ged", 8, 4},
                                           SampleFile{"hawaiian-kings.ged", 110, 58},
                                           SampleFile{"royal92.ged", 3010, 1422},
                                           SampleFile{"shakespeare.ged", 39, 22},
                                           SampleFile{"washington.ged", 529, 114}),
                         [](const auto& info) { return TestName(info.param.name); });

TEST_F(GedcomImportTest, SixteenBitSampleGivesTheSameRecordsAsItsUtf8Twin) {
    Database twin;
    // Both imports run with default options, without the fixture's mapping, so a difference
    // between the two databases can come only from the encoding.
    ASSERT_EQ(ImportGedcomFile(twin, KINREED_TESTDATA_DIR "/gedcom/555SAMPLE.GED").status,
              GedcomImportResult::Status::Imported);
    ASSERT_EQ(ImportGedcomFile(db, KINREED_TESTDATA_DIR "/gedcom/555SAMPLE16LE.GED").status,
              GedcomImportResult::Status::Imported);
    // The loop below uses this count for both databases, so a difference must stop the test before
    // it asks the twin for a person it lacks.
    ASSERT_EQ(db.Persons.Count(), twin.Persons.Count());
    for (int32_t n = 1; n <= db.Persons.Count(); ++n) {
        EXPECT_EQ(FullName(*db.Person(n)), FullName(*twin.Person(n)));
        EXPECT_EQ(db.Person(n)->Events, twin.Person(n)->Events);
    }
    EXPECT_EQ(db.Header.Author(), "Reldon Poulson");
}

// ---------------------------------------------------------------------------------------------
// Character sets and forms: "René Jørn /Straße/" in every form a file can have.

struct EncodedName {
    // The expected names are Windows-1252 bytes whatever the encoding of the file; this is the
    // form in which the database holds text.
    const char* what;
    std::string bytes;
    std::string first;
    std::string last;
};

class GedcomImportEncoding : public GedcomImportTest, public ::testing::WithParamInterface<EncodedName> {};

// A correct name is not enough: the count of rejected lines must be zero as well, so the header
// and its CHAR line have to be understood in each encoding.
TEST_P(GedcomImportEncoding, NamesComeOutAsWindows1252) {
    const GedcomImportResult result = Import(GetParam().bytes);
    ASSERT_EQ(result.status, GedcomImportResult::Status::Imported);
    ASSERT_EQ(db.PersonsInUse(), 1);
    EXPECT_EQ(db.Person(1)->FirstName(), GetParam().first);
    EXPECT_EQ(db.Person(1)->LastName(), GetParam().last);
    EXPECT_EQ(result.rejected, 0);
}

// The literal is split after DF because a hexadecimal escape takes in every hex digit that
// follows, and the "e" would be one. No split is needed after E9 or F8, where a blank and an "r"
// end the escape.
const std::string kAnsiName = "1 NAME Ren\xE9 J\xF8rn /Stra\xDF" "e/";
const std::string kFirst = "Ren\xE9 J\xF8rn";
const std::string kLast = "Stra\xDF" "e";

// The character set is only what the header declares; the bytes of the name line are passed
// through unchanged, so a row can pair a declaration with any encoding.
std::string OnePerson(const std::string& nameLine, std::string_view charset) {
    return GedcomFile({"0 @I1@ INDI", nameLine}, charset);
}

// ANSEL puts an accent before its letter, so E2 and "e" become one E9. The utf8_mark row declares
// ANSI, yet its byte-order mark decides. A letter outside Windows-1252 turns into a question mark
// while the rest of the name survives. The last two rows have no mark, so the byte order must be
// recognised from the text itself. The IBM PC row has a shorter first name, as code page 437 has
// no ø.
INSTANTIATE_TEST_SUITE_P(
    GedcomForms, GedcomImportEncoding,
    ::testing::Values(
        EncodedName{"ansi", OnePerson(kAnsiName, "ANSI"), kFirst, kLast},
        EncodedName{"ansel", OnePerson("1 NAME Ren\xE2" "e J\xB2rn /Stra\xCF" "e/", "ANSEL"), kFirst, kLast},
        EncodedName{"ibm_pc", OnePerson("1 NAME Ren\x82 /Stra\xE1" "e/", "IBMPC"), "Ren\xE9", kLast},
        EncodedName{"utf8_declared", OnePerson("1 NAME Ren\xC3\xA9 J\xC3\xB8rn /Stra\xC3\x9F" "e/", "UTF-8"), kFirst, kLast},
        EncodedName{"utf8_mark", "\xEF\xBB\xBF" + OnePerson("1 NAME Ren\xC3\xA9 J\xC3\xB8rn /Stra\xC3\x9F" "e/", "ANSI"),
                    kFirst, kLast},
        EncodedName{"utf8_beyond_windows_1252", OnePerson("1 NAME \xC5\x81ukasz /Zo\xC3\xAB/", "UTF-8"), "?ukasz",
                    "Zo\xEB"},
        EncodedName{"utf16_little_endian_mark", Utf16Bytes(OnePerson(kAnsiName, "UNICODE"), false, true), kFirst, kLast},
        EncodedName{"utf16_big_endian_mark", Utf16Bytes(OnePerson(kAnsiName, "UNICODE"), true, true), kFirst, kLast},
        EncodedName{"utf16_little_endian", Utf16Bytes(OnePerson(kAnsiName, "UNICODE"), false, false), kFirst, kLast},
        EncodedName{"utf16_big_endian", Utf16Bytes(OnePerson(kAnsiName, "UNICODE"), true, false), kFirst, kLast}),
    [](const auto& info) { return TestName(info.param.what); });

TEST_F(GedcomImportTest, AnselNoteRecordsKeepTheirBytesWhileNoteLinesAreConverted) {
    // The NOTE records are collected before the header's CHAR line has been read.
    Import(GedcomFile({"0 @N1@ NOTE Caf\xE2" "e", "0 @I1@ INDI", "1 NOTE Caf\xE2" "e", "1 NOTE @N1@"}, "ANSEL"));
    // The first half comes from the NOTE line and is converted to E9. The second comes through the
    // pointer and still has the ANSEL pair E2 and "e". The line end between them joins two notes
    // of one person.
    EXPECT_EQ(db.Person(1)->Text(kPublicNote), "Caf\xE9\r\nCaf\xE2" "e");
}

TEST(GedcomIbmPcCharacters, BecomeWindows1252) {
    // Neighbouring codes can differ in kind: E1 has a counterpart and becomes DF, while E0 in the
    // next check is Greek and becomes a question mark.
    EXPECT_EQ(IbmPcToCp1252("Ren\x82 Stra\xE1" "e \x9B\x9C \x94\x81"), "Ren\xE9 Stra\xDF" "e \xA2\xA3 \xF6\xFC");
    // Box drawing and Greek have no place in Windows-1252.
    EXPECT_EQ(IbmPcToCp1252("\xB0\xC4\xE0"), "???");
}

// ---------------------------------------------------------------------------------------------
// Line ends, long lines, files that are no GEDCOM files.

class GedcomImportLineEnd : public GedcomImportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GedcomImportLineEnd, IsAccepted) {
    const GedcomImportResult result =
        Import(GedcomFile({"0 @I1@ INDI", "1 NAME Hans /Berg/", "1 NOTE One", "2 CONT Two"}, "ANSI", GetParam()));
    ASSERT_EQ(result.status, GedcomImportResult::Status::Imported);
    // With CR LF and LF CR, both characters must count as one line end; the test wants no rejected
    // line from the pair.
    EXPECT_EQ(result.rejected, 0);
    EXPECT_EQ(FullName(*db.Person(1)), "Hans Berg");
    // Continued text is stored with CR LF whichever line end the file uses.
    EXPECT_EQ(db.Person(1)->Text(kPublicNote), "One\r\nTwo");
}

// TestName would turn "\r\n" and "\n\r" both into two underscores, and duplicate names are not
// allowed. Spelling out the characters gives CRLF and LFCR instead.
INSTANTIATE_TEST_SUITE_P(GedcomEnds, GedcomImportLineEnd, ::testing::Values("\r", "\n", "\r\n", "\n\r"),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c) name += *c == '\r' ? "CR" : "LF";
                             return name;
                         });

TEST_F(GedcomImportTest, EightBitLinesAreCutAfter260Characters) {
    const std::string note(400, 'x');
    Import(GedcomFile({"0 @I1@ INDI", "1 NOTE " + note, "1 NAME Hans /Berg/"}));
    // The limit counts the whole line, including the seven characters of "1 NOTE ", so 253 of the
    // 400 letters remain.
    EXPECT_EQ(db.Person(1)->Text(kPublicNote), std::string(260 - 7, 'x'));
    // The NAME line after the long one must still be read whole: the surplus is dropped and does
    // not spill into the next line.
    EXPECT_EQ(FullName(*db.Person(1)), "Hans Berg");
}

TEST_F(GedcomImportTest, SixteenBitLinesAreCutAfter255CharactersAndReadingGoesOn) {
    // At 600 letters the line is more than twice the limit, so the surplus has to be skipped over
    // a longer stretch before the next line starts.
    const std::string note(600, 'x');
    Import(Utf16Bytes(GedcomFile({"0 @I1@ INDI", "1 NOTE " + note, "1 NAME Hans /Berg/"}, "UNICODE"), false, false));
    // The same reckoning as for 8-bit text with the smaller limit: 255 less the seven characters
    // of "1 NOTE " leaves 248.
    EXPECT_EQ(db.Person(1)->Text(kPublicNote), std::string(255 - 7, 'x'));
    EXPECT_EQ(FullName(*db.Person(1)), "Hans Berg");
}

struct NotGedcom {
    const char* what;
    std::string bytes;
};

class GedcomImportRefusal : public GedcomImportTest, public ::testing::WithParamInterface<NotGedcom> {};

TEST_P(GedcomImportRefusal, LeavesTheDatabaseAsItWas) {
    // The import does not add, so success would replace this person. Finding it afterwards shows
    // that the file is judged before the database is emptied.
    test::NewPerson(db, "Hans", "Berg", true);
    EXPECT_EQ(Import(GetParam().bytes).status, GedcomImportResult::Status::NotGedcom);
    ASSERT_EQ(db.PersonsInUse(), 1);
    EXPECT_EQ(FullName(*db.Person(1)), "Hans Berg");
}

// The 130 blanks push HEAD beyond the first 128 bytes. In the next row HEAD stands at the very
// start, but seven characters and 100 letters put the line end after byte 100. The last row has
// the right text and no line end at all.
INSTANTIATE_TEST_SUITE_P(
    GedcomFiles, GedcomImportRefusal,
    ::testing::Values(NotGedcom{"empty", ""}, NotGedcom{"no_head", "0 @I1@ INDI\r\n1 NAME Hans /Berg/\r\n"},
                      NotGedcom{"no_head_in_128_bytes", std::string(130, ' ') + "\r\n0 HEAD\r\n"},
                      NotGedcom{"first_line_ends_after_byte_100", "0 HEAD " + std::string(100, 'x') + "\r\n"},
                      NotGedcom{"no_line_end", "0 HEAD"}),
    [](const auto& info) { return TestName(info.param.what); });

TEST_F(GedcomImportTest, FileThatCannotBeOpenedIsReported) {
    test::TempFolder folder;
    test::NewPerson(db, "Hans", "Berg", true);
    EXPECT_EQ(ImportGedcomFile(db, folder.File("missing.ged")).status, GedcomImportResult::Status::CannotOpen);
    // A directory is a case of its own, since some systems let it be opened and fail only when it
    // is read. The result must be the same as for a missing file.
    EXPECT_EQ(ImportGedcomFile(db, folder.Dir()).status, GedcomImportResult::Status::CannotOpen);
    EXPECT_EQ(db.PersonsInUse(), 1);
}

// ---------------------------------------------------------------------------------------------
// Person records: lines of one INDI record, the fields they fill and the lines rejected.

struct PersonLines {
    // Only the listed fields are compared, so a row says nothing about the others. The rejected
    // count covers the whole file, which means that the fixed records around the row's lines must
    // not add to it.
    const char* what;
    std::vector<std::string> lines;
    FieldTexts fields;  // person field number, its text
    int rejected;
};

// GoogleTest finds this function through the namespace of its argument and calls it when it
// describes a parameter, so a failure shows the row's name instead of a dump of its contents.
void PrintTo(const PersonLines& lines, std::ostream* out) { *out << lines.what; }

class GedcomImportPerson : public GedcomImportTest, public ::testing::WithParamInterface<PersonLines> {};

TEST_P(GedcomImportPerson, FillsTheFields) {
    // The INDI record stands last so that the row's lines fall under it. The records before it are
    // targets for pointers: a source, a two-line note and a family.
    std::vector<std::string> records = {"0 @S1@ SOUR", "1 TITL Parish register", "0 @N1@ NOTE Note record",
                                        "1 CONT second line", "0 @F1@ FAM", "0 @I1@ INDI"};
    records.insert(records.end(), GetParam().lines.begin(), GetParam().lines.end());
    const GedcomImportResult result = Import(GedcomFile(records));
    ASSERT_EQ(db.PersonsInUse(), 1);
    for (const auto& [field, text] : GetParam().fields)
        EXPECT_EQ(PersonFieldText(db, *db.Person(1), field, false), text) << "person field " << field;
    EXPECT_EQ(result.rejected, GetParam().rejected);
}

// Notes and occupations gather under line ends, while a second NAME is ignored. OCCU takes no
// continuation, so in texts_interleaved "2 CONC c" is rejected and "2 CONC e" joins "d". Field 619
// holds the text belonging to the source in field 19. A long SOUR text equal to one already added
// to S1 leads to that record, so its title appears. An unmapped GRAD costs only its two sublines,
// an unknown RESI all three lines. A pointer to a record of the wrong kind counts as leading
// nowhere, as with "1 FAMC @I1@".
INSTANTIATE_TEST_SUITE_P(
    GedcomRules, GedcomImportPerson,
    ::testing::Values(
        PersonLines{"name", {"1 NAME John Henry /Smith/"}, {{40, "John Henry"}, {41, "Smith"}}, 0},
        PersonLines{"name_with_one_slash", {"1 NAME John /Smith"}, {{40, "John"}, {41, "Smith"}}, 0},
        PersonLines{"name_without_slash", {"1 NAME Prince Charles"}, {{40, "Prince Charles"}, {41, ""}}, 0},
        PersonLines{"underscores_and_blanks", {"1 NAME Anna_Maria   Louise  /Berg/"},
                    {{40, "Anna Maria Louise"}, {41, "Berg"}}, 0},
        PersonLines{"one_character_name", {"1 NAME J  "}, {{40, "Blank name"}, {41, ""}}, 0},
        PersonLines{"slashes_only", {"1 NAME //"}, {{40, "Blank name"}, {41, ""}}, 0},
        PersonLines{"second_name_ignored", {"1 NAME John /Smith/", "1 NAME Jack /Jones/"},
                    {{40, "John"}, {41, "Smith"}}, 0},
        PersonLines{"two_notes", {"1 NOTE First", "1 NOTE Second"}, {{18, "First\r\nSecond"}}, 0},
        PersonLines{"note_continued", {"1 NOTE Start of a ", "2 CONC long note", "2 CONT Next line"},
                    {{18, "Start of a long note\r\nNext line"}}, 0},
        PersonLines{"note_record", {"1 NOTE @N1@"}, {{18, "Note record\r\nsecond line"}}, 0},
        PersonLines{"note_under_an_event", {"1 BIRT", "2 NOTE Born at home", "3 CONT in the attic"},
                    {{18, "Born at home\r\nin the attic"}}, 0},
        PersonLines{"texts", {"1 OCCU Farmer", "1 OCCU Miller", "1 REFN R12", "1 NAMR Brother Anselm"},
                    {{11, "Farmer\r\nMiller"}, {12, "R12"}, {10, "Brother Anselm"}}, 0},
        PersonLines{"texts_interleaved", {"1 NOTE a", "1 OCCU b", "2 CONC c", "1 NOTE d", "2 CONC e", "1 OCCU f"},
                    {{18, "a\r\nde"}, {11, "b\r\nf"}}, 1},
        PersonLines{"address_and_private_note", {"1 ADDR Main Street 1", "2 CONT Springfield", "1 NOTP Kept ", "2 CONC secret"},
                    {{17, "Main Street 1\r\nSpringfield"}, {42, "Kept secret"}}, 0},
        PersonLines{"events",
                    {"1 BIRT", "2 DATE 12 FEB 1901", "2 PLAC Aarhus", "1 BAPM", "2 DATE 3 MAR 1901", "1 DEAT",
                     "2 DATE ABT 1960", "1 BURI", "2 PLAC Ribe"},
                    {{2, "12 Feb 1901"}, {3, "Aarhus"}, {4, "3 Mar 1901"}, {6, "Abt 1960"}, {9, "Ribe"}}, 0},
        // A date no date field holds goes whole into the note and the rejected lines, never cut.
        PersonLines{"date_too_long_for_its_field", {"1 BIRT", "2 DATE BET 1 JAN 1900 AND 31 DEC 1901"},
                    {{2, ""}, {18, "BIRT DATE BET 1 JAN 1900 AND 31 DEC 1901"}}, 1},
        PersonLines{"source_by_title", {"1 DEAT", "2 SOUR Church book of Ribe"}, {{23, "Church book of Ribe"}}, 0},
        PersonLines{"source_by_pointer", {"1 BIRT", "2 SOUR @S1@", "3 CONT Page 12", "3 CONC , entry 4"},
                    {{19, "Parish register"}, {619, "Page 12, entry 4"}}, 0},
        PersonLines{"source_text_found_after_its_continuation",
                    {"1 BIRT", "2 SOUR @S1@", "3 CONT Register of births of the parish, kept by the parish priest 1850-1900",
                     "1 DEAT", "2 SOUR Register of births of the parish, kept by the parish priest 1850-1900"},
                    {{19, "Parish register"}, {23, "Parish register"}}, 0},
        PersonLines{"change_date", {"1 CHAN", "2 DATE 1 JAN 2001"}, {{38, "1 Jan 2001"}}, 0},
        PersonLines{"mapped_user_texts", {"1 PHON 555-1234", "1 NATI Danish"}, {{13, "555-1234"}, {14, "Danish"}}, 0},
        PersonLines{"mapped_user_event", {"1 CONF", "2 DATE 1 MAY 1915", "2 PLAC Ribe"},
                    {{30, "1 May 1915"}, {31, "Ribe"}}, 0},
        PersonLines{"shared_note", {"1 _NO2 @S1@"}, {{552, "Parish register"}}, 0},
        PersonLines{"user_text_without_mapping", {"1 RELI Lutheran"}, {{15, ""}}, 1},
        PersonLines{"user_event_without_mapping", {"1 GRAD", "2 DATE 1920", "2 PLAC Oxford"}, {{30, ""}}, 2},
        PersonLines{"unknown_tag_with_its_lines", {"1 RESI", "2 DATE 1900", "2 PLAC Ribe"}, {{3, ""}}, 3},
        PersonLines{"pointers_to_nothing", {"1 FAMS @F9@", "1 FAMC @I1@", "1 NOTE @N9@", "1 _NO1 @N1@"},
                    {{18, ""}, {51, ""}}, 4},
        PersonLines{"identifier_of_23_characters", {"1 FAMS @F1234567890123456789012@"}, {}, 1},
        PersonLines{"unclosed_identifier", {"1 NOTE @N1"}, {{18, ""}}, 1},
        PersonLines{"line_without_level", {"NOTE lost"}, {{18, ""}}, 1},
        PersonLines{"level_jump", {"1 BIRT", "3 DATE 1900"}, {{2, ""}}, 1},
        PersonLines{"continuation_of_a_single_line_text", {"1 OCCU Farmer", "2 CONT and miller"}, {{11, "Farmer"}}, 1}),
    [](const auto& info) { return TestName(info.param.what); });

TEST_F(GedcomImportTest, OnlyACapitalMMakesAMan) {
    Import(GedcomFile({"0 @I1@ INDI", "1 SEX M", "0 @I2@ INDI", "1 SEX m", "0 @I3@ INDI", "1 SEX F"}));
    EXPECT_EQ(db.Person(1)->Sex(), 1);
    // The small letter is not folded to a capital, so this person ends up with the same value as
    // one with "F".
    EXPECT_EQ(db.Person(2)->Sex(), 0);
    EXPECT_EQ(db.Person(3)->Sex(), 0);
}

TEST_F(GedcomImportTest, PersonsListTheirFamiliesOnce) {
    // The person record comes before the families it names, so these pointers can be resolved only
    // once the whole file has been gone through for identifiers. F1 to F3 become families 1 to 3
    // by their place in the file.
    Import(GedcomFile({"0 @I1@ INDI", "1 FAMS @F2@", "1 FAMS @F1@", "1 FAMS @F2@", "1 FAMC @F3@", "0 @F1@ FAM",
                       "1 HUSB @I1@", "0 @F2@ FAM", "1 HUSB @I1@", "0 @F3@ FAM", "1 CHIL @I1@"}));
    const tperson& person = *db.Person(1);
    ASSERT_EQ(person.FamilyCount(), 2);
    // The order is that of the FAMS lines, F2 before F1, not that of the family records; the
    // repeated F2 adds nothing.
    EXPECT_EQ(person.FamilyAt(1), 2);
    EXPECT_EQ(person.FamilyAt(2), 1);
    EXPECT_EQ(person.ParentFamily(), 3);
}

TEST_F(GedcomImportTest, RepeatedIdentifierStillGivesARecordAndPointersFindTheFirst) {
    // Two records share an identifier and a third has none. Each still takes a person number, so
    // losing an identifier does not lose the person.
    Import(GedcomFile({"0 @I1@ INDI", "1 NAME First /One/", "0 @I1@ INDI", "1 NAME Second /One/", "0 INDI",
                       "1 NAME Third /One/", "0 @F1@ FAM", "1 HUSB @I1@"}));
    EXPECT_EQ(db.PersonsInUse(), 3);
    EXPECT_EQ(FullName(*db.Person(3)), "Third One");
    EXPECT_EQ(db.Family(1)->Husband(), 1);
}

// ---------------------------------------------------------------------------------------------
// Family records.

struct FamilyLines {
    // Works as the person rows do, with family field numbers; 604 holds the text belonging to the
    // source in field 4.
    const char* what;
    std::vector<std::string> lines;
    FieldTexts fields;  // family field number, its text
    int rejected;
};

void PrintTo(const FamilyLines& lines, std::ostream* out) { *out << lines.what; }

class GedcomImportFamily : public GedcomImportTest, public ::testing::WithParamInterface<FamilyLines> {};

TEST_P(GedcomImportFamily, FillsTheFields) {
    // The two persons, the source and the note are there to be pointed at. FAM comes last so that
    // the row's lines become its contents.
    std::vector<std::string> records = {"0 @I1@ INDI", "1 NAME Hans /Berg/", "0 @I2@ INDI", "1 NAME Grete /Dahl/",
                                        "0 @S1@ SOUR", "1 TITL Parish register", "0 @N1@ NOTE Note record",
                                        "0 @F1@ FAM"};
    records.insert(records.end(), GetParam().lines.begin(), GetParam().lines.end());
    const GedcomImportResult result = Import(GedcomFile(records));
    ASSERT_EQ(db.FamiliesInUse(), 1);
    for (const auto& [field, text] : GetParam().fields)
        EXPECT_EQ(FamilyFieldText(db, *db.Family(1), field, false), text) << "family field " << field;
    EXPECT_EQ(result.rejected, GetParam().rejected);
}

// A second NOTE replaces the first here, whereas a person's notes are joined. MARB has no mapping,
// which costs its DATE line but not the MARB line. In rejected_lines, MARR and _DIV themselves are
// accepted; the missing husband, the child pointer to a family, the TYPE that is no number, the
// PLAC under _DIV and the missing note make five.
INSTANTIATE_TEST_SUITE_P(
    GedcomRules, GedcomImportFamily,
    ::testing::Values(
        FamilyLines{"marriage",
                    {"1 MARR", "2 DATE 5 JUN 1925", "2 PLAC Odense", "2 SOUR @S1@", "3 CONT Page 7"},
                    {{1, "5 Jun 1925"}, {2, "Odense"}, {4, "Parish register"}, {604, "Page 7"}}, 0},
        FamilyLines{"marriage_source_by_title", {"1 MARR", "2 SOUR Church book"}, {{4, "Church book"}}, 0},
        FamilyLines{"end_of_the_union", {"1 _DIV", "2 DATE AFT 1930"}, {{3, "Aft 1930"}}, 0},
        FamilyLines{"mapped_pre_marriage_event", {"1 ENGA", "2 DATE 1 JAN 1925", "2 PLAC Vejle", "2 SOUR Letters"},
                    {{8, "1 Jan 1925"}, {9, "Vejle"}, {10, "Letters"}}, 0},
        FamilyLines{"pre_marriage_event_without_mapping", {"1 MARB", "2 DATE 1 JAN 1925"}, {{8, ""}}, 1},
        FamilyLines{"note_replaces", {"1 NOTE First", "1 NOTE Second", "2 CONT more"}, {{6, "Second\r\nmore"}}, 0},
        FamilyLines{"note_record", {"1 NOTE @N1@"}, {{6, "Note record"}}, 0},
        FamilyLines{"private_note", {"1 NOTP Private ", "2 CONC part"}, {{7, "Private part"}}, 0},
        FamilyLines{"private_note_under_the_marriage", {"1 MARR", "2 NOTP Quiet", "3 CONT wedding"},
                    {{7, "Quiet\r\nwedding"}}, 0},
        FamilyLines{"note_under_the_marriage", {"1 MARR", "2 NOTE Civil wedding", "3 CONT in the town hall"},
                    {{6, "Civil wedding\r\nin the town hall"}}, 0},
        FamilyLines{"shared_note", {"1 _NO3 @S1@"}, {{513, "Parish register"}}, 0},
        FamilyLines{"rejected_lines",
                    {"1 HUSB @I9@", "1 CHIL @F1@", "1 MARR", "2 TYPE civil", "1 _DIV", "2 PLAC Ribe", "1 NOTE @N2@"},
                    {{2, ""}, {6, ""}}, 5}),
    [](const auto& info) { return TestName(info.param.what); });

TEST_F(GedcomImportTest, SpousesAreThePersonsOfTheirIdentifiers) {
    // The wife's record comes first in the file and the WIFE line comes before HUSB, so neither
    // order may decide the roles: the tags and identifiers do.
    Import(GedcomFile({"0 @W@ INDI", "0 @H@ INDI", "0 @F1@ FAM", "1 WIFE @W@", "1 HUSB @H@"}));
    EXPECT_EQ(db.Family(1)->Husband(), 2);
    EXPECT_EQ(db.Family(1)->Wife(), 1);
}

TEST_F(GedcomImportTest, ChildrenKeepTheFileOrderUpTo35) {
    std::vector<std::string> records;
    for (int n = 1; n <= 40; ++n) records.push_back("0 @I" + std::to_string(n) + "@ INDI");
    records.push_back("0 @F1@ FAM");
    // The children are listed from 40 down to 1, so a list sorted by person number or filled from
    // the persons' order would fail the checks below.
    for (int n = 40; n >= 1; --n) records.push_back("1 CHIL @I" + std::to_string(n) + "@");
    records.push_back("1 CHIL @I40@");
    // TYPE under MARR and DIV carries a number that is stored as the start or end status. These
    // lines follow the overfull child list and must still be read.
    records.insert(records.end(), {"1 MARR", "2 TYPE 2", "1 DIV", "2 TYPE 3"});
    const GedcomImportResult result = Import(GedcomFile(records));
    const tfamily& family = *db.Family(1);
    ASSERT_EQ(family.ChildCount(), 35);
    EXPECT_EQ(family.ChildAt(1), 40);
    // Slot 1 holds person 40 and each further slot one less, so slot 35 holds 40 - 34 = 6.
    EXPECT_EQ(family.ChildAt(35), 6);
    EXPECT_EQ(result.rejected, 6);  // the children 5 to 1 and the repeated 40 find no slot
    EXPECT_EQ(family.StartStatus(), 2);
    EXPECT_EQ(family.EndStatus(), 3);
}

TEST_F(GedcomImportTest, RepeatedChildIsListedOnce) {
    // Here there is room to spare, so the repeat is dropped for being a repeat and not because the
    // list is full. The first mention fixes the place.
    Import(GedcomFile({"0 @I1@ INDI", "0 @I2@ INDI", "0 @F1@ FAM", "1 CHIL @I2@", "1 CHIL @I1@", "1 CHIL @I2@"}));
    const tfamily& family = *db.Family(1);
    ASSERT_EQ(family.ChildCount(), 2);
    EXPECT_EQ(family.ChildAt(1), 2);
    EXPECT_EQ(family.ChildAt(2), 1);
}

// ---------------------------------------------------------------------------------------------
// The header, the submitter and the shared records.

TEST_F(GedcomImportTest, HeaderSubmitterAndSharedRecords) {
    // Built with Lines instead of GedcomFile because this test brings its own header and trailer.
    // Some continuations stand on the same level as the line they continue, such as "1 CONT" after
    // "1 COMM", and must be accepted.
    const GedcomImportResult result = Import(Lines({
        "0 HEAD", "1 SOUR Other program", "2 VERS 1.0", "1 GEDC", "1 CHAR ANSI", "1 DEST ANY", "1 FILE X.GED",
        "0 @U1@ SUBM", "1 NAME Ann Writer", "1 COMM Family of Berg", "1 CONT First line", "1 CONT Second line",
        "1 ADDR Main Street", "1 PHON 123",
        "0 @S1@ SOUR", "1 TITL Aarhus",
        "0 @S2@ SOUR", "1 TITL Church book", "1 TEXT Full ", "1 CONC text", "1 CONT second", "1 CHAN",
        "2 DATE 2 FEB 2002", "1 AUTH Someone",
        "0 @S3@ SOUR", "1 TITL Remark",
        "0 @S4@ SOUR", "1 TITL Unused",
        "0 @R1@ REPO", "1 NAME Library",
        "0 @N1@ NOTE Anything", "1 CONT goes",
        "0 @I1@ INDI", "1 BIRT", "2 PLAC  aarhus ", "2 SOUR @S2@", "1 _NO1 @S3@",
        "0 TRLR"}));
    EXPECT_EQ(result.submitterName, "Ann Writer");
    EXPECT_EQ(db.Header.Author(), "Ann Writer");
    // The submitter's comment is divided: its first line becomes the title of the database, and
    // the continuation lines become the database note.
    EXPECT_EQ(db.Header.Title(), "Family of Berg");
    EXPECT_EQ(db.Note.Text(), "First line\r\nSecond line");
    EXPECT_EQ(result.rejected, 5);  // GEDC, PHON, AUTH and the REPO record's two lines
    // The place is found by its title, case and surrounding blanks aside: no new record.
    ASSERT_EQ(db.Shared.Count(), 4);
    EXPECT_EQ(result.shared, 4);
    EXPECT_EQ(db.Person(1)->Events[kBirth].Place, 1);
    // A SOUR record does not say what it is for; its use decides. S1 is named as a place, S2 as a
    // source and S3 as a note, while S4, which nothing uses, counts as a place.
    const uint16_t kinds[] = {kPlace, kSource, kNote, kPlace};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(db.Shared.SharedAt(n)->Kind, kinds[n - 1]) << "shared record " << n;
    // CONC joins without adding anything, so the blank between the words is the one at the end of
    // the TEXT line; trimming that line would give "Fulltext".
    EXPECT_EQ(db.Shared.SharedLongText(2), "Full text\r\nsecond");
    EXPECT_EQ(db.Shared.SharedAt(2)->ChangeDate.Text(), "2 Feb 2002");
    EXPECT_EQ(db.Shared.TitleList(kSource).size(), 1u);
}

TEST_F(GedcomImportTest, SourceTextMayStartWithALineEnd) {
    // The TEXT line has no text of its own, but it still opens the text. The CONT that follows
    // puts its line end in front, and that leading line end must be kept.
    Import(GedcomFile({"0 @S1@ SOUR", "1 TITL Letters", "1 TEXT ", "2 CONT from America", "2 CONC , kept"}));
    EXPECT_EQ(db.Shared.SharedLongText(1), "\r\nfrom America, kept");
}

// ---------------------------------------------------------------------------------------------
// Adding to a database, finishing, the rejected-lines list and the progress.

TEST_F(GedcomImportTest, AddedRecordsFollowThoseOfTheDatabase) {
    // These records occupy persons 1 to 100, family 1 and shared record 1, so the numbers taken
    // from the file have to be shifted by 100, 1 and 1.
    for (int n = 1; n <= 100; ++n) test::NewPerson(db, "Old", std::to_string(n), true);
    test::NewFamily(db, db.Person(1), db.Person(2));
    db.Shared.AppendShared(kPlace, "Ribe");
    std::vector<std::string> records;
    for (int n = 1; n <= 10; ++n) records.push_back("0 @P" + std::to_string(n) + "@ INDI");
    // The first three lines belong to P10, the last person pushed above. They point forward to a
    // source and a family, so the shift must also reach links whose records come later.
    records.insert(records.end(), {"1 FAMS @F1@", "1 BIRT", "2 SOUR @S1@", "0 @S1@ SOUR", "1 TITL Register",
                                   "0 @F1@ FAM", "1 HUSB @P10@", "1 CHIL @P1@"});
    const GedcomImportResult result = Import(GedcomFile(records), true);
    // The result counts what the file brought, not what the database holds afterwards, which is
    // 110.
    EXPECT_EQ(result.persons, 10);
    EXPECT_EQ(db.PersonsInUse(), 110);
    for (int32_t n = 101; n <= 110; ++n) EXPECT_EQ(db.Person(n)->ID(), n);
    EXPECT_EQ(FullName(*db.Person(1)), "Old 1");
    const tperson& last = *db.Person(110);
    ASSERT_EQ(last.FamilyCount(), 1);
    // F1 is the first family of the file and becomes family 2, after the one already there.
    EXPECT_EQ(last.FamilyAt(1), 2);
    EXPECT_EQ(last.Events[kBirth].Source, 2);
    EXPECT_EQ(db.Shared.SharedTitle(2), "Register");
    // P10 and P1 become 100 + 10 and 100 + 1.
    EXPECT_EQ(db.Family(2)->Husband(), 110);
    EXPECT_EQ(db.Family(2)->ChildAt(1), 101);
    // The name index has to cover the old persons as well as the new ones.
    EXPECT_EQ(db.Index.Count(), 110);
}

TEST_F(GedcomImportTest, NewDatabaseIsNamedAfterTheFileAndMarkedChanged) {
    test::TempFolder folder;
    folder.Write("FAMILY.GED", GedcomFile({"0 @I1@ INDI", "1 NAME Hans /Berg/"}));
    // This person must be gone after the import, since the default options replace the contents
    // instead of adding to them.
    test::NewPerson(db, "Old", "Person", true);
    const GedcomImportResult result = ImportGedcomFile(db, folder.File("FAMILY.GED"));
    ASSERT_EQ(result.status, GedcomImportResult::Status::Imported);
    EXPECT_EQ(db.PersonsInUse(), 1);
    EXPECT_EQ(FullName(*db.Person(1)), "Hans Berg");
    // The folder and base name are kept and the extension changes to GE6, so a later save does not
    // go to the GEDCOM file.
    EXPECT_EQ(db.CurrentFileName, folder.File("FAMILY.GE6"));
    EXPECT_TRUE(db.HasFileName);
    EXPECT_TRUE(db.Modified);
    // A fresh import leaves the index on kind 1 and writes the same mode to the profile. That
    // second effect reaches beyond the database, which is why the fixture puts the mode back.
    EXPECT_EQ(db.Index.Kind(), 1);
    EXPECT_EQ(Profile().SortMode(), 1);
}

TEST_F(GedcomImportTest, RejectedLinesAreListedWithTheirNumbersUpTo9999) {
    std::vector<std::string> lines = {"0 HEAD", "1 CHAR ANSEL"};
    // The two header lines come first, so the line with number n in its text is line n + 3 of the
    // file.
    for (int n = 0; n < 10005; ++n) lines.push_back("1 GEDC Caf\xE2" "e " + std::to_string(n));
    lines.push_back("0 TRLR");
    const GedcomImportResult result = Import(Lines(lines));
    EXPECT_EQ(result.rejected, 10005);
    // The list stops at 9999 entries while the count goes on to 10005, so the count must not be
    // taken from the size of the list.
    ASSERT_EQ(result.rejectedLines.size(), 9999u);
    // The line number is padded to five places, and the text is listed after conversion from
    // ANSEL: the pair E2 and "e" appears as E9.
    EXPECT_EQ(result.rejectedLines.front(), "    3 - 1 GEDC Caf\xE9 0");
    // Entry 9999 is the line with n = 9998, and 9998 + 3 gives 10001.
    EXPECT_EQ(result.rejectedLines.back(), "10001 - 1 GEDC Caf\xE9 9998");
}

TEST_F(GedcomImportTest, ProgressGoesThroughBothPasses) {
    std::vector<std::string> records;
    for (int n = 1; n <= 500; ++n) records.push_back("0 @I" + std::to_string(n) + "@ INDI");
    std::vector<std::pair<GedcomImportPass, int>> calls;
    GedcomImportOptions options;
    // The calls are gathered by reference and in order, so the list can be checked once the import
    // has returned.
    options.progress = [&](GedcomImportPass pass, int percent) { calls.emplace_back(pass, percent); };
    ImportGedcomBytes(db, GedcomFile(records), options);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], std::make_pair(GedcomImportPass::Reading, 0));
    // The second call already belongs to the importing pass: for a file this small, reading
    // reports once and no more.
    EXPECT_EQ(calls[1], std::make_pair(GedcomImportPass::Importing, 0));
    EXPECT_EQ(calls.back(), std::make_pair(GedcomImportPass::Importing, 100));
    // Pairs compare by pass first and then by percentage. As both ends of this range are in the
    // importing pass, being sorted means that the percentage does not go back; equal values in a
    // row are allowed.
    EXPECT_TRUE(std::is_sorted(calls.begin() + 1, calls.end()));
}

// ---------------------------------------------------------------------------------------------
// Lines taken apart.

struct LineParts {
    // An empty string stands for a part the line does not have. For a form other than Sound the
    // remaining columns are placeholders, as the test does not compare them.
    const char* text;
    GedcomLine::Form form;
    int level;
    const char* identifier;
    const char* tag;
    const char* pointer;
    const char* value;
};

class GedcomLineParts : public ::testing::TestWithParam<LineParts> {};

TEST_P(GedcomLineParts, AreFound) {
    const LineParts& expected = GetParam();
    const GedcomLine line = ParseGedcomLine(expected.text);
    ASSERT_EQ(line.form, expected.form);
    // A line that is not sound has no parts worth comparing, so the form is all that is checked
    // for it.
    if (!line.Sound()) return;
    EXPECT_EQ(line.level, expected.level);
    EXPECT_EQ(line.identifier, expected.identifier);
    EXPECT_EQ(line.tagText, expected.tag);
    EXPECT_EQ(line.pointer, expected.pointer);
    // The expected flag is derived from the first character of the expected pointer: an empty text
    // means that no pointer may be reported.
    EXPECT_EQ(line.hasPointer, *expected.pointer != '\0');
    EXPECT_EQ(line.value, expected.value);
}

using Form = GedcomLine::Form;

// DATE drops the blanks before its value and keeps the one after it, while CONC and CONT lose just
// one separating blank, so "3 CONT   indented" keeps two. An @ inside a word starts no pointer. A
// lone level number is sound with an empty tag. An identifier may have 22 characters; the 23rd
// makes it LongIdentifier, and a missing second @ gives UnclosedAt.
INSTANTIATE_TEST_SUITE_P(
    GedcomLines, GedcomLineParts,
    ::testing::Values(LineParts{"0 @I1@ INDI", Form::Sound, 0, "I1", "INDI", "", ""},
                      LineParts{"  2   DATE  1 JAN 1900 ", Form::Sound, 2, "", "DATE", "", "1 JAN 1900 "},
                      LineParts{"1 FAMS @F12@", Form::Sound, 1, "", "FAMS", "F12", ""},
                      LineParts{"1 NOTE mail@example.org", Form::Sound, 1, "", "NOTE", "", "mail@example.org"},
                      LineParts{"1 _NO1 @S2@ rest", Form::Sound, 1, "", "_NO1", "S2", "rest"},
                      LineParts{"2 CONC  and more ", Form::Sound, 2, "", "CONC", "", " and more "},
                      LineParts{"3 CONT   indented", Form::Sound, 3, "", "CONT", "", "  indented"},
                      LineParts{"2 CONT", Form::Sound, 2, "", "CONT", "", ""},
                      LineParts{"1", Form::Sound, 1, "", "", "", ""},
                      LineParts{"0 @1234567890123456789012@ INDI", Form::Sound, 0, "1234567890123456789012", "INDI", "", ""},
                      LineParts{"0 @12345678901234567890123@ INDI", Form::LongIdentifier, 0, "", "", "", ""},
                      LineParts{"1 FAMC @F1", Form::UnclosedAt, 1, "", "", "", ""},
                      LineParts{"0 @I1 INDI", Form::UnclosedAt, 0, "", "", "", ""},
                      LineParts{"NAME John", Form::NoLevel, 0, "", "", "", ""},
                      LineParts{"   ", Form::NoLevel, 0, "", "", "", ""}));

}  // namespace
}  // namespace kinreed
