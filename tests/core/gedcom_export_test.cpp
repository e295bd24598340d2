/*
 * Builds small family databases in memory, exports them as GEDCOM and compares the text that comes
 * out. The fixtures build on one another: the base sets date words and offers Export, and its
 * subclasses add a database for whole-file, single-record and scope checks. Record numbers follow
 * from the order in which SetUp creates records, so expected lines such as "0 @S5@ SOUR" hold only
 * while that order stays. A finished file is taken apart with SplitFileLines, RecordLines and
 * RecordNumbers. The last tests call the date writer, the text splitter and the field mapping
 * directly, without a whole export.
 */
#include "exchange/gedcomexport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/codepage.h"
#include "app/profile.h"
#include "exchange/gedcomcontinuation.h"
#include "exchange/gedcomdatewriter.h"
#include "exchange/gedcommapping.h"
#include "gedcom_date_words.h"
#include "test_database.h"

namespace kinreed {

// GoogleTest finds this overload by argument-dependent lookup, so it must stand in the namespace
// of the piece type. The first piece of a text has the flag unset and therefore shows as CONT as
// well, although it is neither kind of continuation.
void PrintTo(const GedcomTextPiece& piece, std::ostream* out) {
    *out << (piece.concatenated ? "CONC \"" : "CONT \"") << piece.text << '"';
}

namespace {

using test::NewFamily;
using test::NewPerson;

// The lines, each ended by CR LF.
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) text.append(line).append("\r\n");
    return text;
}

