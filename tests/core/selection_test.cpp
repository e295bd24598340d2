/*
 * Checks how persons are picked, first by a filter of two conditions stored in a profile, then by
 * walks through the family relations. The fixtures build small family trees, and the tests compare
 * the resulting names and numbers in order, so the order in which records are created is part of
 * the expected results. CollectRelatives fills a list and leaves generation marks and ancestor
 * numbers in the persons. MarkForExport gathers persons, families and cited shared records in an
 * ExportSelection, and its Visited flags last until Reset. The final fixtures check that both
 * walks end on a cycle and cope with a very long line.
 */
#include "data/selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/binaryio.h"
#include "app/profile.h"
#include "data/database.h"
#include "person_fixture.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// ---- Filter ----------------------------------------------------------------

struct Condition {
    // The numbers used below: 1 name, 2 birth, 6 death, 11 occupation, 28 record number, 53
    // partner's name, 60 own families, 64 children. The fields 61, 62, 63 and 65 are plain
    // questions such as male or living and are given no value.
    uint32_t field;
    // 0 is below, 1 above, 2 equal, 3 contains, 4 empty and 5 not empty.
    uint32_t comparison;
    std::string value;
};

// Lays out one filter record by hand: four 4-byte numbers at 0, 4, 8 and 12, then the value as a
// terminated text in 41 bytes at 16. These offsets must follow the ones the filter reads.
void WriteFilterRecord(uint8_t* record, const Condition& condition, uint32_t combination) {
    PutInt32(record, static_cast<int32_t>(condition.field));
    PutInt32(record + 4, 17);  // the dialog's list position, not part of the test
    PutInt32(record + 8, static_cast<int32_t>(condition.comparison));
    PutInt32(record + 12, static_cast<int32_t>(combination));
    PutZeroString(record + 16, 41, condition.value);
}

class FilterTest : public test::PersonFixture {
protected:
    std::vector<std::string> Selected(const Condition& first, const Condition& second, uint32_t combination) {
        // The combination counts in the first record. The second gets 0 whichever one is tested,
        // and the expected results still differ.
        WriteFilterRecord(filters.FilterRecord(1), first, combination);
        WriteFilterRecord(filters.FilterRecord(2), second, 0);
        std::vector<std::string> names;
        // Goes through the persons in record order, so expected lists must name them in the order
        // of creation.
        for (const auto& person : db.Persons)
            if (PersonMatchesFilter(db, *person, filters)) names.emplace_back(person->FirstName());
        return names;
    }
    // Combination 2 uses the first condition alone, so the blank second one has no influence.
    std::vector<std::string> Selected(const Condition& only) { return Selected(only, {0, 0, ""}, 2); }

    tprofile filters;
};

// Combination 0 demands both conditions, 1 either of them, and 2 looks at the first alone. The
// undated woman fails both conditions, so she is missing even from the either list.
TEST_F(FilterTest, CombinationOfMaleAndBornAfter1900) {
    NewPerson(db, "OldMan", "A", true, "1890");
    NewPerson(db, "YoungMan", "B", true, "1910");
    NewPerson(db, "YoungWoman", "C", false, "1910");
    NewPerson(db, "OldWoman", "D", false, "1890");
    NewPerson(db, "UndatedWoman", "E", false);
    const Condition male{62, 0, ""};
    const Condition bornAfter1900{2, 1, "1900"};

    EXPECT_EQ(Selected(male, bornAfter1900, 0), (std::vector<std::string>{"YoungMan"}));
    EXPECT_EQ(Selected(male, bornAfter1900, 1), (std::vector<std::string>{"OldMan", "YoungMan", "YoungWoman"}));
    EXPECT_EQ(Selected(male, bornAfter1900, 2), (std::vector<std::string>{"OldMan", "YoungMan"}));
}

struct ConditionCase {
    const char* name;
    Condition condition;
    std::vector<std::string> expected;
};

// Lets the test framework print the case by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ConditionCase& c) { return out << c.name; }

