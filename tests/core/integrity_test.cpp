// Codes 1, 2, 10 and 11 cannot arise with these record types (see integrity.cpp), so no test fakes them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/database.h"
#include "recording_ui.h"
#include "test_database.h"

namespace kinreed {
namespace {

// A sound database of `persons` persons and `families` families, each family a couple.
void Fill(Database& db, int persons, int families) {
    // Records count from 1 while i counts from 0, so the odd records get true and the even ones
    // false. Records 1 and 2, 3 and 4 and so on form the couples.
    for (int i = 0; i < persons; ++i) test::NewPerson(db, "P" + std::to_string(i), "Test", i % 2 == 0);
    for (int i = 0; i < families; ++i) {
        // When there are more families than couples the couples are used again: with 101 persons
        // there are 50 couples, so the family for i = 50 joins persons 1 and 2 once more. At least
        // two persons are needed as soon as families is above 0, or the remainder would divide by
        // zero.
        tperson* husband = db.Person(2 * (i % (persons / 2)) + 1);
        tperson* wife = db.Person(2 * (i % (persons / 2)) + 2);
        test::NewFamily(db, husband, wife);
    }
}

// One row of the table: the size of the sound database, the damage done to it, and the code and
// record that the check must then give. Code 0 means that nothing is wrong. Record 0 also goes
// with codes 12 and 13, which concern the numbers of persons and families as a whole.
struct IntegrityCase {
    const char* name;
    int persons;
    int families;
    std::function<void(Database&)> damage;
    int code;
    int32_t record;
};

// Apart from the cases about counts, a row takes 10 persons and 3 families and changes as little
// as possible, so that the expected code can have no other cause. Limits are tried from both
// sides, such as 30 references, which pass, and 31, which give code 5.
const IntegrityCase kCases[] = {
    {"SmallSoundDatabase", 10, 3, [](Database&) {}, 0, 0},
    {"EmptySlotsPass", 10, 3,
     [](Database& db) {
         // A newly made record counts as an empty slot and passes, although it does not carry the
         // slot's number. A slot holding a null pointer is a different matter and gives code 4 or
         // 7.
         db.Persons.Put(4, std::make_unique<tperson>());
         db.Families.Put(2, std::make_unique<tfamily>());
         db.Family(2)->Ints[kChildCount] = 99;  // an empty family is not looked at
     },
     0, 0},
    // 0.9 × 101 = 90.9, rounded 91.
    {"FamiliesUpToNineTenthsOfPersons", 101, 91, [](Database&) {}, 0, 0},
    {"MoreFamiliesThanNineTenthsOfPersons", 101, 92, [](Database&) {}, 12, 0},
    // 0.9 × 105 = 94.5 goes to the even 94.
    {"NineTenthsRoundsHalfToEven", 105, 95, [](Database&) {}, 12, 0},
    {"ManyFamiliesInASmallDatabase", 100, 100, [](Database&) {}, 0, 0},
    {"FiftyPersonsWithoutFamily", 50, 0, [](Database&) {}, 0, 0},
    {"MoreThanFiftyPersonsWithoutFamily", 51, 0, [](Database&) {}, 13, 0},
    {"PersonSlotWithoutRecord", 10, 3, [](Database& db) { db.Persons.Put(7, nullptr); }, 4, 7},
    {"PersonTextCountNot15", 10, 3, [](Database& db) { db.Person(5)->SetInt(kPersonTextCount, 14); }, 5, 5},
    {"PersonEventCountNot6", 10, 3, [](Database& db) { db.Person(6)->SetInt(kPersonEventCount, 7); }, 5, 6},
    {"PersonWith31References", 10, 3, [](Database& db) { db.Person(2)->Refs.assign(31, 1); }, 5, 2},
    {"PersonWith30ReferencesPasses", 10, 3, [](Database& db) { db.Person(2)->Refs.assign(30, 1); }, 0, 0},
    {"PersonFamilyCountBeyondItsIntegers", 10, 3, [](Database& db) { db.Person(3)->SetInt(kPersonFamilyCount, 4); }, 5,
     3},
    {"PersonWithoutItsFixedIntegers", 10, 3, [](Database& db) { db.Person(9)->Ints.resize(5); }, 5, 9},
    {"PersonIdNotItsSlot", 10, 3, [](Database& db) { db.Person(8)->SetInt(kPersonID, 3); }, 6, 8},
    {"FamilySlotWithoutRecord", 10, 3, [](Database& db) { db.Families.Put(3, nullptr); }, 7, 3},
    {"FamilyWith36Children", 10, 3, [](Database& db) { db.Family(1)->Ints[kChildCount] = 36; }, 8, 1},
    {"FamilyWithNegativeChildCount", 10, 3, [](Database& db) { db.Family(2)->Ints[kChildCount] = -1; }, 8, 2},
    {"FamilyWith31References", 10, 3, [](Database& db) { db.Family(3)->Refs.assign(31, 1); }, 8, 3},
    {"FamilyIdNotItsSlot", 10, 3, [](Database& db) { db.Family(2)->Ints[kFamilyID] = 1; }, 9, 2},
    {"PersonsAreCheckedBeforeFamilies", 10, 3,
     [](Database& db) {
         // Family 1 alone would give code 9. Person 10, the last person, is still reported first,
         // because the check goes through all persons before it starts on the families.
         db.Family(1)->Ints[kFamilyID] = 3;
         db.Person(10)->SetInt(kPersonID, 1);
     },
     6, 10},
    {"FirstFailureInListOrder", 10, 3,
     [](Database& db) {
         // The damage is done to person 6 before person 4, so the result 4 shows that the order of
         // the list decides.
         db.Person(6)->SetInt(kPersonID, 1);
         db.Person(4)->SetInt(kPersonTextCount, 0);
     },
     5, 4},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// IntegrityCase. With it a failing case is printed by name and not as raw bytes.
void PrintTo(const IntegrityCase& c, std::ostream* out) { *out << c.name; }

class IntegrityTest : public ::testing::TestWithParam<IntegrityCase> {};

// Checks the search alone, which returns the first failure and needs no user interface.
TEST_P(IntegrityTest, FindsTheFirstFailure) {
    const IntegrityCase& c = GetParam();
    Database db;
    Fill(db, c.persons, c.families);
    c.damage(db);

    const IntegrityFailure failure = FindIntegrityFailure(db);

    EXPECT_EQ(failure.code, c.code);
    EXPECT_EQ(failure.record, c.record);
}

// Runs the same cases through CheckListIntegrity, which turns the result into a bool and shows a
// failure to the user.
TEST_P(IntegrityTest, ReportsAFailureWithItsRecordAndCode) {
    const IntegrityCase& c = GetParam();
    // CheckListIntegrity is given no user interface, so this one has to be alive during the call
    // to collect its messages and beeps.
    test::RecordingUI ui;
    Database db;
    Fill(db, c.persons, c.families);
    c.damage(db);

    const bool passed = CheckListIntegrity(db);

    EXPECT_EQ(passed, c.code == 0);
    if (c.code == 0) {
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(ui.beeps, 0);
    } else {
        // The message has the record first and the code second: a wrong ID in person 8 reads "8 -
        // 6", and too many families "0 - 12". There is one message and one beep, as the check ends
        // at the first failure.
        EXPECT_EQ(ui.messages, std::vector<std::string>{std::to_string(c.record) + " - " + std::to_string(c.code)});
        EXPECT_EQ(ui.beeps, 1);
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IntegrityTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinreed
