/*
 * Checks the raw view of a record, in which numbered boxes stand for its integers. A person's
 * boxes map straight onto a block of 13 integers plus one per family, so the family count decides
 * which boxes exist. A family's block has a fixed size, and its boxes leave out a stretch in the
 * middle.
 */
#include "entry/rawrecords.h"

#include <gtest/gtest.h>

#include "data/database.h"
#include "test_database.h"

namespace kinreed {
namespace {

TEST(RawRecordsTest, PersonBoxesEndWithTheBlock) {
    Database db;
    tperson& person = test::NewPerson(db, "Anna", "Jensen", false);
    test::NewFamily(db, nullptr, &person);
    test::NewFamily(db, nullptr, &person);

    const auto boxes = RawPersonBoxes(person);

    EXPECT_EQ(boxes[kPersonID], 1);
    EXPECT_EQ(boxes[kPersonFamilyCount], 2);
    EXPECT_EQ(boxes[13], 1);
    EXPECT_EQ(boxes[14], 2);
    // Two families make a block of 13 + 2 = 15 integers, so box 14 is the last with a value.
    EXPECT_FALSE(boxes[15].has_value());
    EXPECT_FALSE(boxes[19].has_value());
}

TEST(RawRecordsTest, WritingSkipsTheIdAndBoxesBeyondTheBlock) {
    tperson person;
    WriteRawPersonBox(person, kPersonID, 9);
    WriteRawPersonBox(person, kPersonMark, 44);
    WriteRawPersonBox(person, 15, 3);
    EXPECT_EQ(person.ID(), 0);
    EXPECT_EQ(person.Mark(), 44);
    EXPECT_EQ(person.Ints.size(), 13u);
}

TEST(RawRecordsTest, TheFamilyCountResizesTheBlock) {
    struct CountCase {
        int32_t typed;
        size_t block;
    };
    // The block gets 13 integers plus the typed count, but a negative count adds none: -4 leaves
    // 13, though the count itself is kept as typed.
    for (const CountCase c : {CountCase{3, 16}, CountCase{0, 13}, CountCase{-4, 13}}) {
        tperson person;
        WriteRawPersonBox(person, kPersonFamilyCount, c.typed);
        EXPECT_EQ(person.Ints.size(), c.block);
        EXPECT_EQ(person.FamilyCount(), c.typed);
    }
    tperson person;
    WriteRawPersonBox(person, kPersonFamilyCount, 2);
    // Box 14 can be written only because the count was set to 2 first; family 2 sits at 13 + 1.
    WriteRawPersonBox(person, 14, 8);
    EXPECT_EQ(person.FamilyAt(2), 8);
}

TEST(RawRecordsTest, FamilyBoxesAreTheFirstSeventeenAndTheThreeAfterTheChildren) {
    tfamily family;
    for (int i = 0; i < tfamily::kIntCount; ++i) family.Ints[i] = 100 + i;

    const auto boxes = RawFamilyBoxes(family);

    EXPECT_EQ(boxes[0], 100);
    EXPECT_EQ(boxes[16], 116);
    EXPECT_EQ(boxes[17], 100 + kEndStatus);
    EXPECT_EQ(boxes[19], 100 + kFamilyRefCount);

    WriteRawFamilyBox(family, 3, 7);
    // Box 18 is not integer 18: the last three boxes jump over the remaining children, so integer
    // 17 keeps its 117.
    WriteRawFamilyBox(family, 18, 2);
    EXPECT_EQ(family.ID(), 7);
    EXPECT_EQ(family.Ints[kStartStatus], 2);
    EXPECT_EQ(family.Ints[17], 117);
}

}  // namespace
}  // namespace kinreed
