#include "entry/duplicates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/personops.h"
#include "person_fixture.h"
#include "recording_ui.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewPerson;

class DuplicatesTest : public test::PersonFixture {
protected:
    static tperson Named(const std::string& first, const std::string& last) {
        tperson p;
        p.Texts[kFirstName].Set(first);
        p.Texts[kLastName].Set(last);
        return p;
    }
};

struct NameCase {
    const char* first;
    const char* last;
    bool alike;
};

TEST_F(DuplicatesTest, FirstFiveCharactersOfBothNameFormsMustAgree) {
    const tperson anna = Named("Anna", "Jensen");
    const NameCase cases[] = {
        {"Anna", "Jensenius", true},   // "Anna " and "Jense" agree
        {"ANNA", "jensen", true},      // case does not count
        {"Annette", "Jensen", false},  // the full names differ in the fourth character
        {"Anna", "Jansen", false},     // the full names agree, "last, first" does not
        {"Anne", "Jensen", false},
        {"Anna", "Jens", false},       // "Jens," against "Jense"
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(NamesLookAlike(db, Named(c.first, c.last), anna), c.alike) << c.first << " " << c.last;
}

TEST_F(DuplicatesTest, ShortNamesCompareTheirRecordNumberAndLifeSpanToo) {
    // Kind 1 carries " (ID) " when record numbers are shown, so two "Al B" differ by number.
    tperson first = Named("Al", "B");
    first.SetInt(kPersonID, 1);
    tperson second = Named("Al", "B");
    second.SetInt(kPersonID, 2);
    EXPECT_TRUE(NamesLookAlike(db, first, second));  // "Al B " against "Al B "
    second.Texts[kLastName].Set("");
    EXPECT_FALSE(NamesLookAlike(db, first, second));  // "Al (2" against "Al B "
}

TEST_F(DuplicatesTest, CandidatesAreThePersonsInUseInListOrderWithMarkCleared) {
    test::RecordingUI ui;
    NewPerson(db, "Anna", "Jensenius", false).SetInt(kPersonMark, 7);
    NewPerson(db, "Annette", "Jensen", false);
    NewPerson(db, "anna", "JENSEN", false).SetInt(kPersonMark, 3);
    tperson& deleted = NewPerson(db, "Anna", "Jensen", false);
    ASSERT_TRUE(DeletePerson(db, deleted, false));
    const tperson newPerson = Named("Anna", "Jensen");
    EXPECT_EQ(DuplicateCandidates(db, newPerson), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(db.Person(1)->Mark(), 0);
    EXPECT_EQ(db.Person(3)->Mark(), 0);
}

TEST_F(DuplicatesTest, NoCandidatesForANewName) {
    NewPerson(db, "Carl", "Berg", true);
    EXPECT_TRUE(DuplicateCandidates(db, Named("Anna", "Jensen")).empty());
}

}  // namespace
}  // namespace kinreed
