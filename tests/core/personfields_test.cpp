/*
 * Checks the numbered access to a person: field numbers read as text, the shared record a field
 * cites, the labels put before texts, and the codes that write a value. The reading tests fill a
 * person and compare PersonFieldText with expected texts; the table of setter cases writes through
 * SetPersonField and reads back through Reader functions, so most of those cases rest on the
 * reading side. Field numbers and setter codes are separate numberings: 41 reads the last name,
 * but as a setter code it sets the birth place.
 */
#include "data/personfields.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "app/profile.h"
#include "app/textutil.h"
#include "person_fixture.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewPerson;

class PersonFieldsTest : public test::PersonFixture {
protected:
    // RefreshFieldSymbols changes labels that live outside the test's database, so they go back to
    // their start-up state here. The call to the base TearDown has to stay: an override replaces
    // it, and the date format, option flag and today's date would otherwise leak into later tests.
    void TearDown() override {
        ResetFieldSymbols();
        PersonFixture::TearDown();
    }

    // A shared record with a long text, so that its title is shown with its identifier.
    int32_t SharedWithText(uint16_t kind, const std::string& title, const std::string& longText) {
        int32_t n = db.Shared.AppendShared(kind, title);
        db.Shared.SetSharedText(n, 2, longText);
        return n;
    }
    std::string TitleWithId(int32_t n) const {
        return db.Shared.SharedTitle(n) + " (" + db.Shared.SharedAt(n)->SharedIdentifier() + ")";
    }
};

// Every event with its own place and source; only the birth and user event 1 places have a long text.
TEST_F(PersonFieldsTest, EveryFieldNumberReadsItsPartOfThePerson) {
    tperson& p = NewPerson(db, "Jens", "Hansen", true);
    const char* const eventNames[] = {"Birth", "Christening", "Death", "Burial", "Event1", "Event2"};
    const char* const dates[] = {"03-05-1900", "10-05-1900", "01-02-1950", "05-02-1950", "07-07-1920", "1930"};
    std::map<int, int32_t> places, sources;
    for (int row = 0; row < 6; ++row) {
        const std::string name = eventNames[row];
        // With a long text, the 500 form of a place adds the identifier, as in 503 and 531;
        // without one it is the bare title, as in 505 and 533. Rows of both sorts are needed to
        // test that choice.
        places[row] = row == 0 || row == 4 ? SharedWithText(kPlace, name + "place", "About the place")
                                           : db.Shared.AppendShared(kPlace, name + "place");
        sources[row] = SharedWithText(kSource, name + "source", name + " source text");
        p.Events[row].Date.Set(dates[row]);
        p.Events[row].Place = places[row];
        p.Events[row].Source = sources[row];
    }
    for (int k = 0; k < 3; ++k) p.SharedNotes[k] = SharedWithText(kNote, "Note " + IntText(k + 1), "Note text " + IntText(k + 1));
    p.Texts[kReligiousName].Set("Johannes");
    p.Texts[kChangeDate].Set("01-01-2000");
    p.Texts[kOccupation].Set("Smith");
    p.Texts[kRefNumber].Set("R7");
    p.Texts[kAddress].Set("Main Street 1");
    p.Texts[kPublicNote].Set("Public");
    p.Texts[kUserText1].Set("U1");
    p.Texts[kUserText2].Set("U2");
    p.Texts[kUserText3].Set("U3");
    p.Texts[kPrivateNote].Set("Private");
    p.Texts[kYellowNote].Set("Yellow");
    p.AncestorNumber = 12;
    p.Generation = 3;

    // 500 + n exists for places, sources and notes, and 600 + n for event sources. For the birth
    // source, 19 is the title, 519 the title with its identifier and 619 the long text. A note
    // differs: its plain field 51 already gives the long text, and 551 the title with identifier.
    const std::map<int, std::string> expected = {
        {1, "Jens Hansen"}, {2, "03-05-1900"}, {3, "Birthplace"}, {4, "10-05-1900"}, {5, "Christeningplace"},
        {6, "01-02-1950"}, {7, "Deathplace"}, {8, "05-02-1950"}, {9, "Burialplace"}, {10, "Johannes"},
        {11, "Smith"}, {12, "R7"}, {13, "U1"}, {14, "U2"}, {15, "U3"}, {16, "Jens Hansen"},
        {17, "Main Street 1"}, {18, "Public"}, {19, "Birthsource"}, {21, "Christeningsource"},
        {23, "Deathsource"}, {25, "Burialsource"}, {27, "12"}, {28, "1"}, {29, "3."}, {30, "07-07-1920"},
        {31, "Event1place"}, {32, "1930"}, {33, "Event2place"}, {34, "Event1source"}, {36, "Event2source"},
        {38, "01-01-2000"}, {39, "(Jens Hansen)"}, {40, "Jens"}, {41, "Hansen"}, {42, "Private"},
        {43, "Yellow"}, {51, "Note text 1"}, {52, "Note text 2"}, {53, "Note text 3"},
        {503, TitleWithId(places[0])}, {505, "Christeningplace"}, {507, "Deathplace"}, {509, "Burialplace"},
        {519, TitleWithId(sources[0])}, {521, TitleWithId(sources[1])}, {523, TitleWithId(sources[2])},
        {525, TitleWithId(sources[3])}, {531, TitleWithId(places[4])}, {533, "Event2place"},
        {534, TitleWithId(sources[4])}, {536, TitleWithId(sources[5])}, {551, TitleWithId(p.SharedNotes[0])},
        {552, TitleWithId(p.SharedNotes[1])}, {553, TitleWithId(p.SharedNotes[2])},
        {619, "Birth source text"}, {621, "Christening source text"}, {623, "Death source text"},
        {625, "Burial source text"}, {634, "Event1 source text"}, {636, "Event2 source text"},
    };
    for (const auto& [field, text] : expected) EXPECT_EQ(PersonFieldText(db, p, field, false), text) << "field " << field;

    // Numbers outside the table, and 500 + n or 600 + n of fields that have no such form.
    for (int field : {0, 20, 22, 24, 26, 35, 37, 44, 50, 54, 500, 501, 502, 510, 520, 600, 603, 651, 700, -1})
        EXPECT_EQ(PersonFieldText(db, p, field, false), "") << "field " << field;
}

