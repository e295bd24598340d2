/*
 * Checks the sorted list of persons: the key that each sort kind makes from a person, the order
 * that rebuilding, adding, updating and removing leave behind, and the position a search ends at.
 * Positions in the list count from 0, the persons' record numbers from 1. After persons are added
 * or altered, the tests call RebuildIndex or the method for a single person before they look at
 * the order. The sort kind is also kept in the profile, which holds the option for record numbers
 * in the keys as well.
 */
#include "data/nameindex.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/profile.h"
#include "person_fixture.h"
#include "recording_ui.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewPerson;

// Puts showing and hiding into one list, so that their order can be checked as well as their
// number.
class BusyUI : public test::RecordingUI {
public:
    void ShowBusyMessage(const std::string& text) override { busy.push_back("show " + text); }
    void HideBusyMessage() override { busy.push_back("hide"); }
    std::vector<std::string> busy;
};

class NameIndexTest : public test::PersonFixture {
protected:
    // The record numbers in the order of the list, which is easier to compare than the keys.
    std::vector<int32_t> Order() const {
        std::vector<int32_t> order;
        for (int32_t i = 0; i < db.Index.Count(); ++i) order.push_back(db.Index.PersonAtIndex(i));
        return order;
    }
};

// Person 12, Jens Hansen, 1900-1950, reference "R7", mark 5, ancestor number 42.
tperson SortPerson() {
    tperson p;
    p.SetInt(kPersonID, 12);
    p.SetInt(kPersonMark, 5);
    p.Texts[kFirstName].Set("Jens");
    p.Texts[kLastName].Set("Hansen");
    p.Texts[kRefNumber].Set("R7");
    p.Events[kBirth].Date.Set("03-05-1900");
    p.Events[kDeath].Date.Set("02-01-1950");
    p.AncestorNumber = 42;
    return p;
}

TEST_F(NameIndexTest, KeyOfEveryKindWithRecordNumbers) {
    const tperson p = SortPerson();
    // Keys are compared as text, so numbers are padded and dates are written year first: mark 5
    // becomes "  5", which comes before " 12", and 03-05-1900 becomes 19000503. The number part is
    // "(12) " with its own space, and two more spaces lead the life span. That explains the three
    // spaces in kind 1 and the one at the end of kind 8.
    const std::map<int, std::string> expected = {
        {0, ""},
        {1, "Jens Hansen (12)   1900-1950"},
        {2, "Hansen, Jens (12)   1900-1950"},
        {3, "R7 (12)   1900-1950"},
        {4, "19000503 (12)   1900-1950"},
        {5, "00012  1900-1950"},
        {6, "  5"},
        {7, "000000000042"},
        {8, "Hansen, Jens (12) "},
        {9, "19000503"},
        {10, "19500102"},
        {11, "Jens Hansen  1900-1950"},
        {12, "Hansen, Jens  1900-1950"},
        {13, ""},
        {98, "Hansen, Jens"},
        {99, "  5"},
    };
    for (const auto& [kind, key] : expected) EXPECT_EQ(PersonSortText(db, p, kind), key) << "kind " << kind;
}

TEST_F(NameIndexTest, KeyWithoutRecordNumbers) {
    // The whole number part goes with this option, including its space, so the key of kind 8 then
    // ends with the name.
    Profile().SetOptionFlag(7, false);
    const tperson p = SortPerson();
    EXPECT_EQ(PersonSortText(db, p, 1), "Jens Hansen  1900-1950");
    EXPECT_EQ(PersonSortText(db, p, 2), "Hansen, Jens  1900-1950");
    EXPECT_EQ(PersonSortText(db, p, 4), "19000503  1900-1950");
    EXPECT_EQ(PersonSortText(db, p, 8), "Hansen, Jens");
}