// Anna Berg (1) born 03-05-1900, living, married to Per Dal (2), two children;
// Ola Nord (3) born 1950, died 1990, married to a wife without name (4);
// Per Dal undated; the unnamed wife (4) born 1920.
class ConditionTest : public FilterTest, public ::testing::WithParamInterface<ConditionCase> {
protected:
    void SetUp() override {
        FilterTest::SetUp();
        // The order of creation gives the record numbers 1 to 6, which the record number cases
        // rely on.
        tperson& anna = NewPerson(db, "Anna", "Berg", false, "03-05-1900");
        anna.SetInt(kPersonLiving, 1);
        anna.Texts[kOccupation].Set("Teacher");
        tperson& per = NewPerson(db, "Per", "Dal", true);
        tperson& ola = NewPerson(db, "Ola", "Nord", true, "1950", "1990");
        tperson& unnamed = NewPerson(db, "", "", false, "1920");
        tperson& kid1 = NewPerson(db, "Kid1", "Dal", true, "1925");
        tperson& kid2 = NewPerson(db, "Kid2", "Dal", false, "1927");
        NewFamily(db, &per, &anna, {&kid1, &kid2});
        NewFamily(db, &ola, &unnamed);
    }
};

TEST_P(ConditionTest, SelectsWhatTheConditionSays) {
    const ConditionCase& c = GetParam();
    EXPECT_EQ(Selected(c.condition), c.expected);
}

