/*
 * Tests merging a second database, given as the bytes of a file, into the open one. The other
 * database is mostly built in memory, turned into bytes with WriteDatabaseBytes and passed to the
 * merge, and the tests then look at the records that arrived. Appended persons and families get
 * new numbers, counted on from the slots already there, and the links between them move along.
 * Shared records are matched to existing ones where possible, and dates are rewritten in the
 * user's format. A file that cannot be read must leave the open database byte for byte as it was.
 */
#include "data/dbmerge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/dates.h"
#include "app/profile.h"
#include "data/familyops.h"
#include "data/generator.h"
#include "data/personfields.h"
#include "oldformat_fixture.h"
#include "sound_links.h"
#include "temp_folder.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Where two database images part, -1 when they are the same: short enough to read in a failure.
int64_t FirstDifference(const std::string& a, const std::string& b) {
    const size_t common = std::min(a.size(), b.size());
    // Gives the index of the first unequal byte. When one text is the start of the other, the
    // answer is the shorter length: "abc" against "abcd" gives 3.
    for (size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return static_cast<int64_t>(i);
    return a.size() == b.size() ? -1 : static_cast<int64_t>(common);
}

// The open database `db` and the recorded messages `ui` come from the base fixture. Format 2 is
// set after the base set-up, so it is the user's format at the start of each test.
class DatabaseMerge : public test::OldFormatTest {
protected:
    void SetUp() override {
        OldFormatTest::SetUp();
        Profile().SetDateFormat(2);
    }

    // The bytes of a database file of `persons` persons named after `stem`, the third the child of the first two.
    static std::string SmallFile(int persons, const std::string& stem) {
        // Needs at least three persons, because the family links numbers 1, 2 and 3. Odd numbers
        // are male, so the husband is person 1 and the wife person 2.
        Database other;
        for (int n = 1; n <= persons; ++n) NewPerson(other, stem + std::to_string(n), "Berg", n % 2 == 1);
        NewFamily(other, other.Person(1), other.Person(2), {other.Person(3)});
        return WriteDatabaseBytes(other);
    }

    // For merges that should succeed; the test for damaged files calls MergeDatabaseBytes itself.
    // Looking for link faults here means that each test has to check only the links it is about.
    DatabaseMergeResult Merge(const std::string& bytes) {
        const DatabaseMergeResult result = MergeDatabaseBytes(db, bytes);
        EXPECT_EQ(result.status, DatabaseMergeResult::Status::Merged) << result.problem;
        EXPECT_EQ(test::LinkFaults(db), std::vector<std::string>{});
        return result;
    }
};

// The 100 persons form 50 couples, so the other file's family 1 becomes family 51 and its persons
// 1 to 10 become 101 to 110. Both directions of a link are checked: the family names child 103,
// and person 103 names family 51 as its parents.
TEST_F(DatabaseMerge, TheOtherFilesRecordsFollowTheExistingOnesWithTheirLinksRenumbered) {
    for (int n = 1; n <= 100; ++n) NewPerson(db, "Old" + std::to_string(n), "Dahl", n % 2 == 1);
    for (int n = 1; n <= 99; n += 2) NewFamily(db, db.Person(n), db.Person(n + 1));
    // Built before the merge, so that a count of 110 afterwards shows that the merge entered the
    // new persons itself. IndexOf gives -1 for a person who is not in the index.
    db.Index.RebuildIndex(db, 1);
    const int32_t families = db.Families.Count();

    const DatabaseMergeResult result = Merge(SmallFile(10, "New"));
    EXPECT_EQ(result.persons, 10);
    EXPECT_EQ(result.families, 1);
    EXPECT_EQ(result.shared, 0);
    ASSERT_EQ(db.Persons.Count(), 110);
    const tperson& first = *db.Person(101);
    EXPECT_EQ(first.ID(), 101);
    EXPECT_EQ(first.FirstName(), "New1");
    EXPECT_EQ(first.FamilyAt(1), families + 1);
    const tfamily& family = *db.Family(families + 1);
    EXPECT_EQ(family.ID(), families + 1);
    EXPECT_EQ(family.Husband(), 101);
    EXPECT_EQ(family.Wife(), 102);
    EXPECT_EQ(family.ChildAt(1), 103);
    EXPECT_EQ(db.Person(103)->ParentFamily(), families + 1);
    EXPECT_EQ(db.Index.Count(), 110);
    EXPECT_NE(db.Index.IndexOf(110), -1);
    EXPECT_TRUE(db.Modified);
}

TEST_F(DatabaseMerge, EmptySlotsStayEmptyAndCanBeTakenAgain) {
    NewPerson(db, "Anna", "Berg", false);
    Database other;
    NewPerson(other, "Carl", "Holm", true);
    // A person with number 0 is an empty slot. It is not counted in `persons`, but it keeps its
    // place: three slots follow Anna, so Dora moves from 3 to 4 and slot 3 stays free.
    NewPerson(other, "Gone", "Holm", true).SetInt(kPersonID, 0);
    NewPerson(other, "Dora", "Holm", false);
    NewFamily(other, other.Person(1), other.Person(3));
    // A new family without a number is an empty slot as well. After the merge it is slot 2, and
    // CreateFamily takes it instead of adding a third.
    other.Families.Append(std::make_unique<tfamily>());

    const DatabaseMergeResult result = Merge(WriteDatabaseBytes(other));
    EXPECT_EQ(result.persons, 2);
    EXPECT_EQ(result.families, 1);
    ASSERT_EQ(db.Persons.Count(), 4);
    EXPECT_FALSE(db.Person(3)->InUse());
    EXPECT_EQ(db.Person(4)->ID(), 4);
    EXPECT_EQ(db.Family(1)->Wife(), 4);
    ASSERT_EQ(db.Families.Count(), 2);
    EXPECT_EQ(CreateFamily(db).ID(), 2);
}

// A match needs the same kind, the same title in the same case and the same text. Of the four live
// records only "Oslo" matches; "oslo" differs in case and the church book in its text, so three
// are added. Ours were two, and with the slot of the deleted record that makes six.
TEST_F(DatabaseMerge, SharedRecordsAreFoundByTitleOrAddedWithTheirSerials) {
    const int32_t oslo = db.Shared.AppendShared(kPlace, "Oslo");
    const int32_t book = db.Shared.AppendShared(kSource, "Church book");
    db.Shared.SetSharedText(book, 2, "Baptisms 1850-1900");
    tperson& anna = NewPerson(db, "Anna", "Berg", false);
    anna.Events[kBirth].Place = oslo;

    Database other;
    const int32_t theirOslo = other.Shared.AppendShared(kPlace, "Oslo");       // A1, ours too
    const int32_t bergen = other.Shared.AppendShared(kPlace, "Bergen");        // A2
    const int32_t theirBook = other.Shared.AppendShared(kSource, "Church book");  // another text
    other.Shared.SetSharedText(theirBook, 2, "Burials 1850-1900");
    const int32_t lowercase = other.Shared.AppendShared(kPlace, "oslo");       // A3: another spelling
    const int32_t deleted = other.Shared.AppendShared(kNote, "Deleted");
    other.Shared.DeleteShared(deleted);
    tperson& carl = NewPerson(other, "Carl", "Holm", true);
    carl.Events[kBirth] = {{}, theirOslo, theirBook};
    carl.Events[kDeath].Place = bergen;
    carl.Events[kBurial].Place = lowercase;
    // Linked on purpose to a record that is already deleted; the merge has to turn such a link
    // into 0 and not point it at the slot that is carried over.
    carl.SharedNotes[0] = deleted;

    const DatabaseMergeResult result = Merge(WriteDatabaseBytes(other));
    EXPECT_EQ(result.shared, 3);
    EXPECT_EQ(result.sharedMatched, 1);
    const tperson& merged = *db.Person(2);
    EXPECT_EQ(merged.Events[kBirth].Place, oslo);
    EXPECT_EQ(db.Shared.SharedLongText(merged.Events[kBirth].Source), "Burials 1850-1900");
    EXPECT_NE(merged.Events[kBirth].Source, book);
    EXPECT_EQ(db.Shared.SharedAt(merged.Events[kDeath].Place)->SharedIdentifier(), "A2");
    EXPECT_EQ(db.Shared.SharedTitle(merged.Events[kBurial].Place), "oslo");
    EXPECT_EQ(merged.SharedNotes[0], 0);
    EXPECT_EQ(db.Shared.Count(), 6);  // the deleted record keeps a slot
    // The counters move past the serials taken over, so that the next place is A4.
    EXPECT_EQ(db.Shared.SharedAt(db.Shared.AppendShared(kPlace, "Aarhus"))->SharedIdentifier(), "A4");
    // The title lookup must know the added records too, or typing "Bergen" later would create a
    // second one.
    EXPECT_EQ(db.Shared.FindShared(kPlace, "Bergen"), merged.Events[kDeath].Place);
}

// Each person n must reappear at n + persons, with the family links moved by the number of
// families. Places keep their numbers, because each live shared record finds itself. Deleted ones
// cannot be matched, so their slots are added a second time.
TEST_F(DatabaseMerge, ADatabaseMergedWithItselfHoldsEverythingTwice) {
    GenerateDatabase(db, 300);
    ASSERT_EQ(test::LinkFaults(db), std::vector<std::string>{});
    const int32_t persons = db.Persons.Count(), families = db.Families.Count(), shared = db.Shared.Count();
    const int32_t personsInUse = db.PersonsInUse(), familiesInUse = db.FamiliesInUse();
    int32_t deletedShared = 0;
    for (int32_t n = 1; n <= shared; ++n) deletedShared += db.Shared.ValidShared(n) == 0 ? 1 : 0;

    // The bytes are complete before the merge starts, so the database is not read while it grows.
    const DatabaseMergeResult result = Merge(WriteDatabaseBytes(db));
    EXPECT_EQ(result.persons, personsInUse);
    EXPECT_EQ(result.families, familiesInUse);
    EXPECT_EQ(result.shared, 0);
    EXPECT_GT(result.sharedMatched, 0);
    EXPECT_EQ(db.Persons.Count(), 2 * persons);
    EXPECT_EQ(db.Families.Count(), 2 * families);
    EXPECT_EQ(db.Shared.Count(), shared + deletedShared);  // only the deleted ones come again
    for (int32_t n = 1; n <= persons; ++n) {
        const tperson& original = *db.Person(n);
        const tperson& copy = *db.Person(n + persons);
        ASSERT_EQ(copy.InUse(), original.InUse()) << n;
        if (!original.InUse()) continue;
        EXPECT_EQ(PersonFieldText(db, copy, 3, false), PersonFieldText(db, original, 3, false)) << n;
        EXPECT_EQ(copy.Events[kBirth].Place, original.Events[kBirth].Place) << n;
        // 0 means no parent family and must stay 0; adding the shift would link the copy to an
        // unrelated family.
        EXPECT_EQ(copy.ParentFamily(), original.ParentFamily() == 0 ? 0 : original.ParentFamily() + families) << n;
    }
}

TEST_F(DatabaseMerge, AnEmptyDatabaseAddsNothingAndTakesEverything) {
    GenerateDatabase(db, 50);
    const std::string generated = WriteDatabaseBytes(db);
    Database empty;
    const DatabaseMergeResult nothing = Merge(WriteDatabaseBytes(empty));
    EXPECT_EQ(nothing.persons + nothing.families + nothing.shared, 0);
    EXPECT_EQ(FirstDifference(WriteDatabaseBytes(db), generated), -1);

    // With nothing in the open database the numbers shift by 0, so the result can be compared byte
    // by byte with the file it came from.
    NewDatabase(db);
    const DatabaseMergeResult everything = Merge(generated);
    EXPECT_EQ(everything.persons, 50);
    Database loaded;
    ASSERT_EQ(LoadDatabaseBytes(loaded, generated), LoadResult::Loaded);
    // The merge leaves the open database's header and note as they were.
    db.Header = loaded.Header;
    db.Note = loaded.Note;
    EXPECT_EQ(FirstDifference(WriteDatabaseBytes(db), generated), -1);
}

TEST_F(DatabaseMerge, DatesOfAFileWrittenInAnotherFormatAreRewrittenInOurs) {
    Profile().SetDateFormat(0);
    Database other;
    NewPerson(other, "Carl", "Holm", true, DateToText(3, 4, 1850));
    const std::string bytes = WriteDatabaseBytes(other);
    const std::string theirs = DateToText(3, 4, 1850);
    Profile().SetDateFormat(2);
    // Guards the test itself: the two texts are "03-04-1850" and "1850-04-03", and if they were
    // equal the check below would pass without any rewriting.
    ASSERT_NE(DateToText(3, 4, 1850), theirs);

    Merge(bytes);
    EXPECT_EQ(db.Person(1)->EventDate(kBirth).Text(), DateToText(3, 4, 1850));
    // The merge has to deal with the other file's format without leaving it behind as the user's
    // own.
    EXPECT_EQ(Profile().DateFormat(), 2);
}

TEST_F(DatabaseMerge, LinksToRecordsTheOtherFileDoesNotHoldAreDropped) {
    NewPerson(db, "Anna", "Berg", false);
    Database other;
    tperson& carl = NewPerson(other, "Carl", "Holm", true);
    tperson& dora = NewPerson(other, "Dora", "Holm", false);
    NewFamily(other, &carl, &dora);
    // The other file has two persons, one family and no shared records, so none of these numbers
    // exist there. Shifting them like valid links could make them point at some unrelated record
    // in the open database, now or later, so they must become 0.
    carl.SetInt(kPersonParentFamily, 7);
    carl.SetInt(kPersonAdoptiveMother, 9);
    carl.Events[kBirth].Place = 4;
    // The child list and its count are written directly, so they agree with each other and only
    // the child is missing. Dropping the link must also lower the count.
    other.Family(1)->Ints[kFirstChild] = 12;
    other.Family(1)->Ints[kChildCount] = 1;

    Merge(WriteDatabaseBytes(other));
    const tperson& merged = *db.Person(2);
    EXPECT_EQ(merged.ParentFamily(), 0);
    EXPECT_EQ(merged.AdoptiveMother(), 0);
    EXPECT_EQ(merged.Events[kBirth].Place, 0);
    EXPECT_EQ(db.Family(1)->ChildCount(), 0);
}

TEST_F(DatabaseMerge, OlderVersionsAreReadAsWhenOpened) {
    // Files without a header, and these headers, name date format 0.
    Profile().SetDateFormat(0);
    test::OldPerson anna;
    anna.Id = 1;
    anna.Events.resize(6);
    anna.Events[kBirth] = {DateToText(12, 5, 1900), "Oslo", ""};
    anna.Events[kDeath] = {DateToText(2, 1, 1970), "", ""};
    // DateToText uses the current format, so the event texts above had to be made before switching
    // back; they are "1900-05-12" and "1970-01-02".
    Profile().SetDateFormat(2);
    anna.Texts.assign(15, "");
    anna.Texts[kFirstName] = "Anna";
    test::OldPicture picture;
    picture.ShortName = "ANNA.BMP";
    // The length is given because the data ends in a zero byte, which a plain literal would lose.
    picture.Data = std::string("PAnna\0", 6);
    // Added once before the loop to learn its number. Each round starts a new database and adds
    // "Oslo" first again, so the number stays the same.
    const int32_t oslo = db.Shared.AppendShared(kPlace, "Oslo");
    const bool autoOpen = Profile().AutoOpenFlag();
    for (OldLayout layout : {OldLayout::Version5555, OldLayout::Version4444, OldLayout::Oldest}) {
        SCOPED_TRACE(static_cast<int>(layout));
        NewDatabase(db);
        db.Shared.AppendShared(kPlace, "Oslo");
        test::OldPerson withPicture = anna;
        // Works on a fresh copy of `anna` each round. The two older layouts carry a picture, which
        // the merge leaves out and counts, so no reference to it may remain on the person.
        if (layout != OldLayout::Version5555) withPicture.Pictures = {picture};
        const DatabaseMergeResult result = Merge(test::OldFileWriter(layout).File({withPicture}, {}));
        EXPECT_EQ(result.persons, 1);
        EXPECT_EQ(result.sharedMatched, 1);
        EXPECT_EQ(result.droppedPictures, layout == OldLayout::Version5555 ? 0 : 1);
        EXPECT_EQ(db.Person(1)->FirstName(), "Anna");
        EXPECT_EQ(db.Person(1)->Events[kBirth].Place, oslo);
        EXPECT_EQ(db.Person(1)->EventDate(kBirth).Text(), DateToText(12, 5, 1900));
        EXPECT_TRUE(db.Person(1)->Refs.empty());
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(Profile().AutoOpenFlag(), autoOpen);  // only opening an old file turns it off
    }
}

TEST_F(DatabaseMerge, ADamagedOrMissingFileIsRefusedAndTheOpenDatabaseStaysAsItWas) {
    GenerateDatabase(db, 40);
    // Cleared first, so that a merge that is refused but still marks the database as changed would
    // be noticed.
    db.Modified = false;
    const std::string before = WriteDatabaseBytes(db);
    const std::string good = SmallFile(5, "New");
    const std::string damaged[] = {
        good.substr(0, good.size() - 7),  // cut short
        good.substr(0, 300),
        std::string("\x0A\x1A", 2) + std::string(40, '\xFF'),
    };
    for (const std::string& bytes : damaged) {
        const DatabaseMergeResult result = MergeDatabaseBytes(db, bytes);
        EXPECT_EQ(result.status, DatabaseMergeResult::Status::Damaged);
        EXPECT_FALSE(result.problem.empty());
        EXPECT_EQ(result.persons, 0);
        // Compares the whole image after each attempt, so records left over from a half-read file
        // would show, even where the status is right.
        EXPECT_EQ(FirstDifference(WriteDatabaseBytes(db), before), -1);
        EXPECT_FALSE(db.Modified);
    }
    test::TempFolder folder;
    // A file that is not there gets a status of its own, apart from one that opens but cannot be
    // read.
    EXPECT_EQ(MergeDatabaseFile(db, folder.File("missing.ge6")).status, DatabaseMergeResult::Status::CannotOpen);
    EXPECT_EQ(FirstDifference(WriteDatabaseBytes(db), before), -1);
}

}  // namespace
}  // namespace kinreed
