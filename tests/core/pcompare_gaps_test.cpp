/*
 * Tests how two records of the same person fill each other's empty fields. The table kGapPairs
 * ties the number by which a field is read to the number by which it is set, and the first test
 * proves that pairing before the others build on it. FillGapsFrom works one way and returns the
 * fields it filled; FillGapsFromEachOther works both ways and returns how many. Places and long
 * sources live in shared records, so the tests also check that filling cites the existing record
 * and adds none.
 */
#include "check/pcomparegaps.h"

#include <gtest/gtest.h>

#include <string>

#include "data/personfields.h"
#include "data/personops.h"
#include "person_fixture.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewPerson;

class GapFilling : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        // The label test needs both captions: field 31 takes its event name from the first and
        // field 13 its whole label from the second.
        db.Header.SetCaption(4, "Emigrated");
        db.Header.SetCaption(1, "Nickname");
    }
    // Setters 31 to 36 take dates, so 31 gives "01-02-1850" and 36 gives "06-02-1850". The
    // setter's number is part of each value, so a text that lands in the wrong field is noticed.
    static std::string ValueFor(int setter) {
        if (setter >= 31 && setter <= 36) return "0" + std::to_string(setter - 30) + "-02-1850";
        return "Value " + std::to_string(setter);
    }
    // Every merged field's text of a person.
    std::vector<std::string> Fields(const tperson& person) const {
        std::vector<std::string> texts;
        for (const GapPair& pair : kGapPairs) texts.push_back(PersonFieldText(db, person, pair.field, false));
        return texts;
    }
};

// Each setter of the table writes the very field it is paired with, and only that one.
TEST_F(GapFilling, EachPairWritesTheFieldItReads) {
    for (const GapPair& pair : kGapPairs) {
        SCOPED_TRACE(pair.field);
        // A new person for each pair, so that no value from an earlier round can fill one of the
        // fields expected to be empty.
        tperson& p = NewPerson(db, "Anna", "Berg", false);
        SetPersonField(db, p, pair.setter, std::string_view(ValueFor(pair.setter)));
        for (const GapPair& other : kGapPairs)
            EXPECT_EQ(PersonFieldText(db, p, other.field, false), other.field == pair.field ? ValueFor(pair.setter) : "");
    }
}

TEST_F(GapFilling, AFieldOnlyOneHasGoesToTheOtherInEitherDirection) {
    for (const GapPair& pair : kGapPairs) {
        for (bool firstHasIt : {true, false}) {
            SCOPED_TRACE(std::to_string(pair.field) + (firstHasIt ? " first" : " second"));
            // The reference to the first person is still used after the second is made, so the
            // tests rely on NewPerson leaving existing records where they are.
            tperson& a = NewPerson(db, "Anna", "Berg", false);
            tperson& b = NewPerson(db, "Anna", "Berg", false);
            tperson& holder = firstHasIt ? a : b;
            tperson& receiver = firstHasIt ? b : a;
            SetPersonField(db, holder, pair.setter, std::string_view(ValueFor(pair.setter)));
            // Taken after the holder's value is set, so that only a record added by the filling
            // itself could change it.
            const int32_t sharedCount = db.Shared.Count();
            db.Modified = false;

            EXPECT_EQ(FillGapsFromEachOther(db, a, b), 1);
            EXPECT_EQ(Fields(receiver), Fields(holder));
            EXPECT_EQ(SharedRecordOfField(receiver, pair.field), SharedRecordOfField(holder, pair.field));
            EXPECT_EQ(db.Shared.Count(), sharedCount);
            EXPECT_EQ(receiver.Text(kChangeDate), kToday);
            EXPECT_TRUE(db.Modified);
        }
    }
}

TEST_F(GapFilling, AFieldBothHaveStaysAsItIsEvenWhenTheValuesDiffer) {
    for (const GapPair& pair : kGapPairs) {
        SCOPED_TRACE(pair.field);
        tperson& a = NewPerson(db, "Anna", "Berg", false);
        tperson& b = NewPerson(db, "Anna", "Berg", false);
        SetPersonField(db, a, pair.setter, std::string_view(ValueFor(pair.setter)));
        SetPersonField(db, b, pair.setter, std::string_view(ValueFor(pair.setter) + "1"));
        // Both persons are recorded, since a conflict must change neither of them.
        const auto before = std::make_pair(Fields(a), Fields(b));
        EXPECT_EQ(FillGapsFromEachOther(db, a, b), 0);
        EXPECT_EQ(std::make_pair(Fields(a), Fields(b)), before);
    }
}