// Some cases need a second look. Comparisons are strict: Kid1, born 1925, is not before 1925. "Ola
// Nord" is above "O" because it is longer. An equal date must match in full, so 1900 does not find
// 03-05-1900. Ages need an end: Ola's is 1990 - 1950 = 40, while persons with neither a death date
// nor the living mark have none and fail. The partner conditions need a partner: Ola's has an
// empty name and counts as empty, but the unmarried children match neither empty nor not empty.
const std::vector<ConditionCase> kConditionCases = {
    {"NameEqualIgnoringCase", {1, 2, "ANNA berg"}, {"Anna"}},
    {"NameContains", {1, 3, "dal"}, {"Per", "Kid1", "Kid2"}},
    {"NameBelow", {1, 0, "B"}, {"Anna", ""}},
    {"NameAbove", {1, 1, "O"}, {"Per", "Ola"}},
    {"NameEmpty", {1, 4, ""}, {""}},
    {"OccupationNotEmpty", {11, 5, ""}, {"Anna"}},
    {"BornBefore", {2, 0, "1925"}, {"Anna", ""}},
    {"BornOnDay", {2, 2, "03-05-1900"}, {"Anna"}},
    {"BornInYearIsNotTheDay", {2, 2, "1900"}, {}},
    {"BirthTextContains", {2, 3, "19"}, {"Anna", "Ola", "", "Kid1", "Kid2"}},
    {"UndatedNeverComparesButIsEmpty", {2, 4, ""}, {"Per"}},
    {"DiedAfter", {6, 1, "1900"}, {"Ola"}},
    {"RecordNumberBelow", {28, 0, "3"}, {"Anna", "Per"}},
    {"RecordNumberNotContains", {28, 3, "1"}, {}},
    {"OwnFamilies", {60, 2, "1"}, {"Anna", "Per", "Ola", ""}},
    {"ChildrenAbove", {64, 1, "0"}, {"Anna", "Per"}},
    {"AgeUnknownNeverMatches", {26, 0, "200"}, {"Anna", "Ola"}},  // Anna is living
    {"NumberNotANumber", {28, 1, "x"}, {}},
    {"PartnerNamed", {53, 2, "per DAL"}, {"Anna"}},
    {"PartnerNameContains", {53, 3, "a"}, {"Anna", "Per", ""}},
    {"PartnerNameEmpty", {53, 4, ""}, {"Ola"}},
    {"PartnerNameNotEmpty", {53, 5, ""}, {"Anna", "Per", ""}},
    {"PartnerNameBelowIsNeverTrue", {53, 0, "Z"}, {}},
    {"Female", {61, 0, ""}, {"Anna", "", "Kid2"}},
    {"Living", {63, 0, ""}, {"Anna"}},
    {"NotLiving", {65, 0, ""}, {"Per", "Ola", "", "Kid1", "Kid2"}},
    {"UnknownField", {99, 5, ""}, {}},
};

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Fields, ConditionTest, ::testing::ValuesIn(kConditionCases),
                         [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

// ---- Relation walks ----------------------------------------------------------

// Four generations around Sam:
//   Fred (child of FFather + FMother, sister Aunt) + Mary (child of MFather + MMother) -> Sam, Sis
//   Sam + Wendy (daughter of WFather) -> Carl; Carl + Cora -> Gus; Gus alone -> Greg
//   Sis alone -> Ned
class WalkTest : public test::PersonFixture {
protected:
    // Families must be created in this order: the export cases call them 1 to 8, and those numbers
    // are compared with the record numbers. Looking up a misspelt name in the map adds a null
    // entry instead of failing.
    void SetUp() override {
        PersonFixture::SetUp();
        for (const char* name : {"FFather", "FMother", "MFather", "MMother", "Fred", "Mary", "Sam", "Sis", "Wendy",
                                 "Carl", "Aunt", "Ned", "Cora", "Gus", "Greg", "WFather"})
            people[name] = &NewPerson(db, name, "X", true);
        auto& p = people;
        f1 = NewFamily(db, p["FFather"], p["FMother"], {p["Fred"], p["Aunt"]}).ID();
        f2 = NewFamily(db, p["MFather"], p["MMother"], {p["Mary"]}).ID();
        f3 = NewFamily(db, p["Fred"], p["Mary"], {p["Sam"], p["Sis"]}).ID();
        f4 = NewFamily(db, p["Sam"], p["Wendy"], {p["Carl"]}).ID();
        // Sis is given as the second partner with no first, while Gus and WFather stand alone as
        // the first, so the walks meet a missing partner on either side.
        f5 = NewFamily(db, nullptr, p["Sis"], {p["Ned"]}).ID();
        f6 = NewFamily(db, p["Carl"], p["Cora"], {p["Gus"]}).ID();
        f7 = NewFamily(db, p["Gus"], nullptr, {p["Greg"]}).ID();
        f8 = NewFamily(db, p["WFather"], nullptr, {p["Wendy"]}).ID();
    }

    std::vector<std::string> Names(const std::vector<int32_t>& persons) const {
        std::vector<std::string> names;
        for (int32_t n : persons) names.emplace_back(db.Person(n)->FirstName());
        return names;
    }

    std::map<std::string, tperson*> people;
    int32_t f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0, f8 = 0;
};

struct CollectCase {
    int mode;
    std::vector<std::string> expected;
};

std::ostream& operator<<(std::ostream& out, const CollectCase& c) { return out << "mode " << c.mode; }

class CollectModeTest : public WalkTest, public ::testing::WithParamInterface<CollectCase> {};

// The last argument is the start person's mark and the one before it the mark at which the walk
// stops. From 1000 the marks here reach at most 1003 downwards and 998 upwards, so 2000 sets no
// limit.
TEST_P(CollectModeTest, ListsRelativesInWalkOrder) {
    const CollectCase& c = GetParam();
    std::vector<int32_t> list;
    CollectRelatives(db, *people["Sam"], c.mode, list, 1, 2000, 1000);
    EXPECT_EQ(Names(list), c.expected);
}

// Mode 1 lists descendants and mode 2 ancestors, the father's whole side before the mother. Mode 3
// adds the ancestors' other descendants, each branch right after the ancestor it hangs on, as Aunt
// after FFather. Mode 4 is descendants with partners, and 5 adds the partner's father. Mode 6
// stops at partner and children, and 15 at the parents. Modes 0, 7 and 9 give the start person
// alone.
INSTANTIATE_TEST_SUITE_P(
    Modes, CollectModeTest,
    ::testing::Values(
        CollectCase{0, {"Sam"}}, CollectCase{9, {"Sam"}},
        CollectCase{1, {"Sam", "Carl", "Gus", "Greg"}},
        CollectCase{2, {"Sam", "Fred", "FFather", "FMother", "Mary", "MFather", "MMother"}},
        CollectCase{3, {"Sam", "Fred", "FFather", "Aunt", "FMother", "Sis", "Ned", "Mary", "MFather", "MMother"}},
        CollectCase{4, {"Sam", "Wendy", "Carl", "Cora", "Gus", "Greg"}},
        CollectCase{5, {"Sam", "Wendy", "WFather", "Carl", "Cora", "Gus", "Greg"}},
        CollectCase{6, {"Sam", "Wendy", "Carl"}},
        CollectCase{7, {"Sam"}},
        CollectCase{15, {"Sam", "Fred", "Mary"}}));

// A father gets twice his child's number and a mother one more: Mary is 3, so her parents are 6
// and 7. The mark falls by one for each generation upwards, from 999 to 997 for the grandparents.
TEST_F(WalkTest, AncestorNumbersAndGenerations) {
    std::vector<int32_t> list;
    CollectRelatives(db, *people["Sam"], 2, list, 1, 990, 999);
    const std::vector<std::pair<std::string, int64_t>> numbers = {
        {"Sam", 1}, {"Fred", 2}, {"Mary", 3}, {"FFather", 4}, {"FMother", 5}, {"MFather", 6}, {"MMother", 7}};
    for (const auto& [name, number] : numbers) EXPECT_EQ(people[name]->AncestorNumber, number) << name;
    EXPECT_EQ(people["Sam"]->Mark(), 999);
    EXPECT_EQ(people["Mary"]->Mark(), 998);
    EXPECT_EQ(people["FMother"]->Mark(), 997);
}

TEST_F(WalkTest, AncestorLimitStopsTheWalkUpwards) {
    std::vector<int32_t> list;
    // The parents get mark 998, which is the limit. They are still listed, but the walk does not
    // go on to their own parents.
    CollectRelatives(db, *people["Sam"], 2, list, 1, 998, 999);  // two generations
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Sam", "Fred", "Mary"}));
}

TEST_F(WalkTest, ModeThreeSkipsTheStartPersonsChildrenOnly) {
    std::vector<int32_t> list;
    CollectRelatives(db, *people["Sam"], 3, list, 1, 0, 999);
    // Counting to exactly one also fails a person who was listed twice.
    auto listed = [&](const char* name) { return std::count(list.begin(), list.end(), people[name]->ID()) == 1; };
    EXPECT_FALSE(listed("Carl"));
    EXPECT_TRUE(listed("Aunt"));  // a child of an ancestor
    EXPECT_TRUE(listed("Sis"));
    EXPECT_TRUE(listed("Ned"));   // and further down
    EXPECT_EQ(people["Sam"]->AncestorNumber, 1);
    EXPECT_EQ(people["Fred"]->AncestorNumber, 2);
    // Only real ancestors are numbered. Persons reached by going down again from an ancestor have
    // 0.
    EXPECT_EQ(people["Aunt"]->AncestorNumber, 0);
    // The marks turn round with the walk: Fred has 998, his daughter Sis is one up at 999 and her
    // son Ned at 1000. Sis is thus level with Sam.
    EXPECT_EQ(people["Sis"]->Mark(), 999);
    EXPECT_EQ(people["Ned"]->Mark(), 1000);
}

TEST_F(WalkTest, DescendantLimitThreeStopsAtGrandchildren) {
    std::vector<int32_t> list;
    // Downwards the marks rise from 1, so the limit 3 is met at Gus. He is listed and his son Greg
    // is not.
    CollectRelatives(db, *people["Sam"], 1, list, 0, 3, 1);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Sam", "Carl", "Gus"}));
    EXPECT_EQ(people["Sam"]->Mark(), 1);
    EXPECT_EQ(people["Carl"]->Mark(), 2);
    EXPECT_EQ(people["Gus"]->Mark(), 3);
}

// Mary is already in the list with mark 42, as if from an earlier walk. Meeting her again neither
// repeats her nor changes the mark, but it does overwrite her ancestor number.
TEST_F(WalkTest, AListedPersonKeepsItsGenerationButTakesTheLastNumber) {
    std::vector<int32_t> list = {people["Mary"]->ID()};
    people["Mary"]->SetInt(kPersonMark, 42);
    CollectRelatives(db, *people["Sam"], 2, list, 1, 0, 999);
    EXPECT_EQ(std::count(list.begin(), list.end(), people["Mary"]->ID()), 1);
    EXPECT_EQ(people["Mary"]->Mark(), 42);
    EXPECT_EQ(people["Mary"]->AncestorNumber, 3);
}

struct ExportCase {
    int mode;
    std::vector<std::string> persons;
    std::vector<int> families;  // 1..8 as built by WalkTest
};

std::ostream& operator<<(std::ostream& out, const ExportCase& c) { return out << "mode " << c.mode; }

class ExportModeTest : public WalkTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportModeTest, MarksPersonsAndFamiliesInWalkOrder) {
    const ExportCase& c = GetParam();
    ExportSelection selection;
    // Reset comes before the first walk, since it clears the flags and lists that the walk builds
    // on.
    selection.Reset(db);

