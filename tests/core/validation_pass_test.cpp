// The background validation pass: persons repaired, then families, then the users of
// the shared records rebuilt; the same outcome whether run at once or in slices; and a
// stop request that ends it before the next record.
#include <gtest/gtest.h>

#include <vector>

#include "check/linkentries.h"
#include "check/validationpass.h"
#include "data/personops.h"
#include "person_fixture.h"
#include "test_database.h"

namespace kinreed::test {
namespace {

// Three persons whose birth places point to a deleted place, one family with its spouses
// exchanged, and a place whose users list is stale.
class ValidationPassTest : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        place = db.Shared.AppendShared(kPlace, "Odense");
        gone = db.Shared.AppendShared(kPlace, "Gone");
        db.Shared.DeleteShared(gone);
        for (const char* name : {"Ane", "Bo", "Cai"}) NewPerson(db, name, "Juul", true).Events[kBirth].Place = gone;
        tperson& wife = NewPerson(db, "Dan", "Juul", true);
        tperson& husband = NewPerson(db, "Eli", "Juul", false);
        husband.Events[kDeath].Place = place;
        NewFamily(db, &husband, &wife);
        db.Shared.RegisterUser(place, 1, true);  // stale: Ane does not cite it
        db.Modified = false;
    }

    std::vector<int32_t> BirthPlaces() const {
        std::vector<int32_t> places;
        for (int32_t n = 1; n <= 3; ++n) places.push_back(db.Person(n)->Events[kBirth].Place);
        return places;
    }

    int32_t place = 0;
    int32_t gone = 0;
};

TEST_F(ValidationPassTest, APassRepairsPersonsAndFamiliesAndRebuildsTheUsers) {
    RunValidationPass(db);
    EXPECT_EQ(BirthPlaces(), (std::vector<int32_t>{0, 0, 0})) << "the deleted place is no longer cited";
    EXPECT_EQ(db.Family(1)->Husband(), 4);
    EXPECT_EQ(db.Family(1)->Wife(), 5);
    EXPECT_EQ(db.Shared.SharedAt(place)->Users, std::vector<int32_t>{100005});
    EXPECT_TRUE(LinkProblemEntries(db).empty());
    EXPECT_TRUE(db.Modified);
}

TEST_F(ValidationPassTest, SlicesOfAnySizeEndAsOnePassDoes) {
    for (int64_t slice : {1, 2, 7}) {
        SCOPED_TRACE(slice);
        Database local;
        tperson& ane = NewPerson(local, "Ane", "Juul", true);
        NewFamily(local, &NewPerson(local, "Bo", "Juul", false), &ane);  // exchanged
        local.Person(1)->Events[kBirth].Place = 3;  // no such record
        ValidationPass pass(local);
        int slices = 0;
        while (pass.Advance(slice)) ++slices;
        EXPECT_TRUE(pass.Finished());
        EXPECT_FALSE(pass.Running());
        // Two persons, one family and the users: four steps.
        EXPECT_EQ(slices, (4 + slice - 1) / slice - 1);
        EXPECT_EQ(local.Family(1)->Husband(), 1);
        EXPECT_EQ(local.Person(1)->Events[kBirth].Place, 0);
    }
}

TEST_F(ValidationPassTest, AStopRequestEndsThePassBeforeTheNextRecord) {
    ValidationPass pass(db);
    EXPECT_TRUE(pass.Running());
    EXPECT_TRUE(pass.Advance(2));
    pass.RequestStop();
    EXPECT_FALSE(pass.Advance(100));
    EXPECT_FALSE(pass.Running());
    EXPECT_FALSE(pass.Finished());
    EXPECT_EQ(BirthPlaces(), (std::vector<int32_t>{0, 0, gone})) << "the third person was not reached";
    EXPECT_EQ(db.Family(1)->Husband(), 5) << "nor the family";
    EXPECT_EQ(db.Shared.SharedAt(place)->Users, std::vector<int32_t>{100001}) << "nor the users";
}

TEST_F(ValidationPassTest, AnEndedPassDoesNothingMore) {
    ValidationPass pass(db);
    pass.RequestStop();
    EXPECT_FALSE(pass.Advance(100));
    EXPECT_EQ(BirthPlaces(), (std::vector<int32_t>{gone, gone, gone}));
    EXPECT_FALSE(db.Modified);
}

TEST_F(ValidationPassTest, RecordsAddedDuringThePassAreVisitedToo) {
    ValidationPass pass(db);
    pass.Advance(1);
    NewPerson(db, "Fie", "Juul", false).Events[kBurial].Source = gone;
    while (pass.Advance(1)) {}
    EXPECT_EQ(db.Person(6)->Events[kBurial].Source, 0);
}

}  // namespace
}  // namespace kinreed::test
