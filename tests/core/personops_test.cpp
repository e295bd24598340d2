/*
 * Exercises the operations that change or follow a person's links: own families, parents,
 * adoption, marriage, deletion, ages and picture references. Links between persons and families
 * are stored on both sides, so the marriage and deletion tests look at the person's family list as
 * well as at the husband, wife and children of the family. Those tests also hold a RecordingUI,
 * whose preset answers choose the path taken and whose recorded lists show what was told or asked.
 * Ages and date stamps depend on the fixture's fixed day.
 */
#include "data/personops.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/familyops.h"
#include "data/personfields.h"
#include "person_fixture.h"
#include "recording_ui.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

std::vector<int32_t> FamiliesOf(const tperson& p) {
    std::vector<int32_t> families;
    for (int k = 1; k <= p.FamilyCount(); ++k) families.push_back(p.FamilyAt(k));
    return families;
}

std::vector<int32_t> ChildrenOf(const tfamily& f) {
    std::vector<int32_t> children;
    for (int k = 1; k <= f.ChildCount(); ++k) children.push_back(f.ChildAt(k));
    return children;
}

using PersonOpsTest = test::PersonFixture;

// SetPersonText counts slots from 1 while Texts counts from 0, so slot 15 is Texts[14]. The length
// is one more than the number of characters, 5 for "Karl", but 0 and not 1 once the text is empty.
TEST_F(PersonOpsTest, SetPersonTextCountsSlotsFromOne) {
    tperson& p = NewPerson(db, "Jens", "Hansen", true);
    SetPersonText(db, p, 1, "Karl");
    SetPersonText(db, p, 12, "Larsen");
    SetPersonText(db, p, 15, "last slot");
    EXPECT_EQ(FullName(p), "Karl Larsen");
    EXPECT_EQ(p.Texts[14].String(), "last slot");
    EXPECT_EQ(p.Texts[0].Length(), 5);
    EXPECT_TRUE(db.Modified);
    SetPersonText(db, p, 1, "");
    EXPECT_EQ(p.Texts[0].Length(), 0);
}

TEST_F(PersonOpsTest, TouchPersonStampsTodaysDate) {
    tperson& p = NewPerson(db, "Jens", "Hansen", true);
    TouchPerson(db, p);
    EXPECT_EQ(p.Text(kChangeDate), kToday);
    EXPECT_TRUE(db.Modified);
}

TEST_F(PersonOpsTest, AddPersonFillsTheFirstEmptySlotBeforeAppending) {
    for (const char* name : {"A", "B", "C"}) NewPerson(db, name, "X", true);
    // Emptied slots keep their place, so the list still counts three. The additions then take 2,
    // the lowest empty slot, next 3, and only then append 4. AddPerson also writes the slot number
    // into the record, which starts with 0.
    db.Persons.Put(2, std::make_unique<tperson>());
    db.Persons.Put(3, std::make_unique<tperson>());
    EXPECT_EQ(AddPerson(db, std::make_unique<tperson>()), 2);
    EXPECT_EQ(db.Person(2)->ID(), 2);
    EXPECT_TRUE(db.Modified);
    EXPECT_EQ(AddPerson(db, std::make_unique<tperson>()), 3);
    EXPECT_EQ(AddPerson(db, std::make_unique<tperson>()), 4);
    EXPECT_EQ(db.Persons.Count(), 4);
    EXPECT_EQ(db.Person(4)->ID(), 4);
}

TEST_F(PersonOpsTest, OwnFamiliesAreAddedOnceRemovedAndReordered) {
    tperson& p = NewPerson(db, "Jens", "Hansen", true);
    for (int32_t f : {5, 7, 5, 9}) AddFamily(p, f);
    EXPECT_EQ(FamiliesOf(p), (std::vector<int32_t>{5, 7, 9}));
    // Thirteen fixed entries plus three families: the second 5 was not stored. After 7 is removed
    // the size is 15, and removing 8, which is not in the list, changes nothing.
    EXPECT_EQ(p.Ints.size(), size_t{16});
    RemoveFamily(p, 7);
    RemoveFamily(p, 8);
    EXPECT_EQ(FamiliesOf(p), (std::vector<int32_t>{5, 9}));
    EXPECT_EQ(p.Ints.size(), size_t{15});
    AddFamily(p, 11);

    MoveFamily(db, p, true, 1);   // the first cannot go up
    MoveFamily(db, p, false, 3);  // nor the last down
    EXPECT_EQ(FamiliesOf(p), (std::vector<int32_t>{5, 9, 11}));
    // AddFamily and RemoveFamily get no database and so cannot mark it; a caller has to do that.
    // MoveFamily can, but leaves the flag alone when the family is already at the end it should
    // move towards.
    EXPECT_FALSE(db.Modified);
    MoveFamily(db, p, true, 3);
    EXPECT_EQ(FamiliesOf(p), (std::vector<int32_t>{5, 11, 9}));
    EXPECT_TRUE(db.Modified);
    MoveFamily(db, p, false, 1);
    EXPECT_EQ(FamiliesOf(p), (std::vector<int32_t>{11, 5, 9}));
}