    MarkForExport(db, *people["Sam"], c.mode, selection);

    EXPECT_EQ(Names(selection.persons), c.persons);
    EXPECT_EQ(selection.families, std::vector<int32_t>(c.families.begin(), c.families.end()));
    // The marks and the lists hold the same choice in two forms and must agree. Marks are indexed
    // by record number, which starts at 1.
    for (int32_t n = 1; n <= db.Persons.Count(); ++n)
        EXPECT_EQ(selection.personMarks[n], std::count(selection.persons.begin(), selection.persons.end(), n) == 1);
    for (int32_t n = 1; n <= db.Families.Count(); ++n)
        EXPECT_EQ(selection.familyMarks[n], std::count(selection.families.begin(), selection.families.end(), n) == 1);
}

// The mode numbers are not quite those of CollectRelatives: mode 1 selects just the start person
// here. Families come in the order in which the walk reaches them. In mode 3 family 1 precedes
// Sam's own parental family 3, because Fred's parents and their children are handled before Fred's
// children.
INSTANTIATE_TEST_SUITE_P(
    Modes, ExportModeTest,
    ::testing::Values(
        ExportCase{0, {"Sam"}, {}}, ExportCase{1, {"Sam"}, {}},
        ExportCase{2, {"Sam", "Fred", "FFather", "FMother", "Mary", "MFather", "MMother"}, {3, 1, 2}},
        ExportCase{3, {"Sam", "Fred", "FFather", "Aunt", "FMother", "Sis", "Ned", "Mary", "MFather", "MMother"},
                   {1, 3, 5, 2}},
        ExportCase{4, {"Sam", "Wendy", "Carl", "Cora", "Gus", "Greg"}, {4, 6, 7}},
        ExportCase{5, {"Sam", "Wendy", "WFather", "Carl", "Cora", "Gus", "Greg"}, {4, 8, 6, 7}},
        ExportCase{6, {"Sam", "Wendy", "Carl"}, {4}},
        ExportCase{7, {"Sam"}, {}},
        ExportCase{15, {"Sam", "Fred", "Mary"}, {3}}));

