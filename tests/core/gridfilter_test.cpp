#include "entry/gridfilter.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/binaryio.h"
#include "app/profile.h"
#include "person_fixture.h"
#include "recording_ui.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Index order by full name: Anna Berg (1), Carl Berg (2), Dora Lund (3), Erik Lund (4), Frida Moe (5).
// Anna and Carl are married with child Dora; Erik and Frida stand alone; Frida has a yellow note.
class GridFilterTest : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        tperson& anna = NewPerson(db, "Anna", "Berg", false);
        tperson& carl = NewPerson(db, "Carl", "Berg", true);
        tperson& dora = NewPerson(db, "Dora", "Lund", false);
        NewPerson(db, "Erik", "Lund", true);
        NewPerson(db, "Frida", "Moe", false).Texts[kYellowNote].Set("ask aunt");
        NewFamily(db, &carl, &anna, {&dora});
        db.Index.RebuildIndex(db, 1);
        savedFilter_.assign(profile.FilterRecord(1), profile.FilterRecord(1) + 57);
    }
    void TearDown() override {
        std::copy(savedFilter_.begin(), savedFilter_.end(), profile.FilterRecord(1));
        PersonFixture::TearDown();
    }

    std::vector<int32_t> PersonsOf(int filter) {
        std::vector<int32_t> persons;
        for (int32_t row : FilteredRows(db, db.Index, filter, profile)) persons.push_back(db.Index.PersonAtIndex(row));
        return persons;
    }

    test::RecordingUI ui;
    tprofile& profile = Profile();

private:
    std::vector<uint8_t> savedFilter_;
};

struct FilterCase {
    int filter;
    std::vector<int32_t> persons;
};

TEST_F(GridFilterTest, EachFilterKeepsItsPersonsInIndexOrder) {
    // The profile's filter: condition 1 only, "the person is male" (field 62).
    PutInt32(profile.FilterRecord(1), 62);
    PutInt32(profile.FilterRecord(1) + 12, 2);
    const FilterCase cases[] = {
        {kGridAllPersons, {1, 2, 3, 4, 5}}, {kGridMen, {2, 4}},      {kGridWomen, {1, 3, 5}},
        {kGridWithoutFamily, {4, 5}},       {kGridFiltered, {2, 4}}, {kGridYellowNotes, {5}},
        {0, {1, 2, 3, 4, 5}},
    };
    for (const FilterCase& c : cases) EXPECT_EQ(PersonsOf(c.filter), c.persons) << "filter " << c.filter;
}

TEST_F(GridFilterTest, RowsArePositionsInTheIndex) {
    db.Index.RebuildIndex(db, 98);  // by last name: Berg, Anna; Berg, Carl; Lund, Dora; Lund, Erik; Moe, Frida
    db.Person(2)->Texts[kLastName].Set("Zahl");
    db.Index.UpdateInIndex(db, *db.Person(2));  // Carl moves to the end
    EXPECT_EQ(FilteredRows(db, db.Index, kGridMen, profile), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(db.Index.PersonAtIndex(4), 2);
}

TEST_F(GridFilterTest, AnEmptyIndexGivesNoRows) {
    tlistpers empty;
    EXPECT_TRUE(FilteredRows(db, empty, kGridAllPersons, profile).empty());
}

}  // namespace
}  // namespace kinreed