TEST_F(NameIndexTest, LivingPersonsShowNoLifeSpanInKindsElevenAndTwelve) {
    tperson p = SortPerson();
    // The mark for a living person takes away the years and the two spaces before them, but in
    // kinds 11 and 12 alone. Kind 1 still shows them.
    p.SetInt(kPersonLiving, 1);
    EXPECT_EQ(PersonSortText(db, p, 11), "Jens Hansen");
    EXPECT_EQ(PersonSortText(db, p, 12), "Hansen, Jens");
    EXPECT_EQ(PersonSortText(db, p, 1), "Jens Hansen (12)   1900-1950");
}

TEST_F(NameIndexTest, UnsetValuesHaveTheirOwnKeys) {
    tperson p;
    p.SetInt(kPersonID, 3);
    // A mark that is not set gives three blanks and not "  0", so it sorts before the marks that
    // are set.
    EXPECT_EQ(PersonSortText(db, p, 6), "   ");
    EXPECT_EQ(PersonSortText(db, p, 7), "000000000000");
    EXPECT_EQ(PersonSortText(db, p, 9), "-");
    EXPECT_EQ(PersonSortText(db, p, 10), "-");
    // Kind 4 writes a missing birth as 0, where kind 9 writes "-". The life span is empty, but its
    // two spaces remain.
    EXPECT_EQ(PersonSortText(db, p, 4), "0 (3)   ");
}

TEST_F(NameIndexTest, KindTwoKeyWithRecordNumberAndLifeSpan) {
    tperson p;
    p.SetInt(kPersonID, 12);
    p.Texts[kFirstName].Set("First");
    p.Texts[kLastName].Set("Last");
    p.Events[kBirth].Date.Set("1900");
    p.Events[kDeath].Date.Set("1950");
    EXPECT_EQ(PersonSortText(db, p, 2), "Last, First (12)   1900-1950");
}

TEST_F(NameIndexTest, KindFiveOrdersByRecordNumber) {
    // The first names run backwards, from "Y" for person 1 to "N" for person 12, so the order by
    // name is the reverse of the order by number.
    for (int n = 1; n <= 12; ++n) NewPerson(db, std::string(1, static_cast<char>('Z' - n)), "X", true);
    db.Index.RebuildIndex(db, 5);
    // The zeros in front keep 10 behind 9, as "00009" sorts before "00010".
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    db.Index.RebuildIndex(db, 1);
    EXPECT_EQ(Order(), (std::vector<int32_t>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(NameIndexTest, RebuildListsThePersonsInUseUnderTheBusyMessage) {
    BusyUI ui;
    SetLanguageTexts({{1180, "Building index"}});
    tperson& a = NewPerson(db, "A", "X", true);
    NewPerson(db, "B", "X", true);
    NewPerson(db, "C", "X", true);
    // An empty record in slot 2 takes person B out of use, and the index must pass over it.
    db.Persons.Put(2, std::make_unique<tperson>());
    // Set on a used and on an empty slot to show that a rebuild clears the mark in both.
    a.Visited = true;
    db.Person(2)->Visited = true;

    db.Index.RebuildIndex(db, 11);
    EXPECT_EQ(ui.busy, (std::vector<std::string>{"show Building index", "hide"}));
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 3}));
    EXPECT_FALSE(a.Visited);
    EXPECT_FALSE(db.Person(2)->Visited);
    EXPECT_EQ(db.Index.Kind(), 11);
    EXPECT_EQ(Profile().SortMode(), 11);
    // Without dates and without the mark for a living person, kind 11 still ends in the two spaces
    // that lead the life span.
    EXPECT_EQ(db.Index.At(0).key, "A X  ");

    db.Index.RebuildIndex(db, 99);  // the current kind stays
    EXPECT_EQ(db.Index.Kind(), 11);
    EXPECT_EQ(Profile().SortMode(), 11);
    EXPECT_EQ(db.Index.At(1).key, "C X  ");
}

TEST_F(NameIndexTest, KeysCompareIgnoringCaseAndEqualKeysKeepListOrder) {
    NewPerson(db, "b", "smith", true);
    NewPerson(db, "a", "Smith", true);
    NewPerson(db, "A", "SMITH", true);
    NewPerson(db, "a", "Jensen", true);
    db.Index.RebuildIndex(db, 98);
    // Jensen comes first. Persons 2 and 3 have the same key when case is ignored, so they keep the
    // order of their records, and "b" follows them.
    EXPECT_EQ(Order(), (std::vector<int32_t>{4, 2, 3, 1}));
}