TEST_F(GapFilling, BirthOfOneAndDeathOfTheOtherGiveBothPersonsBothDates) {
    tperson& a = NewPerson(db, "Anna", "Berg", false, "03-04-1850");
    tperson& b = NewPerson(db, "Anna", "Berg", false, "", "05-06-1920");
    // The index is built before the filling and not again, so the new life spans in its keys must
    // come from FillGapsFromEachOther itself.
    db.Index.RebuildIndex(db, 1);

    // One field goes in each direction: the birth to b and the death to a.
    EXPECT_EQ(FillGapsFromEachOther(db, a, b), 2);
    for (const tperson* p : {&a, &b}) {
        EXPECT_EQ(p->EventDate(kBirth).Text(), "03-04-1850");
        EXPECT_EQ(p->EventDate(kDeath).Text(), "05-06-1920");
    }
    // The name index shows the new life spans.
    EXPECT_EQ(db.Index.At(0).key, "Anna Berg (1)   1850-1920");
    EXPECT_EQ(db.Index.At(1).key, "Anna Berg (2)   1850-1920");
}

TEST_F(GapFilling, ALongSourceIsCitedAgainRatherThanMadeTwice) {
    tperson& a = NewPerson(db, "Anna", "Berg", false);
    tperson& b = NewPerson(db, "Anna", "Berg", false);
    const std::string longText(200, 'x');
    SetPersonField(db, b, 61, std::string_view(longText));
    SetPersonField(db, b, 43, "\xC5rhus");  // death place
    // One record holds the long source and one the death place. The count must still be 2 after
    // the filling, with both persons citing the same numbers.
    ASSERT_EQ(db.Shared.Count(), 2);

    FillGapsFrom(db, a, b);
    EXPECT_EQ(a.Events[kBirth].Source, b.Events[kBirth].Source);
    EXPECT_EQ(db.Shared.SharedLongText(a.Events[kBirth].Source), longText);
    EXPECT_EQ(a.Events[kDeath].Place, b.Events[kDeath].Place);
    EXPECT_EQ(db.Shared.Count(), 2);
}

TEST_F(GapFilling, FillingFromTheOtherLeavesTheOtherAsItWas) {
    tperson& a = NewPerson(db, "Anna", "Berg", false, "03-04-1850");
    tperson& b = NewPerson(db, "Anna", "Berg", false, "", "05-06-1920");
    SetPersonField(db, b, 24, "Weaver");

    // The returned numbers are fields, not setters: the occupation was set through 24 and is
    // reported as 11.
    EXPECT_EQ(FillGapsFrom(db, a, b), (std::vector<int>{6, 11}));
    EXPECT_EQ(a.Text(kOccupation), "Weaver");
    // The birth that only a has is not passed back, which is what sets this call apart from
    // FillGapsFromEachOther.
    EXPECT_TRUE(b.EventDate(kBirth).IsEmpty());
}

TEST_F(GapFilling, LabelsNameTheEventAndWhatOfIt) {
    SetLanguageTexts({{159, "Born"}, {909, "Date"}, {910, "Place"}, {178, "Source"}, {164, "Occupation"}});
    EXPECT_EQ(GapFieldLabel(db, 2), "Born, Date");
    EXPECT_EQ(GapFieldLabel(db, 3), "Born, Place");
    EXPECT_EQ(GapFieldLabel(db, 19), "Born, Source");
    EXPECT_EQ(GapFieldLabel(db, 31), "Emigrated, Place");
    EXPECT_EQ(GapFieldLabel(db, 11), "Occupation");
    EXPECT_EQ(GapFieldLabel(db, 13), "Nickname");
    // A number without a label gives an empty text.
    EXPECT_EQ(GapFieldLabel(db, 1), "");
}

}  // namespace
}  // namespace kinreed