// The blank belongs to the first name: it is left out when that name is empty, yet stays behind
// "Jens" when the last name is empty. Code that compares or joins full names has to reckon with
// it.
TEST_F(PersonFieldsTest, FullNameWithoutFirstNameHasNoLeadingBlank) {
    tperson& noFirst = NewPerson(db, "", "Hansen", true);
    EXPECT_EQ(FullName(noFirst), "Hansen");
    EXPECT_EQ(PersonFieldText(db, noFirst, 1, false), "Hansen");
    EXPECT_EQ(PersonFieldText(db, noFirst, 39, false), "(Hansen)");
    tperson& noLast = NewPerson(db, "Jens", "", true);
    EXPECT_EQ(FullName(noLast), "Jens ");
    EXPECT_EQ(DisplayName(noFirst, true), "Hansen (1)");
    EXPECT_EQ(DisplayName(noLast, false), "Jens ");
}

// Unset values have non-empty texts, "?" for the ancestor number and a single blank for the
// generation, so a caller that tests for an empty text will take both as filled.
TEST_F(PersonFieldsTest, UnsetAncestorNumberAndGenerationHaveTheirOwnTexts) {
    tperson& p = NewPerson(db, "Jens", "Hansen", true);
    EXPECT_EQ(PersonFieldText(db, p, 27, false), "?");
    EXPECT_EQ(PersonFieldText(db, p, 29, false), " ");
    // Larger than 4294967295, the most an unsigned 32-bit integer holds, so a 32-bit step anywhere
    // between the member and the text would change the digits.
    p.AncestorNumber = 6000000000;
    EXPECT_EQ(PersonFieldText(db, p, 27, false), "6000000000");
}

