// Databases of the older versions 5555 and 4444 and of the oldest format, read and converted in memory.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/database.h"
#include "data/oldrecordstream.h"
#include "oldformat_fixture.h"

namespace kinreed {
namespace {

using test::OldEvent;
using test::OldFamily;
using test::OldFileWriter;
using test::OldPerson;
using test::OldPicture;

// Most tests here build a file in memory with OldFileWriter, read it through the fixture's Load
// and look at db. Some load several files in a row into the same db, so they also depend on each
// load replacing what the one before left there.
class OldFormatReading : public test::OldFormatTest {};

// Six rows as the old records hold them, with only the birth given.
std::vector<OldEvent> BornIn(const std::string& date, const std::string& place, const std::string& source = {}) {
    std::vector<OldEvent> events(6);
    events[kBirth] = {date, place, source};
    return events;
}

OldPerson NamedPerson(uint16_t id, const std::string& name) {
    // Gives the person the usual shape of an old record, 6 event rows and 15 texts, so a test can
    // assign to a slot such as Events[kDeath] or Texts[kLastName] without resizing. An id of 0
    // makes an empty slot.
    OldPerson person;
    person.Id = id;
    person.Events = BornIn("", "");
    person.Texts.assign(15, "");
    person.Texts[kFirstName] = name;
    return person;
}

TEST_F(OldFormatReading, PlaceNamedInSeveralEventsOfTwoPersonsBecomesOnePlaceRecord) {
    // The letter is written as one byte, since the old files hold single-byte text. The escape
    // ends before the r because r is not a hexadecimal digit.
    OldPerson anna = NamedPerson(1, "Anna");
    anna.Events[kBirth] = {"1900-05-12", "\xC5rhus", "Church book of \xC5rhus"};
    anna.Events[kDeath] = {"1970-01-02", "\xC5rhus", ""};
    OldPerson carl = NamedPerson(2, "Carl");
    // Surrounding blanks and the case of letters, including the one outside ASCII, must not matter
    // when a text is compared with the records already made. The spelling met first stays as the
    // title.
    carl.Events[kBirth] = {"1898-01-03", "  \xC5RHUS ", "church book of \xC5rhus"};
    carl.Events[kBurial] = {"", "Odense", ""};

    Load(OldFileWriter(OldLayout::Version5555).File({anna, carl}, {}));

    // One place for the three mentions of the town, one source for the two spellings of the church
    // book, and Odense.
    ASSERT_EQ(db.Shared.Count(), 3);
    const int32_t aarhus = db.Person(1)->Events[kBirth].Place;
    EXPECT_EQ(db.Shared.SharedTitle(aarhus), "\xC5rhus");
    EXPECT_EQ(db.Shared.SharedAt(aarhus)->Kind, kPlace);
    EXPECT_EQ(db.Person(1)->Events[kDeath].Place, aarhus);
    EXPECT_EQ(db.Person(2)->Events[kBirth].Place, aarhus);
    const int32_t odense = db.Person(2)->Events[kBurial].Place;
    EXPECT_NE(odense, aarhus);
    EXPECT_EQ(db.Shared.SharedTitle(odense), "Odense");
    const int32_t churchBook = db.Person(1)->Events[kBirth].Source;
    EXPECT_EQ(db.Shared.SharedAt(churchBook)->Kind, kSource);
    EXPECT_EQ(db.Person(2)->Events[kBirth].Source, churchBook);
    EXPECT_EQ(db.Person(1)->Events[kBirth].Date.Text(), "1900-05-12");
    // Serials start afresh: the old file had no shared records.
    EXPECT_EQ(db.Shared.SharedAt(aarhus)->SharedIdentifier(), "A1");
    // The source made between the two places does not use up a place number, so Odense is A2 and
    // not A3.
    EXPECT_EQ(db.Shared.SharedAt(odense)->SharedIdentifier(), "A2");
    EXPECT_TRUE(db.Modified);
    EXPECT_EQ(db.Index.Count(), 2);
}

TEST_F(OldFormatReading, PlaceAndSourceTextsBelowFourBytesAreDropped) {
    // The limit applies to the stored length: "NY" takes 3 bytes with its terminator and is
    // dropped, "Rom" takes 4 and is kept.
    const struct {
        const char* text;  // stored with its terminator, so the length field is one more
        bool kept;
    } cases[] = {
        {"", false},
        {"N", false},
        {"NY", false},
        {"Rom", true},
        {"Paris", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        OldPerson person = NamedPerson(1, "Anna");
        person.Events[kBirth] = {"1900", c.text, c.text};
        Load(OldFileWriter(OldLayout::Version5555).File({person}, {}));
        const EventRow& birth = db.Person(1)->Events[kBirth];
        // The same text is given as place and as source and makes two records, because the kinds
        // are kept apart.
        EXPECT_EQ(db.Shared.Count(), c.kept ? 2 : 0);
        EXPECT_EQ(db.Shared.SharedTitle(birth.Place), c.kept ? c.text : "");
        EXPECT_EQ(db.Shared.SharedTitle(birth.Source), c.kept ? c.text : "");
    }
}

TEST_F(OldFormatReading, LongSourceTextKeepsItsWholeTextAndIsFoundAgain) {
    // Longer than a title can show, so the record has to keep the whole text elsewhere. Carl uses
    // it for another event, which shows that the search does not depend on the event row.
    const std::string citation = "Parish register of the church of Saint Mary, volume 3, page 12, "
                                 "entry for the baptism of the child";
    OldPerson anna = NamedPerson(1, "Anna");
    anna.Events[kBirth] = {"1900", "", citation};
    OldPerson carl = NamedPerson(2, "Carl");
    carl.Events[kChristening] = {"1898", "", citation};

    Load(OldFileWriter(OldLayout::Version5555).File({anna, carl}, {}));

    ASSERT_EQ(db.Shared.Count(), 1);
    const int32_t source = db.Person(1)->Events[kBirth].Source;
    EXPECT_EQ(db.Person(2)->Events[kChristening].Source, source);
    EXPECT_EQ(db.Shared.SharedLongText(source), citation);
    // The title is the first 59 characters and three dots, 62 in all; comparing a new citation
    // with the title alone would not find this record.
    EXPECT_EQ(db.Shared.SharedTitle(source), citation.substr(0, 59) + "...");
}

TEST_F(OldFormatReading, OldestFormatSplitsTheLastWordOffAsLastName) {
    const struct {
        const char* name;
        const char* first;
        const char* last;
    } cases[] = {
        {"Hans Peter Berg", "Hans Peter", "Berg"},
        {"Ole Berg  ", "Ole", "Berg  "},
        {"Berg", "Berg", ""},
        {"  Berg ", "  Berg ", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OldPerson person = NamedPerson(1, c.name);
        OldPerson deleted = NamedPerson(0, c.name);  // an empty slot keeps its text as it is
        Load(OldFileWriter(OldLayout::Oldest).File({person, deleted}, {}));
        EXPECT_EQ(db.Person(1)->FirstName(), c.first);
        EXPECT_EQ(db.Person(1)->LastName(), c.last);
        EXPECT_EQ(db.Person(2)->FirstName(), c.name);
        EXPECT_EQ(db.Person(2)->LastName(), "");
    }
}

TEST_F(OldFormatReading, VersionsWithHeaderKeepOneNameTextAsFirstName) {
    for (OldLayout layout : {OldLayout::Version5555, OldLayout::Version4444}) {
        // Unlike the oldest format, these versions have a last name text of their own, so the
        // first name is not split even when it holds several words.
        Load(OldFileWriter(layout).File({NamedPerson(1, "Hans Peter Berg")}, {}));
        EXPECT_EQ(db.Person(1)->FirstName(), "Hans Peter Berg");
        EXPECT_EQ(db.Person(1)->LastName(), "");
    }
}

TEST_F(OldFormatReading, SixteenBitIntegersWidenWithoutSign) {
    // The values lie above 32767, where a signed reading would turn them negative: 40000 would
    // become -25536, 32768 would become -32768 and 65535 would become -1.
    OldPerson person = NamedPerson(40000, "Anna");
    person.ParentFamily = 32768;
    person.Mark = 65535;
    person.Sex = 1;
    person.Families = {33000, 2};
    person.ExtraInts = {7, 7};  // the old block had room beyond the family links
    OldFamily family;
    family.Id = 50000;
    family.Husband = 40000;
    family.Children = {65535};

    // The lists alone: a whole file naming records it does not hold would be refused.
    const std::string file = OldFileWriter(OldLayout::Version5555).File({person}, {family});
    ByteReader in(file);
    // Skips the two bytes of the version number and the header, so that the reader stands at the
    // start of the lists.
    in.Skip(2 + DatabaseHeader::kSize);
    ReadOldLists(in, OldLayout::Version5555, db.Persons, db.Families, db.Shared);

    const tperson& read = *db.Person(1);
    EXPECT_EQ(read.ID(), 40000);
    EXPECT_EQ(read.ParentFamily(), 32768);
    EXPECT_EQ(read.Mark(), 65535);
    EXPECT_TRUE(read.IsMale());
    ASSERT_EQ(read.FamilyCount(), 2);
    EXPECT_EQ(read.FamilyAt(1), 33000);
    EXPECT_EQ(read.FamilyAt(2), 2);
    // The record is cut to its fixed integers and the two family links; the two spare integers of
    // the old block are not carried over.
    EXPECT_EQ(read.Ints.size(), size_t{tperson::kFixedInts + 2});
    // The counts describe the new record's own room, 15 texts, 6 events and 3 shared notes,
    // whatever the old block held there.
    EXPECT_EQ(read.Ints[kPersonTextCount], 15);
    EXPECT_EQ(read.Ints[kPersonEventCount], 6);
    EXPECT_EQ(read.Ints[kPersonNoteCount], 3);
    const tfamily& readFamily = *db.Family(1);
    EXPECT_EQ(readFamily.ID(), 50000);
    EXPECT_EQ(readFamily.Husband(), 40000);
    EXPECT_EQ(readFamily.ChildAt(1), 65535);
}

TEST_F(OldFormatReading, PersonTextsDatesAndPictureNumbersOfVersion5555) {
    OldPerson person = NamedPerson(1, "Anna");
    person.Texts[kOccupation] = "Weaver";
    person.Texts[kLastName] = "Berg";
    // The line break inside the note has to survive as the two characters it is stored with.
    person.Texts[kPublicNote] = "Born on the farm\r\nMoved to town";
    person.Events[kDeath] = {"1970-01-02 abcdefg", "", ""};  // an old date of 17 characters is cut to 15
    person.PictureNumbers = {12, 40001};

    Load(OldFileWriter(OldLayout::Version5555).File({person}, {}));

    const tperson& read = *db.Person(1);
    EXPECT_EQ(read.Text(kOccupation), "Weaver");
    EXPECT_EQ(read.LastName(), "Berg");
    EXPECT_EQ(read.Text(kPublicNote), "Born on the farm\r\nMoved to town");
    EXPECT_EQ(read.Texts[kReligiousName].Length(), 0);
    // What remains is the date's 10 characters, the blank and "abcd".
    EXPECT_EQ(read.EventDate(kDeath).Text(), "1970-01-02 abcd");
    // In this version the pictures are already library numbers, so they become references
    // directly, widened without sign like the other integers.
    EXPECT_EQ(read.Refs, (std::vector<int32_t>{12, 40001}));
    EXPECT_EQ(read.Ints[kPersonRefCount], 2);
    EXPECT_EQ(read.SharedNotes, (std::array<int32_t, 3>{}));
}

TEST_F(OldFormatReading, RowsAndTextsBeyondTheRecordsRoomAreDropped) {
    OldPerson person = NamedPerson(1, "Anna");
    // Index 7 is the eighth row, while a record has room for six. Its place and source are long
    // enough to be kept otherwise, so a count of 0 shared records shows that a dropped row leaves
    // none behind.
    person.Events.resize(8);
    person.Events[7] = {"1999", "Nowhere", "Nothing"};
    person.Texts[14] = "last slot";
    // Index 14 is the last text a record holds; the two added here have to be read past without
    // being stored.
    person.Texts.resize(17, "spare");

    Load(OldFileWriter(OldLayout::Version5555).File({person, NamedPerson(2, "Carl")}, {}));

    EXPECT_EQ(db.Shared.Count(), 0);
    EXPECT_EQ(db.Person(1)->Texts[14].Text(), "last slot");
    // Carl comes after the oversized record. His name is right only if the reader consumed the
    // surplus rows and texts in full.
    EXPECT_EQ(db.Person(2)->FirstName(), "Carl");
}

TEST_F(OldFormatReading, FamiliesFollowTheLayoutOfTheirVersion) {
    OldFamily family;
    family.Id = 1;
    family.Husband = 2;
    family.Wife = 1;
    family.Children = {3, 2};
    family.StartStatus = 2;
    family.Marriage = {"1924-07-01", "Ribe", "Marriage register"};
    family.EndDate = "1950-03-04";
    family.Note = "Married in haste";
    family.PrivateNote = "Banns read twice";
    family.PictureNumbers = {5};
    family.PreMarriage = {"1924-01-06", "Odense", ""};
    // The family names persons 1 to 3 as wife, husband and children, and a whole file is refused
    // when it names records it does not hold.
    const std::vector<OldPerson> persons = {NamedPerson(1, "Anna"), NamedPerson(2, "Carl"), NamedPerson(3, "Ole")};

    const struct {
        OldLayout layout;
        bool hasTexts;
        bool hasPreMarriage;
        // Only version 5555 has picture numbers that can be taken over as references; the other
        // two layouts hold the pictures themselves.
        std::vector<int32_t> refs;
    } cases[] = {
        {OldLayout::Version5555, true, true, {5}},
        {OldLayout::Version4444, true, true, {}},
        {OldLayout::Oldest, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        // The family is written twice, so the second copy shows both that the reader ends the
        // first at the right byte and that its places are found again.
        Load(OldFileWriter(c.layout).File(persons, {family, family}));

        ASSERT_EQ(db.Families.Count(), 2);
        const tfamily& read = *db.Family(1);
        EXPECT_EQ(read.ID(), 1);
        EXPECT_EQ(read.Husband(), 2);
        EXPECT_EQ(read.Wife(), 1);
        ASSERT_EQ(read.ChildCount(), 2);
        // Children are counted from 1, so the second entry of {3, 2} is person 2.
        EXPECT_EQ(read.ChildAt(2), 2);
        EXPECT_EQ(read.StartStatus(), 2);
        EXPECT_EQ(read.Events[kMarriage].Date.Text(), "1924-07-01");
        EXPECT_EQ(db.Shared.SharedTitle(read.Events[kMarriage].Place), "Ribe");
        EXPECT_EQ(db.Shared.SharedTitle(read.Events[kMarriage].Source), "Marriage register");
        EXPECT_EQ(read.EndDate.Text(), "1950-03-04");
        EXPECT_EQ(read.Texts[kFamilyNote].Text(), c.hasTexts ? "Married in haste" : "");
        EXPECT_EQ(read.Texts[kFamilyPrivateNote].Text(), c.hasTexts ? "Banns read twice" : "");
        EXPECT_EQ(read.Events[kPreMarriage].Date.Text(), c.hasPreMarriage ? "1924-01-06" : "");
        EXPECT_EQ(db.Shared.SharedTitle(read.Events[kPreMarriage].Place), c.hasPreMarriage ? "Odense" : "");
        EXPECT_EQ(read.Refs, c.refs);
        EXPECT_EQ(read.Ints[kFamilyRefCount], static_cast<int32_t>(c.refs.size()));
        // Both families name the same places: one record each.
        EXPECT_EQ(db.Family(2)->Events[kMarriage].Place, read.Events[kMarriage].Place);
        // Ribe and the marriage register, and Odense as well where the layout has a pre-marriage.
        EXPECT_EQ(db.Shared.Count(), c.hasPreMarriage ? 3 : 2);
    }
}

TEST_F(OldFormatReading, HeaderOfVersionsWithOneIsKeptAndTheOldestGetsTheDefaults) {
    DatabaseHeader header;
    header.SetTitle("Old family");
    header.SetDateFormat(8);
    header.SetGridRow(1);
    header.SetCaption(1, "Farm");
    // The stored serial must not be carried on: the first place made by the conversion is still
    // A1, not a number after 77.
    header.SetSerial(kPlace, 77);
    for (OldLayout layout : {OldLayout::Version5555, OldLayout::Version4444}) {
        SCOPED_TRACE(static_cast<int>(layout));
        OldPerson person = NamedPerson(1, "Anna");
        person.Events[kBirth] = {"12.05.1900", "Ribe", ""};
        Load(OldFileWriter(layout).File({person}, {}, header));
        EXPECT_EQ(db.Header.Title(), "Old family");
        EXPECT_EQ(db.Header.Caption(1), "Farm");
        // Loading passes the header's date format to the profile, which is why the fixture saves
        // and restores the profile around each test.
        EXPECT_EQ(Profile().DateFormat(), 8);
        EXPECT_EQ(db.CurrentGridRow, 1);
        EXPECT_EQ(db.Shared.SharedAt(1)->SharedIdentifier(), "A1");
    }

    // The default caption 1 is taken from language text 59, so the text must be set before the
    // load.
    SetLanguageTexts({{59, "Religion"}});
    // This load follows files with a title, a caption and date format 8, so it also shows that
    // none of these linger when a file brings no header.
    Load(OldFileWriter(OldLayout::Oldest).File({NamedPerson(1, "Anna")}, {}));
    EXPECT_EQ(db.Header.Title(), "");
    EXPECT_EQ(db.Header.Caption(1), "Religion");
    EXPECT_EQ(db.Header.Version(), 6666);
    EXPECT_EQ(Profile().DateFormat(), 0);
    EXPECT_TRUE(db.Modified);
}

TEST_F(OldFormatReading, ConvertedDatabaseIsSavedInTheCurrentFormat) {
    OldPerson person = NamedPerson(1, "Anna");
    person.Events[kBirth] = {"1900-05-12", "Ribe", "Church book"};
    Load(OldFileWriter(OldLayout::Version5555).File({person}, {}));

    const std::string saved = WriteDatabaseBytes(db);
    Database again;
    ASSERT_EQ(LoadDatabaseBytes(again, saved), LoadResult::Loaded);

    // A file with a header starts with its version number, and what is written is the current
    // version, whichever layout was read.
    EXPECT_EQ(GetUInt16(reinterpret_cast<const uint8_t*>(saved.data())), 6666);
    EXPECT_EQ(again.Person(1)->FirstName(), "Anna");
    EXPECT_EQ(again.Shared.SharedTitle(again.Person(1)->Events[kBirth].Place), "Ribe");
    EXPECT_EQ(again.Shared.SharedTitle(again.Person(1)->Events[kBirth].Source), "Church book");
    // Unlike the converted database, one read in the current format has nothing that needs saving.
    EXPECT_FALSE(again.Modified);
}

// A file of each layout with every kind of field, for cutting.
std::string SampleFile(OldLayout layout) {
    OldPerson anna = NamedPerson(1, "Anna Berg");
    anna.Families = {1};
    anna.Events[kBirth] = {"1900-05-12", "Ribe", "Church book"};
    // Picture numbers and embedded pictures are both filled in because version 5555 uses the first
    // and the two earlier layouts use the second.
    anna.PictureNumbers = {3};
    anna.Pictures = {{10, "ANNA.BMP", false, "PAnna young", ""}, {13, "", false, "P", "C:\\PICS\\ANNA.BMP"}};
    OldPerson carl = NamedPerson(2, "Carl Berg");
    carl.Families = {1};
    OldFamily family;
    family.Id = 1;
    family.Husband = 2;
    family.Wife = 1;
    family.Marriage = {"1924", "Ribe", ""};
    family.Note = "Note";
    family.PictureNumbers = {4};
    family.Pictures = {{10, "WEDDING.BMP", true, "", ""}};
    family.PreMarriage = {"1923", "Odense", ""};
    return OldFileWriter(layout).File({anna, carl}, {family});
}

TEST_F(OldFormatReading, EveryCutOfAnOldFileIsDamagedAndLeavesNothingBehind) {
    for (OldLayout layout : {OldLayout::Version5555, OldLayout::Version4444, OldLayout::Oldest}) {
        SCOPED_TRACE(static_cast<int>(layout));
        const std::string whole = SampleFile(layout);
        // The whole file is loaded first so that the first refused load has records to clear; the
        // two checks below make sure of that.
        Load(whole);
        ASSERT_EQ(db.Persons.Count(), 2);
        ASSERT_GT(db.Shared.Count(), 0);
        // Runs from the empty file up to the file without its last byte, so every field is cut at
        // each of its bytes and no ending may pass as complete.
        for (size_t length = 0; length < whole.size(); ++length) {
            std::string problem;
            ASSERT_EQ(LoadDatabaseBytes(db, whole.substr(0, length), &problem), LoadResult::Damaged) << length;
            EXPECT_FALSE(problem.empty()) << length;
            EXPECT_EQ(db.Persons.Count(), 0) << length;
            EXPECT_EQ(db.Families.Count(), 0) << length;
            EXPECT_EQ(db.Shared.Count(), 0) << length;
            EXPECT_EQ(db.Index.Count(), 0) << length;
            EXPECT_EQ(db.Header.Serial(kPlace), 0) << length;
        }
    }
}

std::string WithUInt16(std::string bytes, size_t offset, uint16_t value) {
    // The bytes come in by value, so the caller's sample stays intact for the next case. Both
    // bytes of the number must lie inside the string, as nothing here checks the offset.
    PutUInt16(reinterpret_cast<uint8_t*>(bytes.data() + offset), value);
    return bytes;
}

TEST_F(OldFormatReading, CountsAndLengthsThatDoNotFitTheFileAreDamaged) {
    // The oldest format's sample: list header, then Anna's marker, N = 14 and her integers.
    constexpr size_t kPersonCount = 2;
    // The integers start at 8 + 2 + 2 = 12 and take 2 bytes each, so the first event starts at 12
    // + 28 = 40. Its date fills 18 bytes, which puts the length of the place at 58.
    constexpr size_t kFirstInt = 8 + 2 + 2;
    constexpr size_t kFirstEvent = kFirstInt + 2 * 14;
    constexpr size_t kPlaceLength = kFirstEvent + 18;
    const std::string whole = SampleFile(OldLayout::Oldest);
    // Guards the offsets above: 5 is "Ribe" with its terminator. If the sample or the layout
    // changed, the cases would otherwise damage other fields than they name.
    ASSERT_EQ(GetUInt16(reinterpret_cast<const uint8_t*>(whole.data() + kPlaceLength)), 5);  // "Ribe"

    // 60000 asks for more than the file holds. The family count is the exception: Anna's 14
    // integers have room for one link, so 2 would still fit the file and has to be checked against
    // the integer count.
    const struct {
        const char* what;
        size_t offset;
        uint16_t value;
    } cases[] = {
        {"person count", kPersonCount, 60000},
        {"integer count", kFirstInt - 2, 60000},
        {"family count beyond the integers", kFirstInt + 2 * kPersonFamilyCount, 2},
        {"event count", kFirstInt + 2 * kPersonEventCount, 60000},
        {"text count", kFirstInt + 2 * kPersonTextCount, 60000},
        {"reference count", kFirstInt + 2 * kPersonRefCount, 60000},
        {"place length", kPlaceLength, 60000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded again for each case, because the refused load before it left the database empty.
        Load(whole);
        std::string problem;
        EXPECT_EQ(LoadDatabaseBytes(db, WithUInt16(whole, c.offset, c.value), &problem), LoadResult::Damaged);
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(db.Persons.Count(), 0);
        EXPECT_EQ(db.Shared.Count(), 0);
    }
}

TEST_F(OldFormatReading, FamilyWithMoreChildrenThanItsIntegersIsDamaged) {
    OldFamily family;
    family.Id = 1;
    // Every child is person 1, the only one in the file. The fields that overlap children 37 and
    // 38 are also 1, so it makes no difference which of the two is written last.
    family.Children.assign(46, 1);  // as many as the integers after the fourth can hold
    // The start status and the reference count share their integers with children 37 and 38.
    family.StartStatus = 1;
    family.PictureNumbers = {1};
    const std::string file = OldFileWriter(OldLayout::Version5555).File({NamedPerson(1, "Anna")}, {family});
    // 46 children are the limit and must load; this shows that the refusal below comes from the
    // one child more.
    Load(file);
    ASSERT_EQ(db.Family(1)->ChildCount(), 46);

    // The family, without texts, is the file's last 194 bytes.
    const size_t childCount = file.size() - 194 + 2 + 2 * kChildCount;
    EXPECT_EQ(LoadDatabaseBytes(db, WithUInt16(file, childCount, 47)), LoadResult::Damaged);
    EXPECT_EQ(db.Persons.Count(), 0);
}

}  // namespace
}  // namespace kinreed