TEST_F(PersonOpsTest, RelationsFollowTheFamilyLinks) {
    tperson& dad = NewPerson(db, "Jens", "Hansen", true);
    tperson& mom = NewPerson(db, "Anna", "Hansen", false);
    tperson& kid1 = NewPerson(db, "Karl", "Hansen", true);
    tperson& kid2 = NewPerson(db, "Eva", "Hansen", false);
    tperson& kid3 = NewPerson(db, "Ole", "Hansen", true);
    NewFamily(db, &dad, &mom, {&kid1, &kid2});
    NewFamily(db, &dad, nullptr, {&kid3});
    EXPECT_EQ(FatherOf(db, kid1), &dad);
    EXPECT_EQ(MotherOf(db, kid2), &mom);
    EXPECT_EQ(FatherOf(db, kid3), &dad);
    EXPECT_EQ(MotherOf(db, kid3), nullptr);
    EXPECT_EQ(FatherOf(db, dad), nullptr);
    const Database& constDb = db;
    EXPECT_EQ(MotherOf(constDb, kid1), &mom);
    EXPECT_EQ(ChildCountOf(db, dad), 3);
    EXPECT_EQ(ChildCountOf(db, mom), 2);
    // The father has two families, but the second has no wife, so it adds a child to his count of
    // 3 and no partner.
    EXPECT_EQ(PartnerCountOf(db, dad), 1);
    EXPECT_EQ(PartnerCountOf(db, mom), 1);
    EXPECT_EQ(PartnerCountOf(db, kid1), 0);
}

TEST_F(PersonOpsTest, AdoptedChildrenAreFoundInListOrderAndRecounted) {
    tperson& father = NewPerson(db, "Jens", "Hansen", true);
    tperson& mother = NewPerson(db, "Anna", "Berg", false);
    tperson& first = NewPerson(db, "Karl", "Berg", true);
    tperson& second = NewPerson(db, "Eva", "Berg", false);
    first.SetInt(kPersonAdoptiveFather, father.ID());
    second.SetInt(kPersonAdoptiveFather, father.ID());
    second.SetInt(kPersonAdoptiveMother, mother.ID());
    // A wrong count on purpose of the test: AdoptedChild must find two children and then nullptr,
    // so it goes by the links in the children and not by this number. The recount must replace the
    // 7 with 2, not add to it.
    father.AdoptedChildren = 7;  // left from before
    EXPECT_EQ(AdoptedChild(db, father, 1), &first);
    EXPECT_EQ(AdoptedChild(db, father, 2), &second);
    EXPECT_EQ(AdoptedChild(db, father, 3), nullptr);
    EXPECT_EQ(AdoptedChild(db, mother, 1), &second);
    EXPECT_EQ(AdoptedChild(db, first, 1), nullptr);
    // An empty record is nobody's adoptive parent, although others carry 0 there.
    EXPECT_EQ(AdoptedChild(db, TPersonList::EmptyPerson(), 1), nullptr);

    RecountAdoptedChildren(db);
    EXPECT_EQ(father.AdoptedChildren, 2);
    EXPECT_EQ(mother.AdoptedChildren, 1);
    EXPECT_EQ(first.AdoptedChildren, 0);
}

