/*
 * Generates databases of chosen sizes and checks that they are repeatable, complete, consistently
 * linked and able to pass through a file unchanged. The tests share the global profile, whose date
 * format shapes the generated dates, so the fixture fixes that format before each test and puts
 * the old profile back afterwards. Equality of whole databases is judged on their serialized
 * bytes.
 */
#include "data/generator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/dates.h"
#include "app/profile.h"
#include "data/database.h"
#include "data/familyops.h"
#include "recording_ui.h"
#include "temp_folder.h"

namespace kinreed {
namespace {

// Profile() hands out a reference to shared state, so the fixture keeps a full copy and assigns it
// back. TearDown also runs after a failed ASSERT, so a changed format does not reach the next
// test.
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedProfile_ = Profile();
        Profile().SetDateFormat(1);
    }
    void TearDown() override { Profile() = savedProfile_; }

    test::RecordingUI ui;

private:
    tprofile savedProfile_;
};

TEST_F(GeneratorTest, SameSizeAndSeedGiveTheSameDatabase) {
    Database first, second, otherSeed;
    GenerateDatabase(first, 500, 7);
    GenerateDatabase(second, 500, 7);
    GenerateDatabase(otherSeed, 500, 8);
    EXPECT_EQ(WriteDatabaseBytes(first), WriteDatabaseBytes(second));
    EXPECT_NE(WriteDatabaseBytes(first), WriteDatabaseBytes(otherSeed));
}

TEST_F(GeneratorTest, MakesExactlyTheAskedNumberOfPersons) {
    for (int32_t n : {0, 1, 2, 3, 7, 250, 1000}) {
        Database db;
        GenerateDatabase(db, n);
        EXPECT_EQ(db.PersonsInUse(), n) << n;
        // The index must hold persons in use, not slots; Persons.Count() may be larger because
        // slots can be empty.
        EXPECT_EQ(db.Index.Count(), n) << n;
        EXPECT_EQ(FindIntegrityFailure(db).code, 0) << n;
    }
}

TEST_F(GeneratorTest, GeneratedDatabaseIsLinkedOnBothSidesWithChildrenInBirthOrder) {
    Database db;
    GenerateDatabase(db, 2000);

    int remarried = 0, emptySlots = 0, withNotes = 0, withChildren = 0, eventsWithSource = 0;
    // Person numbers start at 1, and the range includes empty slots, which are counted and
    // skipped.
    for (int32_t n = 1; n <= db.Persons.Count(); ++n) {
        const tperson& p = *db.Person(n);
        if (!p.InUse()) {
            ++emptySlots;
            continue;
        }
        EXPECT_GT(DateValueOf(p.EventDate(kBirth).String()), 0) << n;
        for (int k = 1; k <= p.FamilyCount(); ++k) {
            // The person names the family, so the family must name the person back: role 1 is a
            // partner, role 2 below a child.
            EXPECT_TRUE(IsMember(*db.Family(p.FamilyAt(k)), 1, n)) << n;
        }
        if (p.ParentFamily()) {
            EXPECT_TRUE(IsMember(*db.Family(p.ParentFamily()), 2, n)) << n;
        }
        if (p.FamilyCount() > 1) ++remarried;
        if (!p.Texts[kPublicNote].IsEmpty() || p.SharedNotes[0]) ++withNotes;
        for (const EventRow& event : p.Events) {
            if (event.Place) {
                EXPECT_EQ(db.Shared.SharedAt(event.Place)->Kind, kPlace);
            }
            if (event.Source) {
                EXPECT_EQ(db.Shared.SharedAt(event.Source)->Kind, kSource);
                ++eventsWithSource;
            }
        }
    }
    for (int32_t n = 1; n <= db.Families.Count(); ++n) {
        const tfamily& f = *db.Family(n);
        // Unlike persons, families may have no empty slots. These checks are fatal because the
        // partner numbers are used for lookups that are dereferenced right after.
        ASSERT_TRUE(f.InUse());
        ASSERT_NE(f.Husband(), 0);
        ASSERT_NE(f.Wife(), 0);
        EXPECT_TRUE(db.Person(f.Husband())->IsMale());
        EXPECT_FALSE(db.Person(f.Wife())->IsMale());
        if (f.ChildCount() > 0) ++withChildren;
        for (int k = 1; k <= f.ChildCount(); ++k) {
            EXPECT_EQ(db.Person(f.ChildAt(k))->ParentFamily(), n);
            // The first child has no predecessor. The comparison is strict, so two siblings with
            // the same birth date would fail.
            if (k > 1) {
                EXPECT_LT(DateValueOf(db.Person(f.ChildAt(k - 1))->EventDate(kBirth).String()),
                          DateValueOf(db.Person(f.ChildAt(k))->EventDate(kBirth).String()))
                    << "family " << n;
            }
        }
    }
    // These counts prove that the loops above met each case, as their checks would pass unnoticed
    // if no such record existed.
    EXPECT_GT(remarried, 0);
    EXPECT_GT(emptySlots, 0);
    EXPECT_GT(withNotes, 0);
    EXPECT_GT(withChildren, db.Families.Count() / 2);
    EXPECT_GT(eventsWithSource, 0);
    EXPECT_GT(db.Shared.CountOfKind(kNote), 0);
    EXPECT_FALSE(db.Shared.SharedAt(1)->Users.empty());
}

TEST_F(GeneratorTest, DatesFollowTheCurrentFormat) {
    Profile().SetDateFormat(0);
    Database db;
    GenerateDatabase(db, 50);
    const std::string birth = db.Person(1)->EventDate(kBirth).String();
    // Fatal, because the next lines index positions 4 and 7; the expected shape is like
    // 1871-05-03.
    ASSERT_EQ(birth.size(), 10u);
    EXPECT_EQ(birth[4], '-');
    EXPECT_EQ(birth[7], '-');
}

TEST_F(GeneratorTest, GeneratedDatabaseSurvivesSaveAndOpen) {
    test::TempFolder folder;
    Database db;
    GenerateDatabase(db, 800);
    ASSERT_TRUE(SaveDatabaseAs(db, folder.File("Generated.ge6")));
    const std::string saved = folder.Read("Generated.ge6");

    Database opened;
    // OpenDatabase gets no path argument; it takes the file from this field, which must be set
    // first.
    opened.CurrentFileName = folder.File("Generated.ge6");
    ASSERT_TRUE(OpenDatabase(opened));
    EXPECT_EQ(opened.PersonsInUse(), 800);
    EXPECT_EQ(WriteDatabaseBytes(opened), saved);
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace kinreed
