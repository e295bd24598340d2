/*
 * Checks how the fields of a family record are read as text, tested for presence and changed by
 * number. The fixture stores one filled couple, and the tests read it through FamilyFieldText and
 * HasFamilyField or write to it through SetFamilyField. The setter checks run from a table in
 * which a row pairs a code and a value with a reader and the text that reader must then return.
 * Reading and writing use separate numberings: code 31 changes what field 2 shows. Field symbols
 * and option flag 7 are state outside the database, so the checks that depend on them set them
 * first.
 */
#include "data/familyfields.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/langtext.h"
#include "app/profile.h"
#include "data/database.h"
#include "data/personfields.h"
#include "person_fixture.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// A couple with every family field filled; the family symbol (profile symbol 13) is "oo ".
class FamilyFieldsTest : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        // The symbol is set on a copy, so the profile itself keeps its own symbols and TearDown
        // can restore from it.
        tprofile symbols = Profile();
        symbols.SetFieldSymbol(13, "oo ");
        RefreshFieldSymbols(symbols);

        husband = &NewPerson(db, "Ole", "Berg", true);
        wife = &NewPerson(db, "Kari", "Lund", false);
        family = &NewFamily(db, husband, wife);
        // The order of these appends fixes the identifiers expected below, which count within a
        // kind: "Church book" is the first source and shows B1, "Banns register" the second and
        // shows B2, although a place is appended between them.
        marriagePlace = db.Shared.AppendShared(kPlace, "Oslo");
        marriageSource = db.Shared.AppendShared(kSource, "Church book");
        db.Shared.SetSharedText(marriageSource, 2, "Page 12, entry 4");
        prePlace = db.Shared.AppendShared(kPlace, "Bergen");
        preSource = db.Shared.AppendShared(kSource, "Banns register");
        db.Shared.SetSharedText(preSource, 2, "Read three times");
        note = db.Shared.AppendShared(kNote, "Family note");
        db.Shared.SetSharedText(note, 2, "They emigrated.");

        family->Events[kMarriage] = {DateField(), marriagePlace, marriageSource};
        family->Events[kMarriage].Date.Set("12-05-1900");
        family->Events[kPreMarriage] = {DateField(), prePlace, preSource};
        family->Events[kPreMarriage].Date.Set("01-04-1900");
        family->EndDate.Set("1930");
        family->Texts[kFamilyNote].Set("A note");
        family->Texts[kFamilyPrivateNote].Set("Private");
        // The middle of the three note slots is filled and its neighbours stay empty, so field 12
        // has a text while 11 and 13 have none.
        family->SharedNotes[1] = note;
    }
    void TearDown() override {
        // Without this the "oo " symbol would stay in force for whichever test runs next in the
        // same process.
        RefreshFieldSymbols(Profile());
        PersonFixture::TearDown();
    }

    tperson* husband = nullptr;
    tperson* wife = nullptr;
    tfamily* family = nullptr;
    int32_t marriagePlace = 0, marriageSource = 0, prePlace = 0, preSource = 0, note = 0;
};

TEST_F(FamilyFieldsTest, FieldTexts) {
    Profile().SetOptionFlag(7, false);
    // For a field that points to a shared record, adding 500 appends the identifier and adding 600
    // gives the record's text 2, so 4, 504 and 604 all start from the same source. Field 602 is
    // empty because the place was given no text 2, 511 because note slot 0 is unset, and 503
    // because field 3 is a date, not a shared record.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "12-05-1900"},
        {2, "Oslo"},
        {3, "1930"},
        {4, "Church book"},
        {5, "Ole Berg / Kari Lund"},
        {6, "A note"},
        {7, "Private"},
        {8, "01-04-1900"},
        {9, "Bergen"},
        {10, "Banns register"},
        {11, ""},
        {12, "They emigrated."},
        {13, ""},
        {14, "1"},
        {502, "Oslo"},                        // a place without content shows no identifier
        {504, "Church book (B1)"},
        {509, "Bergen"},
        {510, "Banns register (B2)"},
        {512, "Family note (C1)"},
        {511, ""},
        {604, "Page 12, entry 4"},
        {610, "Read three times"},
        {15, ""},
        {503, ""},
        {602, ""},
    };
    for (const auto& [field, expected] : cases) {
        EXPECT_EQ(FamilyFieldText(db, *family, field, false), expected) << "field " << field;
        // The symbol goes only before an actual text: field 2 becomes "oo Oslo", while the empty
        // field 11 stays empty instead of showing a lone symbol.
        EXPECT_EQ(FamilyFieldText(db, *family, field, true), expected.empty() ? "" : "oo " + expected)
            << "field " << field << " with symbol";
    }
}