// Only the pair CR LF ends a line here. A lone CR or LF stays inside its line and so makes a
// comparison fail. The final CR LF adds no empty line: "a\r\n" gives one line, and "a\r\nb" gives
// two, the unterminated rest included.
std::vector<std::string> SplitFileLines(const std::string& file) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < file.size()) {
        const size_t end = file.find("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(file.substr(pos));
            break;
        }
        lines.push_back(file.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// The lines of the record that starts with `first`, up to the next level-0 line.
std::vector<std::string> RecordLines(const std::string& file, const std::string& first) {
    // An empty result means that the first line was not found. The whole line is compared because
    // a number alone is ambiguous: "0 @S1@ SUBM" and "0 @S1@ SOUR" can stand in the same file.
    std::vector<std::string> record;
    for (const std::string& line : SplitFileLines(file)) {
        // The wanted line starts with "0 " itself, so the stop applies only once something has
        // been collected.
        if (!record.empty() && line.starts_with("0 ")) break;
        if (!record.empty() || line == first) record.push_back(line);
    }
    return record;
}

// Record numbers of the level-0 lines "0 @<letter>n@ <tag>".
std::set<int32_t> RecordNumbers(const std::string& file, char letter, const std::string& tag) {
    // For "0 @I12@ INDI" the start is "0 @I", "@ " is found at position 6, the tag begins at 8 and
    // the number is the two characters from 4. Being a set, the result hides a record written
    // twice; a test that cares has to count lines.
    std::set<int32_t> numbers;
    const std::string start = std::string("0 @") + letter;
    for (const std::string& line : SplitFileLines(file)) {
        const size_t at = line.find("@ ");
        if (line.starts_with(start) && at != std::string::npos && line.substr(at + 2) == tag)
            numbers.insert(std::stoi(line.substr(start.size(), at - start.size())));
    }
    return numbers;
}

// UTF-16 little-endian bytes of a Windows-1252 text.
std::string SixteenBitBytes(std::string_view text) {
    std::string bytes;
    for (char16_t unit : Cp1252ToUtf16(text)) {
        // Low byte first makes it little-endian. No byte order mark is put in front, so the result
        // can also be searched for in the middle of a file.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Date format 2 (dd-mm-yyyy), today 15-06-2024 and English date words.
class GedcomExportTest : public test::GedcomDateFixture {
protected:
    // Returns the record's number, counted from 1 in a fresh database. Of the text fields used in
    // these tests, 1 is the title, 3 the change date and 4 the long text; without a long text,
    // field 4 is not touched.
    int32_t AddShared(uint16_t kind, const std::string& title, const std::string& longText = {}) {
        const int32_t n = db.Shared.AppendShared(kind, title);
        if (!longText.empty()) db.Shared.SetSharedText(n, 4, longText);
        return n;
    }

    // An ASSERT needs a function returning void, so a refused export is recorded with EXPECT and
    // an empty string goes back to the caller, whose own comparisons then run on it.
    std::string Export(const GedcomExportOptions& options) {
        const std::optional<std::string> file = WriteGedcom(db, options);
        EXPECT_TRUE(file.has_value());
        return file.value_or(std::string());
    }
};

// ---- The whole file of a small database --------------------------------------

class GedcomExportFileTest : public GedcomExportTest {
protected:
    // Ola and Kari Nordmann with their son Per; a deleted person and a deleted place
    // are left out, a source text of two characters is no text.
    void SetUp() override {
        // The base goes first: it sets the date words and the month-name table that the dates
        // below are exported with.
        GedcomExportTest::SetUp();
        db.Header.SetTitle("Test family");
        db.Header.SetAuthor("Ann Author");
        db.Note.Set("First line\r\nSecond line");

        // Creation order gives the numbers: Oslo 1, church book 2, tale 3, Gone 4, Short 5. The
        // expected file refers to them as @S1@ to @S5@.
        const int32_t oslo = AddShared(kPlace, "Oslo");
        const int32_t churchBook = AddShared(kSource, "Church book", "Vol. 3\r\nPage 12");
        const int32_t tale = AddShared(kNote, "Family tale", "Told by grandmother.");
        const int32_t gone = AddShared(kPlace, "Gone");
        const int32_t stub = AddShared(kSource, "Short", "ab");
        // Deleting leaves the slot in place, so the next numbers do not move up and the file jumps
        // from @S3@ to @S5@.
        db.Shared.DeleteShared(gone);
        for (int32_t n : {oslo, churchBook, stub}) db.Shared.SetSharedText(n, 3, "01-02-2020");
        db.Shared.SetSharedText(tale, 3, "2019");

        // Persons are numbered the same way: Ola 1, Kari 2, Per 3 and the deleted one 4.
        tperson& ola = NewPerson(db, "Ola", "Nordmann", true, "03-05-1900", "Abt 1970");
        ola.Events[kBirth].Place = oslo;
        ola.Events[kBirth].Source = churchBook;
        ola.Events[kUserEvent1].Date.Set("1914");
        ola.Texts[kRefNumber].Set("R1");
        ola.Texts[kOccupation].Set("Farmer");
        ola.Texts[kReligiousName].Set("Olaus");
        ola.Texts[kChangeDate].Set("15-06-2024");
        ola.Texts[kAddress].Set("Storgata 1\r\nOslo");
        ola.Texts[kPublicNote].Set("Kind man");
        ola.Texts[kPrivateNote].Set("Secret");
        ola.Texts[kUserText1].Set("Norwegian");
        ola.Texts[kUserText2].Set("Lutheran");
        ola.Texts[kUserText3].Set("Fever");
        // The index in SharedNotes picks the tag: slot 0 is written as _NO1 here, and slot 1 of
        // the family below as _NO2.
        ola.SharedNotes[0] = tale;
        tperson& kari = NewPerson(db, "Kari", "Nordmann", false, "1905");
        kari.Events[kChristening].Place = oslo;
        tperson& per = NewPerson(db, "Per", "Nordmann", true, "12-01-1930");
        // A source without a date or place does not make an event, so Per's expected record has no
        // BURI.
        per.Events[kBurial].Source = stub;
        // A person ID of 0 marks the slot as unused. The slot itself remains, which lets another
        // test point a child link at number 4.
        NewPerson(db, "Deleted", "Person", true).SetInt(kPersonID, 0);

        tfamily& family = NewFamily(db, &ola, &kari, {&per});
        family.Events[kMarriage].Date.Set("Bef 1929");
        family.Events[kMarriage].Place = oslo;
        family.Events[kMarriage].Source = churchBook;
        family.Events[kPreMarriage].Date.Set("1928");
        // The stored 999 is expected as "2 TYPE 1", whereas another value above four, the 7 among
        // the record cases, comes out as 0.
        family.Ints[kStartStatus] = 999;
        family.Texts[kFamilyNote].Set("Married in the old church");
        family.SharedNotes[1] = tale;
        family.EndDate.Set("1960");
        family.Ints[kEndStatus] = 2;

        // The header shows the name in capitals, but the byte E9 stays as it is: only the ASCII
        // letters change.
        options.fileName = "C:\\Family\\nordmann-\xE9.ged";
        // User texts 1 to 3 go to indexes 2, 3 and 1 (NATI, RELI, CAUS), the first user event to 4
        // (CONF), the second nowhere, and the pre-marriage event to 1 (ENGA). CAUS gives no line,
        // so "Fever" is missing from the expected file.
        options.mapping = {{2, 3, 1}, {4, 0}, 1};
    }

    GedcomExportOptions options;
};

TEST_F(GedcomExportFileTest, WritesEveryRecordInOrder) {
    // Header, submitter, shared records, persons, families and trailer follow in this order. A
    // place is written into its event by name, while a source is referred to by number. The church
    // book's line end becomes a CONT line one level below its TEXT.
    const std::string expected = Lines({
        "0 HEAD",
        "1 SOUR KINRED",
        "2 VERS 6.01c",
        "1 DATE 15 JUN 2024",
        "1 DEST PAF",
        "1 CHAR ANSI",
        "1 FILE C:\\FAMILY\\NORDMANN-\xE9.GED",
        "0 @S1@ SUBM",
        "1 NAME Ann Author",
        "1 COMM Test family",
        "2 CONT First line",
        "2 CONT Second line",
        "0 @S1@ SOUR",
        "1 TITL Oslo",
        "1 CHAN",
        "2 DATE 01 FEB 2020",
        "0 @S2@ SOUR",
        "1 TITL Church book",
        "1 TEXT Vol. 3",
        "2 CONT Page 12",
        "1 CHAN",
        "2 DATE 01 FEB 2020",
        "0 @S3@ SOUR",
        "1 TITL Family tale",
        "1 TEXT Told by grandmother.",
        "1 CHAN",
        "2 DATE 2019",
        "0 @S5@ SOUR",
        "1 TITL Short",
        "1 CHAN",
        "2 DATE 01 FEB 2020",
        "0 @I1@ INDI",
        "1 NAME Ola/Nordmann/",
        "1 SEX M",
        "1 BIRT",
        "2 DATE 03 MAY 1900",
        "2 PLAC Oslo",
        "2 SOUR @S2@",
        "1 DEAT",
        "2 DATE ABT 1970",
        "1 CONF",
        "2 DATE 1914",
        "1 REFN R1",
        "1 OCCU Farmer",
        "1 NAMR Olaus",
        "1 CHAN",
        "2 DATE 15 JUN 2024",
        "1 ADDR Storgata 1",
        "2 CONT Oslo",
        "1 NOTE Kind man",
        "1 NOTP Secret",
        "1 NATI Norwegian",
        "1 RELI Lutheran",
        "1 _NO1 @S3@",
        "1 FAMS @F1@",
        "0 @I2@ INDI",
        "1 NAME Kari/Nordmann/",
        "1 SEX F",
        "1 BIRT",
        "2 DATE 1905",
        "1 CHR",
        "2 PLAC Oslo",
        "1 FAMS @F1@",
        "0 @I3@ INDI",
        "1 NAME Per/Nordmann/",
        "1 SEX M",
        "1 BIRT",
        "2 DATE 12 JAN 1930",
        "1 FAMC @F1@",
        "0 @F1@ FAM",
        "1 HUSB @I1@",
        "1 WIFE @I2@",
        "1 CHIL @I3@",
        "1 ENGA",
        "2 DATE 1928",
        "1 MARR",
        "2 DATE BEF 1929",
        "2 PLAC Oslo",
        "2 SOUR @S2@",
        "2 TYPE 1",
        "2 NOTE Married in the old church",
        "1 _NO2 @S3@",
        "1 _DIV",
        "2 DATE 1960",
        "2 TYPE 2",
        "0 TRLR",
    });
    // Comparing the whole text also catches extra lines, a changed order and differing line ends.
    EXPECT_EQ(Export(options), expected);
}

TEST_F(GedcomExportFileTest, ReferencesToDeletedRecordsAreLeftOut) {
    // Damaged links: the deleted person 4 as a child, a deleted family 2 as Per's own family.
    tfamily& family = *db.Family(1);
    // The slot after the first child takes the link, and the child count has to grow with it, or
    // the added link would lie outside the counted children.
    family.Ints[kFirstChild + 1] = 4;
    family.Ints[kChildCount] = 2;
    // An empty family takes number 2. It exists as a slot but is not in use, so a link to it must
    // not be written.
    db.Families.Append(std::make_unique<tfamily>());
    tperson& per = *db.Person(3);
    // Per had no family of his own, so the number appended to Ints becomes his first one as soon
    // as the count is set to 1.
    per.Ints.push_back(2);
    per.SetInt(kPersonFamilyCount, 1);

    const std::string file = Export(options);
    EXPECT_EQ(RecordLines(file, "0 @F1@ FAM")[3], "1 CHIL @I3@");
    EXPECT_EQ(RecordLines(file, "0 @F1@ FAM")[4], "1 ENGA");
    EXPECT_EQ(RecordLines(file, "0 @I3@ INDI").back(), "1 FAMC @F1@");
    // The six lines are INDI, NAME, SEX, BIRT, its DATE and FAMC, which leaves no room for a FAMS.
    EXPECT_EQ(RecordLines(file, "0 @I3@ INDI").size(), 6u);
}

TEST_F(GedcomExportFileTest, ChangesNoStoredField) {
    // Export rewrites dates, statuses and line breaks for the file. Comparing the serialized
    // database before and after shows that this happens on copies and not in the stored fields.
    const std::string before = WriteDatabaseBytes(db);
    Export(options);
    EXPECT_EQ(WriteDatabaseBytes(db), before);
}

TEST_F(GedcomExportFileTest, StreamGetsTheSameBytes) {
    std::ostringstream out;
    ASSERT_TRUE(ExportGedcom(db, options, out));
    EXPECT_EQ(out.str(), Export(options));

    std::ostringstream broken;
    // With badbit set beforehand no output can succeed, so the failure has to come back as the
    // return value.
    broken.setstate(std::ios::badbit);
    EXPECT_FALSE(ExportGedcom(db, options, broken));
}

TEST_F(GedcomExportFileTest, SixteenBitIsEveryLineInLittleEndianWithoutByteOrderMark) {
    // Two bytes above 0x7F tell a real conversion from mere widening: E5 keeps its value in
    // UTF-16, but 80 becomes 20AC.
    db.Person(2)->Texts[kFirstName].Set("K\xE5ri \x80");
    const std::string ansi = Export(options);
    options.charset = GedcomCharset::SixteenBit;
    const std::string sixteenBit = Export(options);

    std::string expected = ansi;
    // Only the CHAR line may differ between the two files. The 13 replaced characters are "1 CHAR
    // ANSI" with its CR LF, and the blank after UNICODE belongs to the expected line.
    expected.replace(expected.find("1 CHAR ANSI\r\n"), 13, "1 CHAR UNICODE \r\n");
    EXPECT_EQ(sixteenBit, SixteenBitBytes(expected));
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end. Starting with the "0" of the HEAD line proves that no byte order mark comes first.
    EXPECT_EQ(sixteenBit.substr(0, 4), std::string("0\0 \0", 4));
    // å is U+00E5, the euro sign of byte 0x80 is U+20AC.
    EXPECT_NE(sixteenBit.find(std::string("K\0\xE5\0r\0i\0 \0\xAC\x20", 12)), std::string::npos);
}

TEST_F(GedcomExportFileTest, Utf8IsTheAnsiFileInUtf8AfterAByteOrderMark) {
    db.Person(2)->Texts[kFirstName].Set("K\xE5ri \x80");
    const std::string ansi = Export(options);
    options.charset = GedcomCharset::Utf8;
    const std::string utf8 = Export(options);

    std::string expected = ansi;
    expected.replace(expected.find("1 CHAR ANSI\r\n"), 13, "1 CHAR UTF-8\r\n");
    // The expected text is converted after the CHAR line is replaced, and the three bytes of the
    // mark are added last, since they are already UTF-8 and must not be converted.
    EXPECT_EQ(utf8, "\xEF\xBB\xBF" + Cp1252ToUtf8(expected));
    // å is C3 A5, the euro sign of byte 0x80 is E2 82 AC.
    EXPECT_NE(utf8.find("K\xC3\xA5ri \xE2\x82\xAC"), std::string::npos);
}

TEST_F(GedcomExportFileTest, SixteenBitLinesStopAt258CharactersWithTheirLineEnd) {
    const std::string title(300, 'T');
    // The title line has 7 + 300 = 307 characters. The ANSI file keeps them, while the 16-bit file
    // keeps 256 and then the two of the line end, so 249 of the T's remain.
    db.Shared.SetSharedText(1, 1, title);
    const std::string titleLine = "1 TITL " + title;
    EXPECT_EQ(RecordLines(Export(options), "0 @S1@ SOUR")[1], titleLine);

    options.charset = GedcomCharset::SixteenBit;
    const std::string cut = SixteenBitBytes(titleLine.substr(0, 256) + "\r\n");
    // Searching for the cut line together with the next one proves that the rest is dropped and
    // not carried on in a CONC line.
    EXPECT_NE(Export(options).find(cut + SixteenBitBytes("1 CHAN\r\n")), std::string::npos);
}

TEST_F(GedcomExportFileTest, NotesAsPlainTextOrAsStoredRichText) {
    const std::string rich = "{\\rtf1\\ansi Hello\\par World}";
    // As plain text the group loses its control words and \par becomes a line end, hence NOTE and
    // CONT. With rtfNotes the stored string goes out unchanged on one line.
    db.Person(1)->Texts[kPublicNote].Set(rich);
    // The lines from the note on.
    auto noteLines = [&] {
        const std::vector<std::string> record = RecordLines(Export(options), "0 @I1@ INDI");
        const auto note = std::find_if(record.begin(), record.end(), [](const std::string& line) {
            return line.starts_with("1 NOTE ");
        });
        return std::vector<std::string>(note, record.end());
    };
    EXPECT_EQ(noteLines()[0], "1 NOTE Hello");
    EXPECT_EQ(noteLines()[1], "2 CONT World");
    // The lambda holds options by reference, so its next call exports with the new setting.
    options.rtfNotes = true;
    EXPECT_EQ(noteLines()[0], "1 NOTE " + rich);
    EXPECT_EQ(noteLines()[1], "1 NOTP Secret");
}

TEST_F(GedcomExportFileTest, TrailerEndsTheFileOnceInEveryScope) {
    for (int scope = 1; scope <= 6; ++scope) {
        options.scope = scope;
        options.person = 3;
        const std::string file = Export(options);
        ASSERT_TRUE(file.ends_with("\r\n0 TRLR\r\n")) << scope;
        // "0 TRLR" with its line end is 8 characters. As find returns the first match, a match at
        // size minus 8 means that no earlier trailer exists.
        EXPECT_EQ(file.find("0 TRLR"), file.size() - 8) << scope;
    }
}

TEST_F(GedcomExportFileTest, NothingWithoutAScopeOrAChosenPersonInUse) {
    // Scopes 0 and 7 lie outside 1 to 6. The other pairs name nobody, the deleted person 4, and a
    // number beyond the list. The answer is no file at all, not an empty one.
    const std::pair<int, int32_t> refused[] = {{0, 1}, {7, 1}, {2, 0}, {4, 4}, {6, 99}};
    for (const auto& [scope, person] : refused) {
        options.scope = scope;
        options.person = person;
        EXPECT_FALSE(WriteGedcom(db, options).has_value()) << scope << " " << person;
    }
    // Scope 1 takes the whole database and therefore needs no chosen person.
    options.scope = 1;
    options.person = 0;
    EXPECT_TRUE(WriteGedcom(db, options).has_value());
}

// ---- Single records ------------------------------------------------------------

// A sentence of 500 characters in 7-character words: persons cut it after 240
// characters, families and shared records after the blank at position 237.
std::string LongSentence() {
    // The loop stops at 71 words, 497 characters, and "xyz" makes 500. Blanks stand at 7k - 1, so
    // cutting after a blank gives pieces of 238, 238 and 24 characters, and cutting by length
    // gives 240, 240 and 20.
    std::string text;
    while (text.size() < 497) text += "abcdef ";
    return text + "xyz";
}

// Each case changes the common database or the options in setup, then names one record by its
// first line. The expected lines are the complete record, so anything written in addition fails
// too.
struct RecordCase {
    const char* name;
    std::function<void(Database&, GedcomExportOptions&)> setup;
    std::string record;  // its first line
    std::vector<std::string> lines;
};

// Without this, GoogleTest would print the raw bytes of the struct as the parameter.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

// Ann Lee (1) married to Bo Lee (2) in family 1; place 1 Oslo, place 2 deleted, source 3.
class GedcomExportRecordTest : public GedcomExportTest, public ::testing::WithParamInterface<RecordCase> {
protected:
    void SetUp() override {
        GedcomExportTest::SetUp();
        // Ann is created before Bo and so has number 1, but the family takes the husband first.
        // That is why its lines read HUSB @I2@ and WIFE @I1@.
        AddShared(kPlace, "Oslo");
        db.Shared.DeleteShared(AddShared(kPlace, "Gone"));
        AddShared(kSource, "Church book");
        tperson& ann = NewPerson(db, "Ann", "Lee", false);
        tperson& bo = NewPerson(db, "Bo", "Lee", true);
        NewFamily(db, &bo, &ann);
    }
};

TEST_P(GedcomExportRecordTest, Lines) {
    GedcomExportOptions options;
    // Setup runs on the finished fixture and before the export, so it may override both the
    // records and the default options.
    GetParam().setup(db, options);
    EXPECT_EQ(RecordLines(Export(options), GetParam().record), GetParam().lines);
}

// These strings must be defined above kRecordCases: within one source file, objects at namespace
// scope are initialized in the order of their definitions, and the table copies them.
const std::string kAnn = "0 @I1@ INDI";
const std::string kLeeFamily = "0 @F1@ FAM";

tperson& Ann(Database& db) { return *db.Person(1); }
tfamily& LeeFamily(Database& db) { return *db.Family(1); }

const RecordCase kRecordCases[] = {
    {"LineBreaksInAOneLineValueBecomeBlanks",
     [](Database& db, GedcomExportOptions&) { Ann(db).Texts[kOccupation].Set("Farmer\r\nSmith\nMiller"); },
     kAnn, {kAnn, "1 NAME Ann/Lee/", "1 SEX F", "1 OCCU Farmer  Smith Miller", "1 FAMS @F1@"}},
    {"LineBreaksInAUserTextBecomeBlanks",
     [](Database& db, GedcomExportOptions& o) {
         // Index 2 is NATI. The line break is replaced character by character, so CR LF leaves two
         // blanks in the value, where a lone LF leaves one.
         o.mapping.userTexts = {2, 0, 0};
         Ann(db).Texts[kUserText1].Set("Danish\r\nSwedish");
     },
     kAnn, {kAnn, "1 NAME Ann/Lee/", "1 SEX F", "1 NATI Danish  Swedish", "1 FAMS @F1@"}},
    {"BirthSourceAloneWritesNoBirth",
     [](Database& db, GedcomExportOptions&) { Ann(db).Events[kBirth].Source = 3; },
     kAnn, {kAnn, "1 NAME Ann/Lee/", "1 SEX F", "1 FAMS @F1@"}},
    {"DeletedPlaceIsNoPlace",
     [](Database& db, GedcomExportOptions&) { Ann(db).Events[kDeath].Place = 2; },
     kAnn, {kAnn, "1 NAME Ann/Lee/", "1 SEX F", "1 FAMS @F1@"}},
    {"EventSourceAndSharedNotesAreWrittenWhateverTheyPointTo",
     [](Database& db, GedcomExportOptions&) {
         // The date alone justifies the BURI line. Source 2 is a deleted record and 70000 was
         // never created, yet both numbers are written as stored, in contrast to a deleted place.
         Ann(db).Events[kBurial].Date.Set("1950");
         Ann(db).Events[kBurial].Source = 2;
         Ann(db).SharedNotes[2] = 70000;
     },
     kAnn,
     {kAnn, "1 NAME Ann/Lee/", "1 SEX F", "1 BURI", "2 DATE 1950", "2 SOUR @S2@", "1 _NO3 @S70000@", "1 FAMS @F1@"}},
    {"SexOtherThanOneIsFemale",
     [](Database& db, GedcomExportOptions&) { Ann(db).SetInt(kPersonSex, 2); },
     kAnn, {kAnn, "1 NAME Ann/Lee/", "1 SEX F", "1 FAMS @F1@"}},
    {"NameIsCutTo151Characters",
     [](Database& db, GedcomExportOptions&) {
         // With the slash between the names the value would be 202 characters. The limit of 151
         // keeps 100 A's, that slash and 50 B's, and the closing slash falls away.
         Ann(db).Texts[kFirstName].Set(std::string(100, 'A'));
         Ann(db).Texts[kLastName].Set(std::string(100, 'B'));
     },
     kAnn, {kAnn, "1 NAME " + std::string(100, 'A') + "/" + std::string(50, 'B'), "1 SEX F", "1 FAMS @F1@"}},
    {"UserTextMappedToCauseIsNotWritten",
     [](Database& db, GedcomExportOptions& o) {
         // Index 1 is CAUS, which has a name in the mapping but gives no line in a person record.
         o.mapping.userTexts = {1, 0, 0};
         Ann(db).Texts[kUserText1].Set("Fever");
     },
     kAnn, {kAnn, "1 NAME Ann/Lee/", "1 SEX F", "1 FAMS @F1@"}},
    {"FirstUserTextOfATagDecidesEvenWhenEmpty",
     [](Database& db, GedcomExportOptions& o) {
         // Both texts are mapped to index 3. The first one is empty and still claims the tag, so
         // the second is not used in its place.
         o.mapping.userTexts = {3, 3, 0};
         Ann(db).Texts[kUserText2].Set("Lutheran");
     },
     kAnn, {kAnn, "1 NAME Ann/Lee/", "1 SEX F", "1 FAMS @F1@"}},
    {"UserTextsGoInTagOrder",
     [](Database& db, GedcomExportOptions& o) {
         // The order comes from the tag index, not from the text's position: 2 (NATI), 5 (PHON), 7
         // (EDUC), although the texts are mapped as 7, 2, 5.
         o.mapping.userTexts = {7, 2, 5};
         Ann(db).Texts[kUserText1].Set("BA");
         Ann(db).Texts[kUserText2].Set("Danish");
         Ann(db).Texts[kUserText3].Set("555");
     },
     kAnn, {kAnn, "1 NAME Ann/Lee/", "1 SEX F", "1 NATI Danish", "1 PHON 555", "1 EDUC BA", "1 FAMS @F1@"}},
    {"UserEventNeedsAMapping",
     [](Database& db, GedcomExportOptions& o) {
         // The first event has a date but is mapped to 0 and is left out. The second goes to index
         // 6, IMMI, with its place and source.
         o.mapping.userEvents = {0, 6};
         Ann(db).Events[kUserEvent1].Date.Set("1900");
         Ann(db).Events[kUserEvent2].Date.Set("1910");
         Ann(db).Events[kUserEvent2].Place = 1;
         Ann(db).Events[kUserEvent2].Source = 3;
     },
     kAnn, {kAnn, "1 NAME Ann/Lee/", "1 SEX F", "1 IMMI", "2 DATE 1910", "2 PLAC Oslo", "2 SOUR @S3@", "1 FAMS @F1@"}},
    {"PersonNoteIsCutEvery240Characters",
     [](Database& db, GedcomExportOptions&) { Ann(db).Texts[kPublicNote].Set(LongSentence()); },
     kAnn,
     {kAnn, "1 NAME Ann/Lee/", "1 SEX F", "1 NOTE " + LongSentence().substr(0, 240),
      "2 CONC " + LongSentence().substr(240, 240), "2 CONC " + LongSentence().substr(480), "1 FAMS @F1@"}},
    {"MarriageWithoutDataStillHasMarrAndType",
     [](Database&, GedcomExportOptions&) {},
     kLeeFamily, {kLeeFamily, "1 HUSB @I2@", "1 WIFE @I1@", "1 MARR", "2 TYPE 0"}},
    {"StartStatusAboveFourIsZero",
     [](Database& db, GedcomExportOptions&) { LeeFamily(db).Ints[kStartStatus] = 7; },
     kLeeFamily, {kLeeFamily, "1 HUSB @I2@", "1 WIFE @I1@", "1 MARR", "2 TYPE 0"}},
    {"StartStatusAsStored",
     [](Database& db, GedcomExportOptions&) { LeeFamily(db).Ints[kStartStatus] = 3; },
     kLeeFamily, {kLeeFamily, "1 HUSB @I2@", "1 WIFE @I1@", "1 MARR", "2 TYPE 3"}},
    {"PreMarriageNeedsAMapping",
     [](Database& db, GedcomExportOptions&) { LeeFamily(db).Events[kPreMarriage].Date.Set("1899"); },
     kLeeFamily, {kLeeFamily, "1 HUSB @I2@", "1 WIFE @I1@", "1 MARR", "2 TYPE 0"}},
    {"PreMarriageUnderItsMappedTag",
     [](Database& db, GedcomExportOptions& o) {
         // A place is enough to write the event, and no DATE line appears for the missing date.
         // The event comes before MARR, and its data does not spread into the marriage.
         o.mapping.preMarriage = 2;
         LeeFamily(db).Events[kPreMarriage].Place = 1;
         LeeFamily(db).Events[kPreMarriage].Source = 3;
     },
     kLeeFamily,
     {kLeeFamily, "1 HUSB @I2@", "1 WIFE @I1@", "1 MARB", "2 PLAC Oslo", "2 SOUR @S3@", "1 MARR", "2 TYPE 0"}},
    {"FamilyNoteIsCutAfterBlanks",
     [](Database& db, GedcomExportOptions&) { LeeFamily(db).Texts[kFamilyNote].Set(LongSentence()); },
     kLeeFamily,
     {kLeeFamily, "1 HUSB @I2@", "1 WIFE @I1@", "1 MARR", "2 TYPE 0", "2 NOTE " + LongSentence().substr(0, 238),
      "3 CONC " + LongSentence().substr(238, 238), "3 CONC " + LongSentence().substr(476)}},
    {"PrivateNoteAndSharedNotes",
     [](Database& db, GedcomExportOptions&) {
         // The note hangs at level 2 below MARR, so its second line is a CONT at level 3. The
         // shared note in the third slot keeps the name _NO3 although the second slot is 0 and
         // gives no line.
         LeeFamily(db).Texts[kFamilyPrivateNote].Set("Quiet\r\nwedding");
         LeeFamily(db).SharedNotes = {5, 0, 6};
     },
     kLeeFamily,
     {kLeeFamily, "1 HUSB @I2@", "1 WIFE @I1@", "1 MARR", "2 TYPE 0", "2 NOTP Quiet", "3 CONT wedding",
      "1 _NO1 @S5@", "1 _NO3 @S6@"}},
    {"EndOfTheUnion",
     [](Database& db, GedcomExportOptions&) {
         // The end date gets the same qualifier conversion as other dates, and the end status
         // becomes the TYPE line below _DIV.
         LeeFamily(db).EndDate.Set("Aft 1950");
         LeeFamily(db).Ints[kEndStatus] = 3;
     },
     kLeeFamily,
     {kLeeFamily, "1 HUSB @I2@", "1 WIFE @I1@", "1 MARR", "2 TYPE 0", "1 _DIV", "2 DATE AFT 1950", "2 TYPE 3"}},
    {"SharedRecordTextIsCutAfterBlanks",
     [](Database& db, GedcomExportOptions&) {
         // The text stands at level 1, so its CONC lines are at level 2, one less than for a
         // family note. The emptied change date still gives CHAN and a DATE line that ends in a
         // blank.
         db.Shared.SetSharedText(3, 4, LongSentence());
         db.Shared.SetSharedText(3, 3, "");
     },
     "0 @S3@ SOUR",
     {"0 @S3@ SOUR", "1 TITL Church book", "1 TEXT " + LongSentence().substr(0, 238),
      "2 CONC " + LongSentence().substr(238, 238), "2 CONC " + LongSentence().substr(476), "1 CHAN", "2 DATE "}},
};

// GoogleTest allows only letters, digits and underscores in these names and needs them to be
// unique, so the name field of a case must follow that.
INSTANTIATE_TEST_SUITE_P(GedcomExportRecords, GedcomExportRecordTest, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Scopes ----------------------------------------------------------------------

// Four generations around the chosen person 8:
//   F1 = 1 + 2: 3, 4       F2 = 5 + 6: 7        F3 = 3 + 7: 8, 9      F4 = 4 + 10: 11
//   F5 = 8 + 12: 13        F6 = 14 + 15: 12     F7 = 13 + 16: 17      F8 = 18 alone: 16
//   F9 = 3 + 19: 20 (the father's second marriage)
// Shared record 1 is the birth place of 17, 2 the birth place of 1, 3 a note of family F2.
class GedcomExportScopeTest : public GedcomExportTest {
protected:
    void SetUp() override {
        GedcomExportTest::SetUp();
        // The null entry at index 0 lets p[n] be person n, matching the numbers in the diagram
        // above.
        std::vector<tperson*> p{nullptr};
        for (int n = 1; n <= 20; ++n) {
            const bool male = n == 1 || n == 3 || n == 4 || n == 5 || n == 8 || n == 11 || n == 13 || n == 14 ||
                              n == 17 || n == 18 || n == 20;
            p.push_back(&NewPerson(db, "P" + std::to_string(n), "Tree", male));
        }
        NewFamily(db, p[1], p[2], {p[3], p[4]});
        // The reference is still used after further families are added. That works because the
        // list takes its elements as unique_ptr, so growing it does not move the family itself.
        tfamily& f2 = NewFamily(db, p[5], p[6], {p[7]});
        NewFamily(db, p[3], p[7], {p[8], p[9]});
        NewFamily(db, p[4], p[10], {p[11]});
        NewFamily(db, p[8], p[12], {p[13]});
        NewFamily(db, p[14], p[15], {p[12]});
        NewFamily(db, p[13], p[16], {p[17]});
        NewFamily(db, p[18], nullptr, {p[16]});
        NewFamily(db, p[3], p[19], {p[20]});
        // The three calls must stay in this order, since ScopeCase refers to the shared records by
        // number.
        p[17]->Events[kBirth].Place = AddShared(kPlace, "Bergen");
        p[1]->Events[kBirth].Place = AddShared(kPlace, "Voss");
        f2.SharedNotes[0] = AddShared(kNote, "Letters");
    }

    std::string ExportScope(int scope, int32_t person = 8) {
        GedcomExportOptions options;
        options.scope = scope;
        options.person = person;
        return Export(options);
    }
};

// The numbers expected in a file, kept as sets, so neither the order of the records nor a repeated
// one is checked here.
struct ScopeCase {
    int scope;
    std::set<int32_t> persons;
    std::set<int32_t> families;
    std::set<int32_t> shared;
};

TEST_F(GedcomExportScopeTest, EachScopeWritesItsRecords) {
    // Scope 2 climbs from 8 through F3 to F1 and F2, without siblings or the own marriage F5.
    // Scope 3 adds the other children of these couples, the uncle's child 11 and the half-brother
    // 20, but not the wives 10 and 19. Scope 4 goes down through F5 and F7 with the spouses 12 and
    // 16, scope 5 adds those spouses' parents, and scope 6 stops at F5. Shared records follow
    // their users: record 1 appears only where 17 does.
    const ScopeCase cases[] = {
        {1,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {1, 2, 3}},
        {2, {1, 2, 3, 5, 6, 7, 8}, {1, 2, 3}, {2, 3}},
        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 20}, {1, 2, 3, 4, 9}, {2, 3}},
        {4, {8, 12, 13, 16, 17}, {5, 7}, {1}},
        {5, {8, 12, 13, 14, 15, 16, 17, 18}, {5, 6, 7, 8}, {1}},
        {6, {8, 12, 13}, {5}, {}},
    };
    for (const ScopeCase& c : cases) {
        const std::string file = ExportScope(c.scope);
        EXPECT_EQ(RecordNumbers(file, 'I', "INDI"), c.persons) << "scope " << c.scope;
        EXPECT_EQ(RecordNumbers(file, 'F', "FAM"), c.families) << "scope " << c.scope;
        EXPECT_EQ(RecordNumbers(file, 'S', "SOUR"), c.shared) << "scope " << c.scope;
    }
}

TEST_F(GedcomExportScopeTest, ReferencesToRecordsLeftOutAreLeftOut) {
    // Person 8 is also a child of F3, and 13 a husband in F7. Neither family belongs to scope 6,
    // so their FAMC and FAMS lines must be missing.
    const std::string ownFamilies = ExportScope(6);
    EXPECT_EQ(RecordLines(ownFamilies, "0 @I8@ INDI"),
              (std::vector<std::string>{"0 @I8@ INDI", "1 NAME P8/Tree/", "1 SEX M", "1 FAMS @F5@"}));
    EXPECT_EQ(RecordLines(ownFamilies, "0 @I13@ INDI"),
              (std::vector<std::string>{"0 @I13@ INDI", "1 NAME P13/Tree/", "1 SEX M", "1 FAMC @F5@"}));

    // F3 also has child 9, and 3 has a second marriage F9. Only child 8 and F3 itself are on the
    // ancestor line, so the references are filtered inside records that are written.
    const std::string ancestors = ExportScope(2);
    EXPECT_EQ(RecordLines(ancestors, "0 @F3@ FAM"),
              (std::vector<std::string>{"0 @F3@ FAM", "1 HUSB @I3@", "1 WIFE @I7@", "1 CHIL @I8@", "1 MARR",
                                        "2 TYPE 0"}));
    EXPECT_EQ(RecordLines(ancestors, "0 @I3@ INDI"),
              (std::vector<std::string>{"0 @I3@ INDI", "1 NAME P3/Tree/", "1 SEX M", "1 FAMS @F3@", "1 FAMC @F1@"}));
    // The top of the tree has no parent family.
    EXPECT_EQ(RecordLines(ancestors, "0 @I1@ INDI"),
              (std::vector<std::string>{"0 @I1@ INDI", "1 NAME P1/Tree/", "1 SEX M", "1 BIRT", "2 PLAC Voss",
                                        "1 FAMS @F1@"}));
}

TEST_F(GedcomExportScopeTest, PersonWhoIsItsOwnAncestorEndsTheWalk) {
    // Damaged data: 8 is the husband of its own parent family and a child of its own family.
    tfamily& own = *db.Family(5);
    // The link goes into the first free child slot, whose index is the old count, so it has to be
    // stored before the count is raised. F5 then has the children 13 and 8.
    own.Ints[kFirstChild + own.ChildCount()] = 8;
    own.Ints[kChildCount] = own.ChildCount() + 1;
    // Climbing from 8 to F3 now leads back to 8, and going down through F5 does as well. Each walk
    // has to notice persons it has already taken, or it would not end.
    db.Family(3)->Ints[kHusband] = 8;
    for (int scope = 2; scope <= 6; ++scope) {
        const std::vector<std::string> lines = SplitFileLines(ExportScope(scope));
        // Lines are counted here because the set from RecordNumbers would not show a second record
        // of the same person.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "0 @I8@ INDI"), 1) << "scope " << scope;
    }
}

TEST_F(GedcomExportTest, RecordNumbersAbove64000AreExported) {
    constexpr int32_t kEmptySlots = 64000;
    for (int32_t n = 0; n < kEmptySlots; ++n) {
        // A default person or family takes a number without being in use. The shared records are
        // appended and deleted for the same effect, so the next number in each list is 64001 and
        // the fillers do not appear in the file.
        db.Persons.Append(std::make_unique<tperson>());
        db.Families.Append(std::make_unique<tfamily>());
        db.Shared.DeleteShared(db.Shared.AppendShared(kPlace, ""));
    }
    tperson& husband = NewPerson(db, "High", "Number", true);
    tperson& wife = NewPerson(db, "Higher", "Number", false);
    tperson& child = NewPerson(db, "Highest", "Number", true);
    NewFamily(db, &husband, &wife, {&child});
    husband.Events[kBirth].Place = AddShared(kPlace, "Far away");
    // If numbering did not start here, the checks below would say nothing about large numbers, so
    // the test stops at once.
    ASSERT_EQ(husband.ID(), 64001);

    // Scope 1 goes through the lists, while scope 4 reaches the wife and child by following links.
    // Both ways have to carry the large numbers.
    for (int scope : {1, 4}) {
        GedcomExportOptions options;
        options.scope = scope;
        options.person = husband.ID();
        const std::string file = Export(options);
        EXPECT_EQ(RecordNumbers(file, 'I', "INDI"), (std::set<int32_t>{64001, 64002, 64003})) << scope;
        EXPECT_EQ(RecordNumbers(file, 'S', "SOUR"), (std::set<int32_t>{64001})) << scope;
        EXPECT_EQ(RecordLines(file, "0 @F64001@ FAM"),
                  (std::vector<std::string>{"0 @F64001@ FAM", "1 HUSB @I64001@", "1 WIFE @I64002@",
                                            "1 CHIL @I64003@", "1 MARR", "2 TYPE 0"}))
            << scope;
        EXPECT_EQ(RecordLines(file, "0 @I64003@ INDI").back(), "1 FAMC @F64001@") << scope;
    }
}

// ---- Dates ---------------------------------------------------------------------------

struct DateCase {
    // The family flag chooses FamilyDate instead of Date for the same kind of input.
    const char* text;
    bool family;
    const char* expected;
};

TEST_F(GedcomExportTest, DatesInExportForm) {
    const DateCase cases[] = {
        {"03-05-1900", false, "03 MAY 1900"},  // the date format's text rewritten with a month name
        {"3 May 1900", false, "3 MAY 1900"},   // already day, month name, year: kept
        {"05-1900", false, "MAY 1900"},
        {"Abt 1970", false, "ABT 1970"},
        {"aft 1850", true, "AFT 1850"},
        {"31-04-1900", false, "31-04-1900"},  // not a date: as typed
        {"", false, ""},
    };
    // One writer serves the whole table, so a remembered result that leaked into a later case
    // would show.
    GedcomDateWriter dates;
    for (const DateCase& c : cases)
        EXPECT_EQ(c.family ? dates.FamilyDate(c.text) : dates.Date(c.text), c.expected) << c.text;
}

TEST_F(GedcomExportTest, FamilyDatesTakeQualifierWordsLongerThanThreeLetters) {
    // The language now has words of five and six letters. Date needs the full word: "After" is
    // converted but "Bef" stays. FamilyDate accepts the first three letters in either case, so
    // "abo" becomes ABT, while "Dec" is still taken as a month.
    UseDateWords({"Before", "About", "After"});
    const DateCase cases[] = {
        {"Bef 1900", false, "Bef 1900"},
        {"Bef 1900", true, "BEF 1900"},
        {"abo 1900", true, "ABT 1900"},
        {"After 1900", false, "AFT 1900"},
        {"Aft 1900", true, "AFT 1900"},
        {"Dec 1900", true, "DEC 1900"},
    };
    // "Bef 1900" goes through the same writer by both methods with different answers, so what is
    // remembered for one must not be returned for the other.
    GedcomDateWriter dates;
    for (const DateCase& c : cases)
        EXPECT_EQ(c.family ? dates.FamilyDate(c.text) : dates.Date(c.text), c.expected) << c.text;
}

TEST_F(GedcomExportTest, RememberedDatesStayRightWhileTheTableGrows) {
    GedcomDateWriter dates;
    // 8000 different dates force the table to grow. Each answer is checked when it is made, and
    // the very first text is asked again afterwards to see that growth did not disturb old
    // entries.
    for (int year = 1000; year < 9000; ++year) {
        const std::string text = "01-02-" + std::to_string(year);
        ASSERT_EQ(dates.Date(text), "01 FEB " + std::to_string(year));
    }
    EXPECT_EQ(dates.Date("01-02-1000"), "01 FEB 1000");
    const std::string longText = "Abt. the year 1900";  // too long to be remembered
    // Only the leading qualifier letters are replaced, so the full stop and the words after it
    // stay as typed.
    EXPECT_EQ(dates.Date(longText), "ABT. the year 1900");
}

// ---- Line splitting ---------------------------------------------------------------------

struct SplitCase {
    const char* name;
    std::string text;
    bool cutAfterBlank;
    // True marks a piece that goes on in the same line of text (CONC); false marks the first piece
    // or one after a line end (CONT).
    std::vector<GedcomTextPiece> pieces;
};

TEST(GedcomExportLines, LongTextPieces) {
    // The expected pieces are string views, so the strings they look into are named locals that
    // outlive the table. A temporary such as x240 + " " would leave a dangling view.
    const std::string x240(240, 'x');
    const std::string x240blank = x240 + " ";
    const std::string words = std::string(230, 'w') + " word " + std::string(100, 'v');  // blanks at 230 and 235
    // Without cutAfterBlank a piece has at most 240 characters. With it, the cut follows the last
    // blank among the first 241, which may give a piece of 241 or, as in "blank early", one of
    // only 2; without a blank it falls back to 240. In words, the last blank is at 235, so the
    // first piece has 236 characters.
    const SplitCase cases[] = {
        {"empty", "", false, {{""}}},
        {"short", "abc", false, {{"abc"}}},
        {"CR LF", "a\r\nb", false, {{"a"}, {"b"}}},
        {"CR alone", "a\rb", false, {{"a"}, {"b"}}},
        {"LF alone", "a\nb", false, {{"a"}, {"b"}}},
        {"empty line kept", "a\r\n\r\nb", false, {{"a"}, {""}, {"b"}}},
        {"final line end adds nothing", "a\r\n", false, {{"a"}}},
        {"240 characters fit", x240, false, {{x240}}},
        {"line end right after 240", x240 + "\r\ny", false, {{x240}, {"y"}}},
        {"241 characters", x240 + "y", false, {{x240}, {"y", true}}},
        {"after a cut the next line end gives CONT", x240 + "yz\r\nq", false, {{x240}, {"yz", true}, {"q"}}},
        {"persons ignore blanks", words, false,
         {{std::string_view(words).substr(0, 240)}, {std::string_view(words).substr(240), true}}},
        {"after the last blank", words, true,
         {{std::string_view(words).substr(0, 236)}, {std::string_view(words).substr(236), true}}},
        {"blank at 241 ends a piece of 241", x240blank + "next", true, {{x240blank}, {"next", true}}},
        {"no blank: after 240", x240 + "yz", true, {{x240}, {"yz", true}}},
        {"blank early", "a " + x240, true, {{"a "}, {x240, true}}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(SplitLongText(c.text, c.cutAfterBlank), c.pieces) << c.name;
}

TEST(GedcomExportLines, BlankCutsUseTheLastBlank) {
    // The blanks are at 100 and 201, both within reach. Cutting after the later one gives 202
    // characters and leaves the 100 c's, which need no further cut.
    const std::string text = std::string(100, 'a') + " " + std::string(100, 'b') + " " + std::string(100, 'c');
    const std::vector<GedcomTextPiece> pieces = SplitLongText(text, true);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, text.substr(0, 202));
    EXPECT_EQ(pieces[1].text, std::string(100, 'c'));
    EXPECT_TRUE(pieces[1].concatenated);
}

TEST(GedcomExportLines, LinesAtLineEndsOnly) {
    // Length plays no part in this split, so 300 characters stay one line. An empty text gives no
    // line at all, whereas SplitLongText returns one empty piece for it.
    const std::string longLine(300, 'n');
    const std::pair<std::string, std::vector<std::string_view>> cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\rthree\nfour", {"one", "two", "three", "four"}},
        {"one\r\n\r\ntwo\r\n", {"one", "", "two"}},
        {longLine, {longLine}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(SplitAtLineEnds(text), lines) << text;
}

// ---- Field mapping ------------------------------------------------------------------------

TEST(GedcomExportMapping, SettingWordsOfTheSixBoxes) {
    tprofile profile;
    // The six values all differ, so two boxes swapped in the profile would be noticed.
    const GedcomMapping mapping{{7, 2, 1}, {3, 6}, 5};
    StoreMappingInProfile(mapping, profile);
    const std::pair<int, int> words[] = {{2, 7}, {3, 2}, {4, 1}, {9, 3}, {10, 6}, {11, 5}};
    for (const auto& [word, value] : words) EXPECT_EQ(profile.SettingWord(word), value) << word;
    // Reading back checks the other direction: a word stored under one number and read from
    // another would not give the same mapping.
    EXPECT_EQ(MappingFromProfile(profile), mapping);
}

TEST(GedcomExportMapping, TagsOfTheIndexes) {
    // Index 0, negative numbers and those past the last tag give an empty tag, which means not
    // mapped. The last valid indexes are 7 for user texts, 6 for user events and 5 for the
    // pre-marriage event.
    const std::pair<std::string_view, std::string_view> tags[] = {
        {UserTextTag(0), ""},     {UserTextTag(1), "CAUS"},  {UserTextTag(2), "NATI"},   {UserTextTag(4), "SSN"},
        {UserTextTag(7), "EDUC"}, {UserTextTag(8), ""},      {UserTextTag(-1), ""},      {UserEventTag(1), "BARM"},
        {UserEventTag(3), "CHRA"}, {UserEventTag(6), "IMMI"}, {UserEventTag(7), ""},     {PreMarriageTag(1), "ENGA"},
        {PreMarriageTag(4), "MARL"}, {PreMarriageTag(5), "MARS"}, {PreMarriageTag(6), ""},
    };
    for (const auto& [tag, expected] : tags) EXPECT_EQ(tag, expected);
}

}  // namespace
}  // namespace kinreed