TEST_F(NameIndexTest, AddUpdateAndRemoveKeepTheOrder) {
    for (const char* last : {"Berg", "Hansen", "Lund"}) NewPerson(db, "Jens", last, true);
    db.Index.RebuildIndex(db, 98);

    tperson& jensen = NewPerson(db, "Jens", "Jensen", true);
    // Puts one person into the place its key calls for, with no rebuild. The list must already be
    // sorted by the current kind.
    db.Index.AddToIndex(db, jensen);
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 2, 4, 3}));
    tperson& secondHansen = NewPerson(db, "jens", "HANSEN", true);  // equal key: after the first
    db.Index.AddToIndex(db, secondHansen);
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 2, 5, 4, 3}));
    db.Index.AddToIndex(db, tperson());  // not in use
    EXPECT_EQ(db.Index.Count(), 5);

    db.Person(1)->Texts[kLastName].Set("Zorn");
    // The index holds its own copy of the key, so the new last name has no effect on the order
    // until this call.
    db.Index.UpdateInIndex(db, *db.Person(1));
    EXPECT_EQ(Order(), (std::vector<int32_t>{2, 5, 4, 3, 1}));
    EXPECT_EQ(db.Index.At(4).key, "Zorn, Jens");
    EXPECT_EQ(db.Index.IndexOf(1), 4);

    db.Index.RemoveFromIndex(5);
    // Removing a person who is no longer listed must leave the list as it is.
    db.Index.RemoveFromIndex(5);
    EXPECT_EQ(Order(), (std::vector<int32_t>{2, 4, 3, 1}));
    EXPECT_EQ(db.Index.IndexOf(5), -1);
    // 0 stands for no person, as records count from 1. Four entries are left, so position 4 is the
    // first one past the end.
    EXPECT_EQ(db.Index.PersonAtIndex(-1), 0);
    EXPECT_EQ(db.Index.PersonAtIndex(4), 0);
}

// ---- the search row ----

// Four persons and an empty slot:
//   1 Anna Hansen  born 03-05-1900, died 1950, reference "ab12"
//   2 Jens Hansen  born 1905, reference "AB3"
//   3 Anna Jensen  born 12-12-1899
//   4 Jens Jensen  died 02-02-1960, reference "x"
class FindInIndexTest : public NameIndexTest {
protected:
    // The index is not built here, because each test picks the sort kind it needs.
    void SetUp() override {
        NameIndexTest::SetUp();
        NewPerson(db, "Anna", "Hansen", false, "03-05-1900", "1950").Texts[kRefNumber].Set("ab12");
        NewPerson(db, "Jens", "Hansen", true, "1905").Texts[kRefNumber].Set("AB3");
        NewPerson(db, "Anna", "Jensen", false, "12-12-1899");
        NewPerson(db, "Jens", "Jensen", true, "", "02-02-1960").Texts[kRefNumber].Set("x");
        NewPerson(db, "Gone", "Person", true);
        db.Persons.Put(5, std::make_unique<tperson>());
    }
    int32_t Find(int column, const std::string& text) const { return db.Index.FindInIndex(db, text, column); }
    int32_t FindNames(const std::string& first, const std::string& last, int column = 4) const {
        // A search row has one cell per column, with the first name in 4 and the last name in 5.
        // The column passed along is the one being typed in.
        tlistpers::SearchRow row;
        row[4] = first;
        row[5] = last;
        return db.Index.FindInIndex(db, row, column);
    }
};

