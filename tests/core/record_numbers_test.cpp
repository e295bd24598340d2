// A record's number is its place in its list. Files whose records carry other numbers are
// numbered by place when they are read, in every version, so that no later operation reaches
// another record or a place past the list; and a file saved after reading an older version
// says it is of the current version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/database.h"
#include "data/personops.h"
#include "oldformat_fixture.h"
#include "test_database.h"

namespace kinreed {
namespace {

class RecordNumbers : public test::OldFormatTest {};

TEST_F(RecordNumbers, ACurrentFileWithWrongNumbersIsNumberedByPlace) {
    Database original;
    tperson& ann = test::NewPerson(original, "Ann", "Lee", false);
    tperson& bo = test::NewPerson(original, "Bo", "Lee", true);
    test::NewPerson(original, "Cy", "Lee", true);
    test::NewFamily(original, &bo, &ann);
    test::NewFamily(original, nullptr, nullptr);
    bo.Ints[kPersonID] = 3;                        // another record's number
    original.Person(3)->Ints[kPersonID] = 99999;   // far past the list
    original.Family(1)->Ints[kFamilyID] = 2;
    original.Family(2)->Ints[kFamilyID] = 0;       // an empty slot stays empty
    const std::string bytes = WriteDatabaseBytes(original);

    Load(bytes);
    EXPECT_EQ(db.Person(1)->ID(), 1);
    EXPECT_EQ(db.Person(2)->ID(), 2);
    EXPECT_EQ(db.Person(3)->ID(), 3);
    EXPECT_EQ(db.Family(1)->ID(), 1);
    EXPECT_FALSE(db.Family(2)->InUse());
    EXPECT_TRUE(db.Modified) << "the numbers are saved as they are now meant";

    ASSERT_TRUE(DeletePerson(db, *db.Person(3), false));
    EXPECT_TRUE(db.Person(1)->InUse());
    EXPECT_TRUE(db.Person(2)->InUse());
    EXPECT_FALSE(db.Person(3)->InUse());
    EXPECT_EQ(db.Persons.Count(), 3);
}

TEST_F(RecordNumbers, AGoodFileIsReadUnchanged) {
    Database original;
    test::NewFamily(original, &test::NewPerson(original, "Bo", "Lee", true), &test::NewPerson(original, "Ann", "Lee", false));
    const std::string bytes = WriteDatabaseBytes(original);
    Load(bytes);
    EXPECT_FALSE(db.Modified);
    EXPECT_EQ(WriteDatabaseBytes(db), bytes);
}

TEST_F(RecordNumbers, OlderVersionsAreNumberedByPlaceToo) {
    for (const OldLayout layout : {OldLayout::Version5555, OldLayout::Version4444, OldLayout::Oldest}) {
        SCOPED_TRACE(static_cast<int>(layout));
        test::OldPerson anna;
        anna.Id = 7;
        anna.Events.resize(6);
        anna.Texts.assign(15, "");
        anna.Texts[kFirstName] = "Anna";
        test::OldPerson carl = anna;
        carl.Id = 1;
        test::OldFamily family;
        family.Id = 5;
        family.Husband = 2;
        family.Wife = 1;
        Load(test::OldFileWriter(layout).File({anna, carl}, {family}));
        EXPECT_EQ(db.Person(1)->ID(), 1);
        EXPECT_EQ(db.Person(2)->ID(), 2);
        EXPECT_EQ(db.Family(1)->ID(), 1);
    }
}

TEST_F(RecordNumbers, AFileReadFromAnOlderVersionIsSavedAsTheCurrentVersion) {
    DatabaseHeader header;
    header.Reset();
    header.SetVersion(5555);
    test::OldPerson anna;
    anna.Id = 1;
    anna.Events.resize(6);
    anna.Texts.assign(15, "");
    Load(test::OldFileWriter(OldLayout::Version5555).File({anna}, {}, header));
    const std::string saved = WriteDatabaseBytes(db);
    Database reread;
    std::string problem;
    ASSERT_EQ(LoadDatabaseBytes(reread, saved, &problem), LoadResult::Loaded) << problem;
    EXPECT_EQ(reread.Header.Version(), DatabaseHeader::kVersion);
}

}  // namespace
}  // namespace kinreed
