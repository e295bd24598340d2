#include "entry/pickerlist.h"

#include <gtest/gtest.h>

#include <vector>

#include "person_fixture.h"
#include "recording_ui.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Carl (1) married Anna (2) with children Ole (3) and Bo (4), then Eva (5) with child Ib (6);
// Gro (7) stands alone. The index is sorted by full name.
class PickerListTest : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        tperson& carl = NewPerson(db, "Carl", "Berg", true);
        tperson& anna = NewPerson(db, "Anna", "Lund", false);
        tperson& ole = NewPerson(db, "Ole", "Berg", true);
        tperson& bo = NewPerson(db, "Bo", "Berg", true);
        tperson& eva = NewPerson(db, "Eva", "Moe", false);
        tperson& ib = NewPerson(db, "Ib", "Berg", true);
        NewPerson(db, "Gro", "Dahl", false);
        NewFamily(db, &carl, &anna, {&ole, &bo});
        NewFamily(db, &carl, &eva, {&ib});
        db.Index.RebuildIndex(db, 1);
    }

    static std::vector<int32_t> Persons(const tlistpers& list) {
        std::vector<int32_t> persons;
        for (int32_t i = 0; i < list.Count(); ++i) persons.push_back(list.PersonAtIndex(i));
        return persons;
    }

    test::RecordingUI ui;
};

struct KindCase {
    int kind;
    int32_t person;
    std::vector<int32_t> listed;
};

TEST_F(PickerListTest, EachKindListsItsPersonsInIndexOrder) {
    db.Person(3)->Visited = true;  // Ole
    db.Person(6)->Visited = true;  // Ib
    db.Person(7)->Visited = true;  // Gro
    const KindCase cases[] = {
        {kPickAll, 0, {2, 4, 1, 5, 7, 6, 3}},     // Anna, Bo, Carl, Eva, Gro, Ib, Ole
        {kPickChildren, 1, {4, 6, 3}},            // Bo, Ib, Ole
        {kPickVisitedChildren, 1, {6, 3}},        // Ib, Ole
        {kPickPartners, 1, {2, 5}},               // Anna, Eva
        {kPickPartners, 5, {1}},                  // Carl
        {kPickVisited, 0, {7, 6, 3}},             // Gro, Ib, Ole
        {kPickChildren, 7, {}},                   // no family
        {kPickPartners, 0, {}},                   // no person
        {9, 1, {}},                               // no such kind
    };
    for (const KindCase& c : cases) EXPECT_EQ(Persons(PickerList(db, c.kind, c.person)), c.listed) << "kind " << c.kind;
}

TEST_F(PickerListTest, ListIsKeyedByTheIndexSortKind) {
    db.Index.RebuildIndex(db, 98);
    const tlistpers children = PickerList(db, kPickChildren, 1);
    EXPECT_EQ(children.Kind(), 98);
    ASSERT_EQ(children.Count(), 3);
    EXPECT_EQ(children.At(0).key, "Berg, Bo");
}

TEST_F(PickerListTest, AFamilyWithoutPartnerAddsNoPartner) {
    tperson& gro = *db.Person(7);
    tperson& child = NewPerson(db, "Per", "Dahl", true);
    NewFamily(db, nullptr, &gro, {&child});
    EXPECT_EQ(PickerList(db, kPickPartners, 7).Count(), 0);
}

}  // namespace
}  // namespace kinreed