TEST_F(FamilyFieldsTest, SpouseNamesWithRecordNumbers) {
    Profile().SetOptionFlag(7, true);
    EXPECT_EQ(FamilyFieldText(db, *family, 5, false), "Ole Berg (1) / Kari Lund (2)");

    // A missing spouse leaves its side blank but keeps the separator, so the reader can still tell
    // husband (left) from wife (right).
    tfamily& widow = NewFamily(db, nullptr, wife);
    EXPECT_EQ(FamilyFieldText(db, widow, 5, false), " / Kari Lund (2)");
    Profile().SetOptionFlag(7, false);
    tfamily& widower = NewFamily(db, husband, nullptr);
    EXPECT_EQ(FamilyFieldText(db, widower, 5, false), "Ole Berg / ");
}

TEST_F(FamilyFieldsTest, HasFamilyField) {
    tfamily bare;
    bare.Events[kMarriage].Date.Set("19");
    bare.EndDate.Set("abc");
    bare.Texts[kFamilyNote].Set("ab");     // stored length 3
    bare.Texts[kFamilyPrivateNote].Set("a");  // stored length 2
    // No shared record 9 is created here. Field 13 still counts as filled, so presence is judged
    // by the stored number alone.
    bare.SharedNotes[2] = 9;
    struct Case {
        int field;
        bool onFilled;
        bool onBare;
    };
    // The limits show in the bare column: "ab" counts as a note and "a" does not, while "abc"
    // counts as an end date without being a date at all.
    const std::vector<Case> cases = {
        {1, true, false}, {3, true, true},  {8, true, false},  {2, true, false},  {4, true, false},
        {9, true, false}, {10, true, false}, {6, true, true},   {7, true, false},  {11, false, false},
        {12, true, false}, {13, false, true}, {14, true, true},  {504, true, false}, {99, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasFamilyField(db, *family, c.field), c.onFilled) << "field " << c.field;
        EXPECT_EQ(HasFamilyField(db, bare, c.field), c.onBare) << "field " << c.field << " bare";
    }
    // Field 5 means something else here than in FamilyFieldText: it asks for entries in Refs, so a
    // couple whose names can be shown still gives false.
    EXPECT_FALSE(HasFamilyField(db, *family, 5));  // no pictures
    family->Refs.push_back(77);
    EXPECT_TRUE(HasFamilyField(db, *family, 5));
}

using FieldReader = std::function<std::string(const Database&, const tfamily&)>;

struct SetterCase {
    int code;
    FieldValue value;
    FieldReader read;
    std::string expected;
};

// Lets GoogleTest name the failing row by its code; without it the parameter would be dumped as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const SetterCase& c) { return out << "code " << c.code; }

// The index is captured by value because the reader is kept in the case table long after this call
// has returned.
FieldReader IntAt(int index) {
    return [index](const Database&, const tfamily& f) { return std::to_string(f.Ints[index]); };
}
FieldReader Field(int field) {
    return [field](const Database& d, const tfamily& f) { return FamilyFieldText(d, f, field, false); };
}
// Compares the bare record number, so a row can store one without creating a shared record for it.
FieldReader SharedNote(int i) {
    return [i](const Database&, const tfamily& f) { return std::to_string(f.SharedNotes[i]); };
}
FieldReader EventSource(FamilyEvent row) {
    return [row](const Database&, const tfamily& f) { return std::to_string(f.Events[row].Source); };
}

// Codes 34, 38, 39 and 44 add their text on a new line, and the same codes plus 1000 join it on
// directly. Codes 133 and 143 take a source by record number where 33 and 43 take its text. The
// date set by code 30 is cut to 15 characters, which is why "about" is lost but the blank after
// "abt" remains.
const std::vector<SetterCase> kSetterCases = {
    {1, 7, IntAt(kHusband), "7"},
    {2, 8, IntAt(kWife), "8"},
    {4, 12, IntAt(kFamilyID), "12"},
    {30, "01-01-1900 abt about", Field(1), "01-01-1900 abt "},
    {31, "  OSLO ", Field(502), "Oslo"},  // the existing place, no new one
    {31, "Trondheim", Field(2), "Trondheim"},
    {33, "church BOOK", Field(504), "Church book (B1)"},
    {34, "line 2", Field(604), "Page 12, entry 4\r\nline 2"},
    {1034, " more", Field(604), "Page 12, entry 4 more"},
    {35, "1945", Field(3), "1945"},
    {36, "New note", Field(6), "New note"},
    {37, "New private", Field(7), "New private"},
    {38, "more", Field(6), "A note\r\nmore"},
    {39, "more", Field(7), "Private\r\nmore"},
    {1038, " more", Field(6), "A note more"},
    {1039, " more", Field(7), "Private more"},
    {40, "1899", Field(8), "1899"},
    {41, "Stavanger", Field(9), "Stavanger"},
    {43, "Register", Field(10), "Register"},
    {44, "again", Field(610), "Read three times\r\nagain"},
    {1044, "!", Field(610), "Read three times!"},
    {51, 5, SharedNote(0), "5"},
    {52, 6, SharedNote(1), "6"},
    {53, 7, SharedNote(2), "7"},
    {133, 4, EventSource(kMarriage), "4"},
    {143, 2, EventSource(kPreMarriage), "2"},
};