TEST_F(WalkTest, ExportMarksCitedSharedRecords) {
    const int32_t samsBirthPlace = db.Shared.AppendShared(kPlace, "Oslo");
    const int32_t marriageSource = db.Shared.AppendShared(kSource, "Church book");
    const int32_t samsNote = db.Shared.AppendShared(kNote, "Note");
    const int32_t nedsPlace = db.Shared.AppendShared(kPlace, "Bergen");
    people["Sam"]->Events[kBirth].Place = samsBirthPlace;
    // A slot other than the first, so the walk has to look through the slots for notes.
    people["Sam"]->SharedNotes[2] = samsNote;
    db.Family(f3)->Events[kMarriage].Source = marriageSource;
    people["Ned"]->Events[kBirth].Place = nedsPlace;
    ExportSelection selection;
    selection.Reset(db);

    // Mode 15 takes Sam, his parents and their family f3. This covers his place and note and the
    // marriage source, while Ned and his place stay outside.
    MarkForExport(db, *people["Sam"], 15, selection);

    // Four shared records need five entries, because entry 0 belongs to no record.
    ASSERT_EQ(selection.sharedMarks.size(), 5u);
    EXPECT_TRUE(selection.sharedMarks[samsBirthPlace]);
    EXPECT_TRUE(selection.sharedMarks[marriageSource]);
    EXPECT_TRUE(selection.sharedMarks[samsNote]);
    EXPECT_FALSE(selection.sharedMarks[nedsPlace]);
}

TEST_F(WalkTest, ExportCollectsAcrossWalksUntilReset) {
    ExportSelection selection;
    selection.Reset(db);
    MarkForExport(db, *people["Sam"], 15, selection);
    MarkForExport(db, *people["Sis"], 15, selection);  // same parents: nothing new but Sis
    EXPECT_EQ(Names(selection.persons), (std::vector<std::string>{"Sam", "Fred", "Mary", "Sis"}));
    EXPECT_EQ(selection.families, std::vector<int32_t>{f3});

    selection.Reset(db);
    EXPECT_TRUE(selection.persons.empty());
    EXPECT_TRUE(selection.families.empty());
    EXPECT_FALSE(people["Sam"]->Visited);
    EXPECT_FALSE(db.Family(f3)->Visited);
    // Sis was visited by the walk before the reset. She can be selected again only because her
    // flag was cleared.
    MarkForExport(db, *people["Sis"], 0, selection);
    EXPECT_EQ(Names(selection.persons), std::vector<std::string>{"Sis"});
}