TEST_F(FindInIndexTest, RecordNumberColumnIsExact) {
    db.Index.RebuildIndex(db, 98);  // Hansen Anna, Hansen Jens, Jensen Anna, Jensen Jens
    // The result is a position and not a record number: person 3 is third in this order, so 2.
    EXPECT_EQ(Find(0, "3"), 2);
    EXPECT_EQ(Find(0, " 4 "), 3);
    EXPECT_EQ(Find(0, "5"), -1);  // deleted
    EXPECT_EQ(Find(0, "99"), -1);
    EXPECT_EQ(Find(0, "0"), -1);
    // The whole cell has to be a number. Here nothing found gives -1, unlike in the other columns.
    EXPECT_EQ(Find(0, "3a"), -1);
    EXPECT_EQ(Find(0, ""), -1);
}

TEST_F(FindInIndexTest, DateAndReferenceColumnsMatchTheStartOfTheKey) {
    // The list stays in order of name while the search looks at dates or references, so the answer
    // is the first person in list order whose key begins with the text. "19" fits both Hansens and
    // gives 0. "-" finds the first person without that date. When nobody fits, the result is 4,
    // the number of entries.
    db.Index.RebuildIndex(db, 98);
    const struct {
        int column;
        const char* text;
        int32_t position;
    } cases[] = {
        {1, "1905", 1}, {1, "19", 0}, {1, "18", 2}, {1, "-", 3}, {1, "17", 4},  {1, "", 0},
        {2, "196", 3},  {2, "-", 1},  {2, "1950", 0}, {2, "2", 4},
        {3, "ab", 0},   {3, "AB3", 1}, {3, "aB1", 0}, {3, "X", 3}, {3, "zz", 4},
        {3, "ab12 (1)", 0}, {3, "x (4)   ?-1960", 3}, {3, "x (3", 4},  // typed on into the number and life span
    };
    for (const auto& c : cases) EXPECT_EQ(Find(c.column, c.text), c.position) << c.column << " \"" << c.text << "\"";
}

// The last name narrows the list first, and the first name is then looked for among those persons.
// Which of the two cells is being typed in makes no difference.
TEST_F(FindInIndexTest, LastNameLeadsInAnIndexByLastName) {
    db.Index.RebuildIndex(db, 98);  // Hansen Anna, Hansen Jens, Jensen Anna, Jensen Jens
    EXPECT_EQ(FindNames("Jens", "Jensen"), 3);
    EXPECT_EQ(FindNames("Jens", "Jensen", 5), 3);
    // The start of a name is enough, so this stops at the first Jensen.
    EXPECT_EQ(FindNames("", "Jen"), 2);
    EXPECT_EQ(FindNames("jens", "hansen"), 1);
    EXPECT_EQ(FindNames("Anna", ""), 0);
    EXPECT_EQ(FindNames("Karl", "Hansen"), 4);  // the Hansens end without a Karl
    EXPECT_EQ(FindNames("Jens", "Berg"), 4);
}

// The same cells with the roles exchanged, because the list is now ordered by first name. "Jens"
// alone gives 2, his first place in this order.
TEST_F(FindInIndexTest, FirstNameLeadsInAnyOtherIndex) {
    db.Index.RebuildIndex(db, 1);  // Anna Hansen, Anna Jensen, Jens Hansen, Jens Jensen
    EXPECT_EQ(FindNames("Jens", "Jensen"), 3);
    EXPECT_EQ(FindNames("Jens", ""), 2);
    // With the first name empty, the last name is searched by itself and gives the first Jensen in
    // the list, Anna at 1.
    EXPECT_EQ(FindNames("", "Jensen", 5), 1);
    EXPECT_EQ(FindNames("Anna", "Larsen"), 4);
    // A single text with column 4 or 5 works like a row in which just that cell is filled, and
    // case is ignored here too.
    EXPECT_EQ(Find(4, "je"), 2);
    EXPECT_EQ(Find(5, "jensen"), 1);
}

// -1 says that the column cannot be searched at all, which differs from the 4 that a name search
// gives when nobody fits.
TEST_F(FindInIndexTest, OtherColumnsFindNothing) {
    db.Index.RebuildIndex(db, 1);
    EXPECT_EQ(Find(6, "Anna"), -1);
    EXPECT_EQ(Find(-1, "Anna"), -1);
}

}  // namespace
}  // namespace kinreed