// GoogleTest builds a new fixture for each row, so a row starts from the family made in SetUp and
// not from what an earlier row left.
class FamilySetterTest : public FamilyFieldsTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(FamilySetterTest, ChangesItsFieldAndMarksTheDatabase) {
    const SetterCase& c = GetParam();
    // Cleared after the fixture is built, so the flag checked at the end can only come from the
    // setter.
    db.Modified = false;

    EXPECT_TRUE(SetFamilyField(db, *family, c.code, c.value).has_value());

    EXPECT_EQ(c.read(db, *family), c.expected);
    EXPECT_TRUE(db.Modified);
}

INSTANTIATE_TEST_SUITE_P(Codes, FamilySetterTest, ::testing::ValuesIn(kSetterCases));

TEST_F(FamilyFieldsTest, PlaceAndSourceFromTextFindExistingRecords) {
    const int32_t before = db.Shared.Count();
    // Leading blanks and letter case are ignored in the search, and the result is the number of
    // the record found. Both events then point to the same place record.
    EXPECT_EQ(SetFamilyField(db, *family, 41, " oslo"), marriagePlace);
    EXPECT_EQ(SetFamilyField(db, *family, 43, "CHURCH BOOK"), marriageSource);
    EXPECT_EQ(family->Events[kPreMarriage].Place, marriagePlace);
    EXPECT_EQ(family->Events[kPreMarriage].Source, marriageSource);
    EXPECT_EQ(db.Shared.Count(), before);
}

TEST_F(FamilyFieldsTest, ChildSetterFillsFirstEmptySlotWithoutLinks) {
    tperson& child = NewPerson(db, "Per", "Berg", true);
    // The count is 1 while slot 1 is empty, so writing at count + 1 would overwrite person 40. The
    // setter has to look for a zero slot instead: the child lands in slot 1 and 41 in slot 3. The
    // results 2 and 3 are the new child counts, not the slots used.
    family->Ints[kFirstChild + 1] = 40;  // slot 2 taken by an importer, slot 1 still free
    family->Ints[kChildCount] = 1;

    EXPECT_EQ(SetFamilyField(db, *family, 5, child.ID()), 2);
    EXPECT_EQ(SetFamilyField(db, *family, 5, 41), 3);

    EXPECT_EQ(family->ChildAt(1), child.ID());
    EXPECT_EQ(family->ChildAt(2), 40);
    EXPECT_EQ(family->ChildAt(3), 41);
    // This setter stores the number only and, unlike AddChild, leaves the child's own parent link
    // alone.
    EXPECT_EQ(child.ParentFamily(), 0);
}

TEST_F(FamilyFieldsTest, UnknownCodesAreReportedAndChangeNothing) {
    // These codes lie in the gaps around the known ones, for instance 32 between place 31 and
    // source 33.
    for (int code : {0, 3, 6, 32, 42, 50, 54, 99, 134}) {
        db.Modified = false;
        EXPECT_FALSE(SetFamilyField(db, *family, code, 3).has_value()) << code;
        EXPECT_FALSE(db.Modified) << code;
    }
    EXPECT_EQ(family->Husband(), husband->ID());
    EXPECT_EQ(family->ChildCount(), 0);
}

TEST_F(FamilyFieldsTest, StatusTexts) {
    SetLanguageTexts({{490, "Not married"}, {491, "Married"}, {492, "Partners"}, {494, "Other"},
                      {496, "Still together"}, {498, "Divorced"}});
    struct Case {
        int32_t stored;
        std::string expected;
    };
    // The text number is 490 plus the status, so 2 reads text 492. The value 999 stands apart and
    // reads 491, and values outside the range, such as 5 or -1, fall back to 490.
    for (const Case& c : {Case{0, "Not married"}, Case{2, "Partners"}, Case{4, "Other"}, Case{999, "Married"},
                          Case{5, "Not married"}, Case{-1, "Not married"}}) {
        family->Ints[kStartStatus] = c.stored;
        EXPECT_EQ(StartStatusText(*family), c.expected) << c.stored;
    }
    // End statuses count from text 496 in the same way, so 2 reads text 498.
    family->Ints[kEndStatus] = 2;
    EXPECT_EQ(EndStatusText(*family), "Divorced");
    family->Ints[kEndStatus] = 0;
    EXPECT_EQ(EndStatusText(*family), "Still together");
}

}  // namespace
}  // namespace kinreed