// Adam is his own grandfather: Adam -> Bert (his son) -> Adam.
class CyclicWalkTest : public test::PersonFixture, public ::testing::WithParamInterface<int> {
protected:
    // The first family makes Bert the child of Adam and the second makes Adam the child of Bert.
    // Each is both parent and child of the other, so a walk in either direction comes back to its
    // start.
    void SetUp() override {
        PersonFixture::SetUp();
        adam = &NewPerson(db, "Adam", "X", true);
        bert = &NewPerson(db, "Bert", "X", true);
        NewFamily(db, adam, nullptr, {bert});
        NewFamily(db, bert, nullptr, {adam});
    }
    tperson* adam = nullptr;
    tperson* bert = nullptr;
};

TEST_P(CyclicWalkTest, BothWalksEnd) {
    const int mode = GetParam();
    std::vector<int32_t> list;
    CollectRelatives(db, *adam, mode, list, 1, 0, 500);
    EXPECT_EQ(list.front(), adam->ID());
    EXPECT_LE(list.size(), 2u);
    // Going up, Adam is his own grandfather and would get number 4 (1, then 2 for Bert, then 4).
    // He must keep the 1 he started with.
    EXPECT_EQ(adam->AncestorNumber, 1);

    ExportSelection selection;
    selection.Reset(db);
    MarkForExport(db, *adam, mode, selection);
    EXPECT_EQ(selection.persons.front(), adam->ID());
    EXPECT_LE(selection.persons.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Modes, CyclicWalkTest, ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 15));

// A plain test on a fixture with parameters: it fixes the mode itself and must not call GetParam.
TEST_F(CyclicWalkTest, AncestorWalkOverTheCycleNumbersEachOnce) {
    std::vector<int32_t> list;
    CollectRelatives(db, *adam, 2, list, 1, 0, 500);
    EXPECT_EQ(list, (std::vector<int32_t>{adam->ID(), bert->ID()}));
    EXPECT_EQ(bert->AncestorNumber, 2);
    EXPECT_EQ(bert->Mark(), 499);
}

// A single line of 100,000 generations, each person the only child of the one before.
class LongLineTest : public test::PersonFixture {
protected:
    // Deep enough that a walk using one nested call per generation could run out of stack.
    static constexpr int kGenerations = 100000;
    void SetUp() override {
        PersonFixture::SetUp();
        // Records are created from the oldest down, so person 1 is the first ancestor and person
        // 100000 the last descendant.
        tperson* parent = &NewPerson(db, "G", "X", true);
        for (int i = 1; i < kGenerations; ++i) {
            tperson* child = &NewPerson(db, "G", "X", true);
            NewFamily(db, parent, nullptr, {child});
            parent = child;
        }
    }
};

TEST_F(LongLineTest, DescendantWalksReachTheLastGeneration) {
    std::vector<int32_t> list;
    // The start mark 1 makes the mark equal to the generation, and the limit 100001 lies one past
    // the last.
    CollectRelatives(db, *db.Person(1), 1, list, 0, kGenerations + 1, 1);
    ASSERT_EQ(list.size(), static_cast<size_t>(kGenerations));
    EXPECT_EQ(db.Person(kGenerations)->Mark(), kGenerations);

    ExportSelection selection;
    selection.Reset(db);
    // Mode 4, because mode 1 would select just the start person in an export. The line gives one
    // family per parent, which is one fewer than the persons.
    MarkForExport(db, *db.Person(1), 4, selection);
    EXPECT_EQ(selection.persons.size(), static_cast<size_t>(kGenerations));
    EXPECT_EQ(selection.families.size(), static_cast<size_t>(kGenerations - 1));
}

// The number doubles with each father, so the one 62 generations up has 2^62, which still fits in
// 64 signed bits. The next would be 2^63, which does not fit, so he and those above him get 0 for
// unknown. They are still listed.
TEST_F(LongLineTest, AncestorNumbersPastTheRangeBecomeUnknown) {
    std::vector<int32_t> list;
    // The marks count down from 100001 and reach 2 at person 1, so the limit 0 is never met.
    CollectRelatives(db, *db.Person(kGenerations), 2, list, 1, 0, kGenerations + 1);
    ASSERT_EQ(list.size(), static_cast<size_t>(kGenerations));
    EXPECT_EQ(db.Person(kGenerations - 62)->AncestorNumber, int64_t{1} << 62);
    EXPECT_EQ(db.Person(kGenerations - 63)->AncestorNumber, 0);
    EXPECT_EQ(db.Person(1)->AncestorNumber, 0);
}

}  // namespace
}  // namespace kinreed