TEST_F(PersonOpsTest, RenumberShiftsLinksThatAreSet) {
    tperson& p = NewPerson(db, "Jens", "Hansen", true);
    p.SetInt(kPersonID, 3);
    p.SetInt(kPersonParentFamily, 2);
    AddFamily(p, 1);
    AddFamily(p, 4);
    p.SetInt(kPersonAdoptiveMother, 5);
    p.Events[kBirth].Source = 3;
    p.Events[kDeath].Place = 6;
    p.SharedNotes = {0, 2, 0};
    // The three offsets are for persons, families and shared records, in that order: the adoptive
    // mother 5 becomes 15, family 4 becomes 24 and source 3 becomes 33. A 0 means no link and has
    // to stay 0; shifted, the unset birth place would point to record 30. The function works on
    // the stored numbers alone and gets no database.
    RenumberPerson(p, 10, 20, 30);
    EXPECT_EQ(p.ID(), 13);
    EXPECT_EQ(p.ParentFamily(), 22);
    EXPECT_EQ(FamiliesOf(p), (std::vector<int32_t>{21, 24}));
    EXPECT_EQ(p.AdoptiveFather(), 0);
    EXPECT_EQ(p.AdoptiveMother(), 15);
    EXPECT_EQ(p.Events[kBirth].Place, 0);
    EXPECT_EQ(p.Events[kBirth].Source, 33);
    EXPECT_EQ(p.Events[kDeath].Place, 36);
    EXPECT_EQ(p.SharedNotes, (std::array<int32_t, 3>{0, 32, 0}));

    // A record with the number 0 is an empty slot and is left untouched, even where a link is set.
    tperson empty;
    empty.SetInt(kPersonParentFamily, 2);
    RenumberPerson(empty, 10, 20, 30);
    EXPECT_EQ(empty.ID(), 0);
    EXPECT_EQ(empty.ParentFamily(), 2);
}

// ---- Marry ----

class MarryTest : public test::PersonFixture {
protected:
    // The base set-up clears the language texts, so it has to run before these are set. Text 48
    // becomes the title and 19 the message, joined by the recorder as "Information: Partners of
    // the same sex".
    void SetUp() override {
        PersonFixture::SetUp();
        SetLanguageTexts({{48, "Information"}, {19, "Partners of the same sex"}});
    }
    test::RecordingUI ui;
};

TEST_F(MarryTest, NewFamilyHasTheManAsHusband) {
    tperson& woman = NewPerson(db, "Anna", "Berg", false);
    tperson& man = NewPerson(db, "Jens", "Hansen", true);
    // The woman is passed first, yet the man must become the husband: with different sexes the sex
    // decides. In the next test both are men, and there the order of the arguments does.
    const int32_t f = Marry(db, woman, man);
    ASSERT_NE(db.Family(f), nullptr);
    EXPECT_EQ(db.Family(f)->Husband(), man.ID());
    EXPECT_EQ(db.Family(f)->Wife(), woman.ID());
    EXPECT_EQ(FamiliesOf(man), std::vector<int32_t>{f});
    EXPECT_EQ(FamiliesOf(woman), std::vector<int32_t>{f});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.joinQuestions.empty());
    EXPECT_TRUE(db.Modified);
}

TEST_F(MarryTest, SameSexIsToldAndStillMarried) {
    tperson& first = NewPerson(db, "Jens", "Hansen", true);
    tperson& second = NewPerson(db, "Karl", "Berg", true);
    const int32_t f = Marry(db, first, second);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: Partners of the same sex"});
    ASSERT_NE(db.Family(f), nullptr);
    EXPECT_EQ(db.Family(f)->Husband(), first.ID());
    EXPECT_EQ(db.Family(f)->Wife(), second.ID());
}

// The woman and the man each have a family with a child and no partner; the woman also
// has a complete family, which is never offered.
class MarryOpenFamilies : public MarryTest {
protected:
    void SetUp() override {
        MarryTest::SetUp();
        man = &NewPerson(db, "Jens", "Hansen", true);
        woman = &NewPerson(db, "Anna", "Berg", false);
        tperson& other = NewPerson(db, "Ole", "Berg", true);
        completeFamily = NewFamily(db, &other, woman).ID();
        womansFamily = NewFamily(db, nullptr, woman, {&NewPerson(db, "Eva", "Berg", false)}).ID();
        mansFamily = NewFamily(db, man, nullptr, {&NewPerson(db, "Karl", "Hansen", true)}).ID();
    }
    tperson* man = nullptr;
    tperson* woman = nullptr;
    int32_t completeFamily = 0, womansFamily = 0, mansFamily = 0;
};