// No shared record is made here and the function gets no database: it hands back the number stored
// in the person, whether or not such a record exists.
TEST_F(PersonFieldsTest, SharedRecordOfFieldNamesTheRecordCited) {
    tperson& p = NewPerson(db, "Jens", "Hansen", true);
    for (int row = 0; row < 6; ++row) {
        p.Events[row].Place = 10 + row;
        p.Events[row].Source = 20 + row;
    }
    p.SharedNotes = {31, 32, 33};
    // Keys are field numbers and values are record numbers; 31 occurs as both. A 0 means that the
    // field cites no shared record, as for a name, a date or the unused number 35.
    const std::map<int, int32_t> expected = {{3, 10},  {5, 11},  {7, 12},  {9, 13},  {31, 14}, {33, 15},
                                             {19, 20}, {21, 21}, {23, 22}, {25, 23}, {34, 24}, {36, 25},
                                             {51, 31}, {52, 32}, {53, 33}, {2, 0},   {1, 0},   {35, 0}};
    for (const auto& [field, record] : expected) EXPECT_EQ(SharedRecordOfField(p, field), record) << "field " << field;
}

TEST_F(PersonFieldsTest, StartUpLabelsMarkBirthDeathNicknameAndAncestorNumber) {
    ResetFieldSymbols();
    // Date and place of one event share a label. In "\x86 " the blank also ends the hex escape; a
    // digit or a letter from a to f there would be read as part of the number. The byte is the
    // dagger in Windows-1252, so this label is not UTF-8.
    const std::map<int, std::string> labelled = {{2, "* "}, {3, "* "}, {6, "\x86 "}, {7, "\x86 "}, {16, "~ "},
                                                 {27, "anenummer : "}};
    for (int field = 0; field <= 60; ++field) {
        auto found = labelled.find(field);
        EXPECT_EQ(FieldSymbolLabel(field), found == labelled.end() ? "" : found->second) << "field " << field;
    }
}

TEST_F(PersonFieldsTest, ProfileSymbolsLabelTheirFields) {
    tprofile profile;
    // Each symbol text carries its own number, so a label shows which symbol it came from: field
    // 31 must give "s7 ". Symbol 9 is set too, but none of the fields 0 to 60 may show it.
    for (int k = 0; k <= 14; ++k) profile.SetFieldSymbol(k, "s" + IntText(k) + " ");
    RefreshFieldSymbols(profile);
    const std::map<int, int> symbolOfField = {{2, 0},  {3, 0},  {4, 1},   {5, 1},   {6, 2},   {7, 2},   {8, 3},
                                              {9, 3},  {13, 4}, {14, 5},  {15, 6},  {30, 7},  {31, 7},  {32, 8},
                                              {33, 8}, {10, 10}, {11, 11}, {12, 12}, {16, 13}, {27, 14}};
    for (int field = 0; field <= 60; ++field) {
        auto found = symbolOfField.find(field);
        const std::string expected = found == symbolOfField.end() ? "" : "s" + IntText(found->second) + " ";
        EXPECT_EQ(FieldSymbolLabel(field), expected) << "field " << field;
    }
}

TEST_F(PersonFieldsTest, SymbolGoesBeforeNonEmptyTextsOnly) {
    tperson& p = NewPerson(db, "Jens", "Hansen", true, "03-05-1900");
    p.Events[kBirth].Place = db.Shared.AppendShared(kPlace, "Ribe");
    ResetFieldSymbols();
    EXPECT_EQ(PersonFieldText(db, p, 2, true), "* 03-05-1900");
    EXPECT_EQ(PersonFieldText(db, p, 503, true), "* Ribe");  // the titled form keeps its field's label
    EXPECT_EQ(PersonFieldText(db, p, 16, true), "~ Jens Hansen");
    EXPECT_EQ(PersonFieldText(db, p, 1, true), "Jens Hansen");  // no label
    EXPECT_EQ(PersonFieldText(db, p, 6, true), "");              // no death date, no dagger
    EXPECT_EQ(PersonFieldText(db, p, 27, true), "anenummer : ?");
}

// ---- setter codes ----

using Reader = std::string (*)(const Database&, const tperson&);

