/*
 * Checks moving, adding and removing entries in the reference lists of persons and families. A
 * successful operation edits the list in place and marks the database as modified, so the flag is
 * cleared beforehand to show which call set it. A refused move or removal returns false and leaves
 * the list as it was.
 */
#include "entry/personrefs.h"

#include <gtest/gtest.h>

#include <vector>

#include "person_fixture.h"
#include "test_database.h"

namespace kinreed {
namespace {

class PersonRefsTest : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        person.Refs = {11, 12, 13};
        // Setting up may itself have marked the database, and the tests need to start from a clear
        // flag.
        db.Modified = false;
    }
    tperson& person = test::NewPerson(db, "Anna", "Jensen", false);
};

TEST_F(PersonRefsTest, MovingSwapsWithTheNeighbourWithinTheList) {
    struct MoveCase {
        int i;
        bool up;
        bool moved;
        std::vector<int32_t> refs;
    };
    // From {11, 12, 13}, moving entry 1 up trades 12 with 11. The first entry cannot go up, the
    // last cannot go down, and index 5 lies past the end.
    const MoveCase cases[] = {{1, true, true, {12, 11, 13}},
                              {1, false, true, {11, 13, 12}},
                              {0, true, false, {11, 12, 13}},
                              {2, false, false, {11, 12, 13}},
                              {5, true, false, {11, 12, 13}}};
    for (const MoveCase& c : cases) {
        // The cases share one person, so the list and the flag are put back each time.
        person.Refs = {11, 12, 13};
        db.Modified = false;
        EXPECT_EQ(MoveRef(db, person, c.i, c.up), c.moved);
        EXPECT_EQ(person.Refs, c.refs);
        EXPECT_EQ(db.Modified, c.moved);
    }
}

TEST_F(PersonRefsTest, AddingAndRemovingDateTheChange) {
    AppendRef(db, person, 14);
    EXPECT_EQ(person.Refs, (std::vector<int32_t>{11, 12, 13, 14}));
    EXPECT_EQ(person.Text(kChangeDate), kToday);
    EXPECT_TRUE(db.Modified);

    EXPECT_TRUE(RemoveRef(db, person, 0));
    // Three entries remain after the first removal, so index 3 is one past the end.
    EXPECT_FALSE(RemoveRef(db, person, 3));
    EXPECT_EQ(person.Refs, (std::vector<int32_t>{12, 13, 14}));
}

TEST_F(PersonRefsTest, AFamilysReferencesChangeTheDatabase) {
    tfamily& family = test::NewFamily(db, &person, nullptr);
    family.Refs = {21, 22};
    db.Modified = false;

    EXPECT_FALSE(MoveRef(db, family, 1, false));
    EXPECT_FALSE(db.Modified);
    EXPECT_TRUE(MoveRef(db, family, 1, true));
    EXPECT_EQ(family.Refs, (std::vector<int32_t>{22, 21}));
    EXPECT_TRUE(db.Modified);

    db.Modified = false;
    AppendRef(db, family, 23);
    EXPECT_TRUE(db.Modified);
    EXPECT_TRUE(RemoveRef(db, family, 0));
    EXPECT_FALSE(RemoveRef(db, family, 2));
    EXPECT_EQ(family.Refs, (std::vector<int32_t>{21, 23}));
    // The person is a partner in this family, yet her own list stays apart from it.
    EXPECT_EQ(person.Refs, (std::vector<int32_t>{11, 12, 13}));
}

}  // namespace
}  // namespace kinreed