TEST_F(MarryOpenFamilies, SecondPersonsFamilyIsOfferedFirst) {
    ui.familyToJoin = womansFamily;
    EXPECT_EQ(Marry(db, *man, *woman), womansFamily);
    // Each pair holds the family offered and the person who would join it. A yes ends the search,
    // so the man's own open family is not offered; it stays without a wife, and no fourth family
    // is made.
    EXPECT_EQ(ui.joinQuestions, (std::vector<std::pair<int, int>>{{womansFamily, man->ID()}}));
    EXPECT_EQ(db.Family(womansFamily)->Husband(), man->ID());
    EXPECT_EQ(FamiliesOf(*man), (std::vector<int32_t>{mansFamily, womansFamily}));
    EXPECT_EQ(db.Family(mansFamily)->Wife(), 0);
    EXPECT_EQ(db.Families.Count(), 3);
}

TEST_F(MarryOpenFamilies, FirstPersonsFamilyIsOfferedNext) {
    ui.familyToJoin = mansFamily;
    EXPECT_EQ(Marry(db, *man, *woman), mansFamily);
    EXPECT_EQ(ui.joinQuestions,
              (std::vector<std::pair<int, int>>{{womansFamily, man->ID()}, {mansFamily, woman->ID()}}));
    EXPECT_EQ(db.Family(mansFamily)->Wife(), woman->ID());
    EXPECT_EQ(db.Family(womansFamily)->Husband(), 0);
    EXPECT_EQ(FamiliesOf(*woman), (std::vector<int32_t>{completeFamily, womansFamily, mansFamily}));
}

// familyToJoin is left unset, which declines both offers. The set-up made three families, so the
// new one gets the number 4.
TEST_F(MarryOpenFamilies, DecliningEveryFamilyMakesANewOne) {
    const int32_t f = Marry(db, *man, *woman);
    EXPECT_EQ(ui.joinQuestions.size(), size_t{2});
    EXPECT_EQ(f, 4);
    EXPECT_EQ(db.Family(f)->Husband(), man->ID());
    EXPECT_EQ(db.Family(f)->Wife(), woman->ID());
}

// ---- DeletePerson ----

// Ten persons: 5 is a child of 1 and 2 (with sibling 8), husband of 6 with child 7, and husband of 10
// without children.
class DeletePersonTest : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        SetLanguageTexts({{94, "Do you really want to delete %s? 100%% sure?"}, {129, "Delete person"}});
        for (int n = 1; n <= 10; ++n) NewPerson(db, "Name" + std::to_string(n), "Family", n % 2 == 1, "1900");
        parents = NewFamily(db, db.Person(1), db.Person(2), {db.Person(5), db.Person(8)}).ID();
        withChild = NewFamily(db, db.Person(5), db.Person(6), {db.Person(7)}).ID();
        childless = NewFamily(db, db.Person(5), db.Person(10)).ID();
        // Built after the persons exist, so the index starts with all ten and the tests can see
        // whether a deletion keeps it in step.
        db.Index.RebuildIndex(db, 2);
        db.Modified = false;
    }
    test::RecordingUI ui;
    int32_t parents = 0, withChild = 0, childless = 0;
};

TEST_F(DeletePersonTest, NoKeepsEverything) {
    ui.answer = Answer::No;
    EXPECT_FALSE(DeletePerson(db, *db.Person(5), true));
    EXPECT_EQ(ui.questions, std::vector<std::string>{"Do you really want to delete Name5 Family (5)? 100% sure?"});
    EXPECT_EQ(db.Person(5)->ID(), 5);
    EXPECT_EQ(FamiliesOf(*db.Person(5)), (std::vector<int32_t>{withChild, childless}));
    EXPECT_EQ(ChildrenOf(*db.Family(parents)), (std::vector<int32_t>{5, 8}));
    EXPECT_EQ(db.Index.Count(), 10);
    EXPECT_FALSE(db.Modified);
}