struct SetterCase {
    int code;
    const char* text;  // nullptr: the value is `number`
    // Ignored when text is set. An empty string is still a text, as in the rows for codes 2 and
    // 131: the pointer decides, not the length.
    int32_t number;
    Reader read;
    const char* expected;
    // Depends on the code: a record number for places and sources, the new count for families, and
    // for a text slot the characters plus one, or 0 when empty. "Jens\r\nKarl" has 10 characters
    // and gives 11. The empty optional here is not the one SetPersonField returns, which stands
    // for an unknown code.
    std::optional<int32_t> result;  // what the setter gives; nullopt: not checked
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SetterCase. Without it a failing case is printed as raw bytes.
void PrintTo(const SetterCase& c, std::ostream* os) { *os << "code " << c.code; }

std::string Field(const Database& db, const tperson& p, int field) { return PersonFieldText(db, p, field, false); }

constexpr Reader ReadId = [](const Database&, const tperson& p) { return IntText(p.ID()); };
constexpr Reader ReadSex = [](const Database&, const tperson& p) { return IntText(p.Sex()); };
constexpr Reader ReadParentFamily = [](const Database&, const tperson& p) { return IntText(p.ParentFamily()); };
constexpr Reader ReadFamilies = [](const Database&, const tperson& p) {
    std::string text = IntText(p.FamilyCount()) + ":";
    for (int k = 1; k <= p.FamilyCount(); ++k) text += " " + IntText(p.FamilyAt(k));
    return text;
};
constexpr Reader ReadAdoptive = [](const Database&, const tperson& p) {
    return IntText(p.AdoptiveFather()) + "/" + IntText(p.AdoptiveMother());
};
// Reads the record number, not the title: by title alone, a second place with the same name could
// not be told from the existing one.
constexpr Reader ReadBirthPlaceNumber = [](const Database&, const tperson& p) { return IntText(p.Events[kBirth].Place); };
constexpr Reader ReadFirstName = [](const Database& db, const tperson& p) { return Field(db, p, 40); };
constexpr Reader ReadLastName = [](const Database& db, const tperson& p) { return Field(db, p, 41); };
constexpr Reader ReadReligious = [](const Database& db, const tperson& p) { return Field(db, p, 10); };
constexpr Reader ReadOccupation = [](const Database& db, const tperson& p) { return Field(db, p, 11); };
constexpr Reader ReadAddress = [](const Database& db, const tperson& p) { return Field(db, p, 17); };
constexpr Reader ReadPublicNote = [](const Database& db, const tperson& p) { return Field(db, p, 18); };
constexpr Reader ReadPrivateNote = [](const Database& db, const tperson& p) { return Field(db, p, 42); };
constexpr Reader ReadYellowNote = [](const Database& db, const tperson& p) { return Field(db, p, 43); };
constexpr Reader ReadChangeDate = [](const Database& db, const tperson& p) { return Field(db, p, 38); };
constexpr Reader ReadBirthDate = [](const Database& db, const tperson& p) { return Field(db, p, 2); };
constexpr Reader ReadEvent2Date = [](const Database& db, const tperson& p) { return Field(db, p, 32); };
constexpr Reader ReadBirthPlace = [](const Database& db, const tperson& p) { return Field(db, p, 3); };
constexpr Reader ReadEvent2Place = [](const Database& db, const tperson& p) { return Field(db, p, 33); };
constexpr Reader ReadBirthSource = [](const Database& db, const tperson& p) { return Field(db, p, 19); };
constexpr Reader ReadEvent2Source = [](const Database& db, const tperson& p) { return Field(db, p, 36); };
constexpr Reader ReadBirthSourceText = [](const Database& db, const tperson& p) { return Field(db, p, 619); };
constexpr Reader ReadChristeningSourceText = [](const Database& db, const tperson& p) { return Field(db, p, 621); };
constexpr Reader ReadNote1 = [](const Database& db, const tperson& p) { return Field(db, p, 51); };
constexpr Reader ReadNote3 = [](const Database& db, const tperson& p) { return Field(db, p, 53); };

// Shared records of the fixture: 1 the place "Copenhagen", 2 the source "Church book" (long text "Page 1"),
// 3 the note "Note" (long text "Remember"). The person is the man Jens Hansen, address "Street 1",
// private note "Old", birth source record 2.
class SetterCodes : public PersonFieldsTest, public ::testing::WithParamInterface<SetterCase> {
protected:
    void SetUp() override {
        PersonFieldsTest::SetUp();
        // The order of these three calls gives the records the numbers 1, 2 and 3 that the cases
        // rely on. A record added before them would shift those numbers, and the next new one is
        // 4.
        db.Shared.AppendShared(kPlace, "Copenhagen");
        SharedWithText(kSource, "Church book", "Page 1");
        SharedWithText(kNote, "Note", "Remember");
        tperson& p = NewPerson(db, "Jens", "Hansen", true);
        p.Texts[kAddress].Set("Street 1");
        p.Texts[kPrivateNote].Set("Old");
        p.Events[kBirth].Source = 2;
        db.Modified = false;
    }
};

TEST_P(SetterCodes, ChangeWhatTheCodeNames) {
    const SetterCase& c = GetParam();
    tperson& p = *db.Person(1);
    const std::optional<int32_t> result =
        c.text ? SetPersonField(db, p, c.code, FieldValue(c.text)) : SetPersonField(db, p, c.code, FieldValue(c.number));
    ASSERT_TRUE(result.has_value());
    if (c.result) {
        EXPECT_EQ(*result, *c.result);
    }
    EXPECT_EQ(c.read(db, p), c.expected);
    // Expected in each row, even for code 82, where there is no source to extend and the reader
    // gives an empty text. The flag means that a known code was handled, not that something
    // differs.
    EXPECT_TRUE(db.Modified);
}

// Codes differ in how they join new text to old. 21 puts a line break between them but none into
// an empty slot; 51 starts with a line break even when the note is empty; 1051, which is 1000
// more, adds the text directly. 61 and 111 both set the birth source, one by title and one by
// number, where 0 clears it. Of the four sex texts only "Male" gives 1. Code 41 finds the place in
// spite of case and outer blanks, while 46 with a new title appends record 4.
INSTANTIATE_TEST_SUITE_P(
    Table, SetterCodes,
    ::testing::Values(
        SetterCase{1, nullptr, 7, ReadId, "7", 7},
        SetterCase{2, "F", 0, ReadSex, "0", 0},
        SetterCase{2, "", 0, ReadSex, "0", 0},
        SetterCase{2, "m", 0, ReadSex, "0", 0},
        SetterCase{2, "Male", 0, ReadSex, "1", 1},
        SetterCase{5, nullptr, 4, ReadParentFamily, "4", 4},
        SetterCase{14, nullptr, 9, ReadFamilies, "1: 9", 1},
        // 21..30: the first text sets an empty slot, later ones go on a new line
        SetterCase{21, "Karl", 0, ReadFirstName, "Jens\r\nKarl", 11},
        SetterCase{22, "Johannes", 0, ReadReligious, "Johannes", 9},
        SetterCase{24, "Smith", 0, ReadOccupation, "Smith", 6},
        SetterCase{26, "Street 2", 0, ReadAddress, "Street 1\r\nStreet 2", std::nullopt},
        // dates are cut to 15 characters
        SetterCase{31, "03-05-1900 and more", 0, ReadBirthDate, "03-05-1900 and ", std::nullopt},
        SetterCase{36, "1930", 0, ReadEvent2Date, "1930", std::nullopt},
        // places by title: an existing place is found again, a new one is made
        SetterCase{41, " copenhagen ", 0, ReadBirthPlaceNumber, "1", 1},
        SetterCase{46, "Ribe", 0, ReadEvent2Place, "Ribe", 4},
        SetterCase{50, "Floor 2", 0, ReadAddress, "Street 1\r\nFloor 2", std::nullopt},
        SetterCase{51, "Hello", 0, ReadPublicNote, "\r\nHello", std::nullopt},
        SetterCase{1050, "A", 0, ReadAddress, "Street 1A", std::nullopt},
        SetterCase{1051, "Hello", 0, ReadPublicNote, "Hello", std::nullopt},
        SetterCase{61, "Parish register", 0, ReadBirthSource, "Parish register", 4},
        SetterCase{66, "Church book", 0, ReadEvent2Source, "Church book", 2},
        SetterCase{70, nullptr, 3, ReadAdoptive, "3/0", 3},
        SetterCase{71, nullptr, 4, ReadAdoptive, "0/4", 4},
        SetterCase{81, "Page 2", 0, ReadBirthSourceText, "Page 1\r\nPage 2", std::nullopt},
        SetterCase{1081, "a", 0, ReadBirthSourceText, "Page 1a", std::nullopt},
        SetterCase{82, "Page 2", 0, ReadChristeningSourceText, "", std::nullopt},  // the event has no source
        SetterCase{96, "New", 0, ReadPrivateNote, "Old\r\nNew", std::nullopt},
        SetterCase{1096, "er", 0, ReadPrivateNote, "Older", std::nullopt},
        SetterCase{101, nullptr, 1, ReadBirthPlace, "Copenhagen", 1},
        SetterCase{106, nullptr, 1, ReadEvent2Place, "Copenhagen", 1},
        SetterCase{111, nullptr, 0, ReadBirthSource, "", 0},
        SetterCase{116, nullptr, 2, ReadEvent2Source, "Church book", 2},
        SetterCase{121, nullptr, 3, ReadNote1, "Remember", 3},
        SetterCase{123, nullptr, 3, ReadNote3, "Remember", 3},
        // 131..143 replace the text of slot code - 131
        SetterCase{131, "Karl", 0, ReadFirstName, "Karl", 5},
        SetterCase{131, "", 0, ReadFirstName, "", 0},
        SetterCase{133, "01-01-2001", 0, ReadChangeDate, "01-01-2001", std::nullopt},
        SetterCase{141, "New", 0, ReadPrivateNote, "New", std::nullopt},
        SetterCase{142, "Larsen", 0, ReadLastName, "Larsen", std::nullopt},
        SetterCase{143, "Call back", 0, ReadYellowNote, "Call back", std::nullopt}));

TEST_F(SetterCodes, CodeFourteenKeepsAppendingFamilies) {
    tperson& p = *db.Person(1);
    SetPersonField(db, p, 14, FieldValue(int32_t{4}));
    EXPECT_EQ(SetPersonField(db, p, 14, FieldValue(int32_t{2})), 2);
    EXPECT_EQ(ReadFamilies(db, p), "2: 4 2");
    // Thirteen fixed entries come before the list, so two families make 15.
    EXPECT_EQ(p.Ints.size(), size_t{15});
}

TEST_F(SetterCodes, OtherCodesAreReportedAndChangeNothing) {
    tperson& p = *db.Person(1);
    const auto ints = p.Ints;
    const auto texts = p.Texts;
    const auto events = p.Events;
    const auto notes = p.SharedNotes;
    // Many of these lie right beside a range in use: 130 and 144 stand on either side of 131 to
    // 143. 1000 and 1097 check that adding 1000 does not make a valid code out of 0 or 97.
    for (int code : {0, 3, 4, 13, 15, 20, 37, 47, 52, 60, 72, 87, 97, 100, 107, 117, 124, 130, 144, 1000, 1097}) {
        EXPECT_FALSE(SetPersonField(db, p, code, FieldValue("x")).has_value()) << "code " << code;
        EXPECT_FALSE(SetPersonField(db, p, code, FieldValue(int32_t{5})).has_value()) << "code " << code;
    }
    EXPECT_EQ(p.Ints, ints);
    EXPECT_EQ(p.Texts, texts);
    EXPECT_EQ(p.Events, events);
    EXPECT_EQ(p.SharedNotes, notes);
    // The text "x" could serve as a title, so a wrongly accepted place or source code might add a
    // record here.
    EXPECT_EQ(db.Shared.Count(), 3);
    EXPECT_FALSE(db.Modified);
}

}  // namespace
}  // namespace kinreed