TEST_F(DeletePersonTest, YesEmptiesTheSlotAndUnlinksTheFamilies) {
    ui.answer = Answer::Yes;
    EXPECT_TRUE(DeletePerson(db, *db.Person(5), true));
    EXPECT_EQ(ui.questions.size(), size_t{1});
    // The slot is emptied, not taken out, so the count stays 10 and the persons after 5 keep the
    // record numbers that the families refer to.
    EXPECT_EQ(db.Persons.Count(), 10);
    const tperson& slot = *db.Person(5);
    EXPECT_EQ(slot.ID(), 0);
    for (int field : {1, 2, 3, 16, 40, 41}) EXPECT_EQ(PersonFieldText(db, slot, field, false), "") << field;
    EXPECT_EQ(db.Index.Count(), 9);
    EXPECT_EQ(db.Index.IndexOf(5), -1);
    EXPECT_EQ(ChildrenOf(*db.Family(parents)), std::vector<int32_t>{8});
    EXPECT_EQ(db.Family(withChild)->Husband(), 0);  // the wife and the child keep the family
    EXPECT_EQ(db.Family(withChild)->Wife(), 6);
    EXPECT_FALSE(db.Family(childless)->InUse());    // the wife alone does not
    // Giving up a family must also clear the partner's side, or person 10 would still list a
    // family that is no longer in use.
    EXPECT_EQ(FamiliesOf(*db.Person(10)), std::vector<int32_t>{});
    EXPECT_TRUE(db.Modified);
}

TEST_F(DeletePersonTest, NameIsNeverReadAsAPattern) {
    // The name is put into a text that itself holds %s and %%. If the finished question went
    // through formatting a second time, the %s%d of the name would be read as placeholders and the
    // single % after 100 as the start of another.
    db.Person(3)->Texts[kFirstName].Set("100%s%d");
    EXPECT_TRUE(DeletePerson(db, *db.Person(3), true));
    EXPECT_EQ(ui.questions, std::vector<std::string>{"Do you really want to delete 100%s%d Family (3)? 100% sure?"});
}

TEST_F(DeletePersonTest, WithoutAskingNothingIsAsked) {
    EXPECT_TRUE(DeletePerson(db, *db.Person(4), false));
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_FALSE(db.Person(4)->InUse());
    EXPECT_FALSE(DeletePerson(db, *db.Person(4), false));  // an empty slot is not deleted again
}

// ---- ages ----

struct AgeCase {
    const char* birth;
    const char* death;
    bool living;
    int age;
    // "?" stands for an unknown age and also for one above 130, so the text can differ from the
    // number: born 1800 and living gives 224 but "?", while 130 itself is still shown.
    const char* ageText;
    int ageAtDeath;
};

void PrintTo(const AgeCase& c, std::ostream* os) {
    *os << "born \"" << c.birth << "\" died \"" << c.death << "\"" << (c.living ? " living" : "");
}

class Ages : public test::PersonFixture, public ::testing::WithParamInterface<AgeCase> {};

// Today is 15-06-2024 (the fixture's).
TEST_P(Ages, CountWholeYears) {
    const AgeCase& c = GetParam();
    tperson& p = NewPerson(db, "Jens", "Hansen", true, c.birth, c.death);
    p.SetInt(kPersonLiving, c.living ? 1 : 0);
    EXPECT_EQ(Age(db, p), c.age);
    EXPECT_EQ(AgeText(db, p), c.ageText);
    EXPECT_EQ(AgeAtDeath(p), c.ageAtDeath);
}

// A year counts once the birthday is reached. From 16-06-1950 to the fixture's 15-06-2024 one day
// is missing, which gives 73 and not 74. Without a death date the living flag decides whether
// today is used; if it is off, the age is -1. AgeAtDeath gets no such help and gives -1 there even
// for the living.
INSTANTIATE_TEST_SUITE_P(
    Table, Ages,
    ::testing::Values(AgeCase{"03-05-1900", "02-05-1950", false, 49, "49", 49},
                      AgeCase{"03-05-1900", "03-05-1950", true, 50, "50", 50},  // a death date wins over living
                      AgeCase{"03-05-1950", "", true, 74, "74", -1},
                      AgeCase{"16-06-1950", "", true, 73, "73", -1},
                      AgeCase{"03-05-1950", "", false, -1, "?", -1},
                      AgeCase{"1800", "", true, 224, "?", -1},  // above 130 is not believed
                      AgeCase{"1800", "1930", false, 130, "130", 130},
                      AgeCase{"", "1950", false, -1, "?", -1},
                      AgeCase{"", "", true, -1, "?", -1}));

TEST_F(PersonOpsTest, AgesAtMarriageAndChildrenUseTheRightFamilies) {
    tperson& p = NewPerson(db, "Jens", "Hansen", true, "03-05-1900");
    EXPECT_EQ(AgeAtFirstMarriage(db, p), -1);
    EXPECT_EQ(AgeAtFirstChild(db, p), -1);
    tfamily& noChildren = NewFamily(db, &p, &NewPerson(db, "Anna", "Berg", false));
    noChildren.Events[kMarriage].Date.Set("10-06-1925");
    tfamily& second = NewFamily(db, &p, nullptr, {&NewPerson(db, "A", "H", true, "01-01-1930"),
                                                   &NewPerson(db, "B", "H", true, "01-01-1932")});
    second.Events[kMarriage].Date.Set("1928");
    NewFamily(db, &p, nullptr, {&NewPerson(db, "C", "H", true, "01-01-1936"),
                                &NewPerson(db, "D", "H", true, "01-12-1940")});
    // Families without children now stand first and last, so the search for the first or last
    // child has to pass over them. The first child, born 01-01-1930, comes before the birthday in
    // May and gives 29; the last, born 01-12-1940, comes after it and gives 40.
    NewFamily(db, &p, &NewPerson(db, "Eva", "Lund", false));
    EXPECT_EQ(AgeAtFirstMarriage(db, p), 25);
    EXPECT_EQ(AgeAtFirstChild(db, p), 29);
    EXPECT_EQ(AgeAtLastChild(db, p), 40);
    noChildren.Events[kMarriage].Date.Set("");
    EXPECT_EQ(AgeAtFirstMarriage(db, p), -1);  // only the first family counts
}

TEST_F(PersonOpsTest, LifeSpanShowsTheKnownYears) {
    // One unknown year becomes "?", but two give an empty text and not "?-?". A date that cannot
    // be read, such as "soon", counts as unknown.
    const std::map<std::pair<std::string, std::string>, std::string> cases = {
        {{"1900", "1950"}, "1900-1950"}, {{"03-05-1900", ""}, "1900-?"}, {{"", "02-01-1950"}, "?-1950"},
        {{"", ""}, ""},                  {{"soon", "never"}, ""}};
    for (const auto& [dates, span] : cases) {
        tperson& p = NewPerson(db, "Jens", "Hansen", true, dates.first, dates.second);
        EXPECT_EQ(LifeSpan(p), span) << dates.first << " " << dates.second;
    }
}

// ---- picture references ----

TEST_F(PersonOpsTest, ReferencesAreChosenByPatternLetters) {
    tperson& p = NewPerson(db, "Jens", "Hansen", true);
    p.Refs = {11, 12, 13, 14};
    const std::map<int32_t, char> letters = {{11, 'P'}, {12, 'D'}, {13, 'P'}, {14, 'S'}};
    int asked = 0;
    auto typeLetter = [&](int32_t ref) {
        ++asked;
        return letters.at(ref);
    };
    EXPECT_EQ(RefAt(p, 0), -1);
    EXPECT_EQ(RefAt(p, 1), 11);
    EXPECT_EQ(RefAt(p, 4), 14);
    EXPECT_EQ(RefAt(p, 5), -1);

    // "*" stands for the first reference alone, whatever its letter; it is no wildcard over the
    // list, so position 2 gives -1 although four references exist.
    EXPECT_EQ(SelectRef(p, "*", 1, typeLetter), 11);
    EXPECT_EQ(SelectRef(p, "*", 2, typeLetter), -1);
    EXPECT_EQ(asked, 0);  // "*" needs no letters
    EXPECT_EQ(SelectRef(p, "P", 2, typeLetter), 13);
    EXPECT_EQ(SelectRef(p, "P", 3, typeLetter), -1);
    asked = 0;
    // The order of the letters ranks before the order of the list: with "SP" the S reference 14
    // comes first although it is last in Refs, then the P references 11 and 13 in list order.
    EXPECT_EQ(SelectRef(p, "SP", 1, typeLetter), 14);
    // Asking again for each letter of the pattern would take up to eight calls, so the letters
    // have to be fetched once and kept during the search.
    EXPECT_EQ(asked, 4);  // each reference once
    EXPECT_EQ(SelectRef(p, "SP", 2, typeLetter), 11);
    EXPECT_EQ(SelectRef(p, "SP", 3, typeLetter), 13);
    EXPECT_EQ(SelectRef(p, "DX", 1, typeLetter), 12);
    EXPECT_EQ(SelectRef(p, "X", 1, typeLetter), -1);

    p.Refs.clear();
    EXPECT_EQ(SelectRef(p, "*", 1, typeLetter), -1);
}

}  // namespace
}  // namespace kinreed
