// A database file whose records name a record it does not hold is refused as damaged, in every
// version, with the link named, and the database is left empty: the rest of the program follows
// links without looking whether they lead anywhere.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/database.h"
#include "oldformat_fixture.h"
#include "test_database.h"

namespace kinreed {
namespace {

// Builds a small sound database, spoils one link in it and expects the loader to refuse the bytes.
// Loading goes into the fixture's own db, which the cases share.
class RecordLinks : public test::OldFormatTest {
protected:
    // Ann and Bo married, with their son Cy, one place cited by Bo's birth.
    static std::string FileWith(const std::function<void(Database&)>& damage) {
        Database original;
        // Numbers follow the order of creation: Ann is person 1, Bo 2 and Cy 3, with family 1 and
        // shared record 1. The cases below count on this.
        tperson& ann = test::NewPerson(original, "Ann", "Lee", false);
        tperson& bo = test::NewPerson(original, "Bo", "Lee", true);
        tperson& cy = test::NewPerson(original, "Cy", "Lee", true);
        test::NewFamily(original, &bo, &ann, {&cy});
        bo.Events[kBirth].Place = original.Shared.AppendShared(kPlace, "Ry");
        // The damage comes last, when the other links are in place, so the spoiled link is the
        // only thing wrong with the file.
        damage(original);
        return WriteDatabaseBytes(original);
    }

    void ExpectRefused(const std::string& bytes, const std::string& named) {
        std::string problem;
        EXPECT_EQ(LoadDatabaseBytes(db, bytes, &problem), LoadResult::Damaged);
        // The message may say more than the link, so only a part of it has to match.
        EXPECT_NE(problem.find(named), std::string::npos) << problem;
        EXPECT_EQ(db.Persons.Count(), 0);
        EXPECT_EQ(db.Families.Count(), 0);
        EXPECT_EQ(db.Shared.Count(), 0);
    }
};

// One way to spoil the database, with the words the loader must use for it; the same words label a
// failing case.
struct BrokenLinkCase {
    const char* named;
    std::function<void(Database&)> damage;
};

TEST_F(RecordLinks, ALinkPastItsListIsRefused) {
    // With three persons, one family and one shared record, person 4, family 2 and place 2 are
    // each the first number past their list. Zero is refused where a count says that a link is
    // there, as for an own family or a child.
    const BrokenLinkCase cases[] = {
        {"person 3 names parent family 2", [](Database& d) { d.Person(3)->SetInt(kPersonParentFamily, 2); }},
        {"person 2 names family 9", [](Database& d) { d.Person(2)->Ints[kPersonFirstFamily] = 9; }},
        {"person 2 names family 0", [](Database& d) { d.Person(2)->Ints[kPersonFirstFamily] = 0; }},
        {"person 1 names adoptive father 4", [](Database& d) { d.Person(1)->SetInt(kPersonAdoptiveFather, 4); }},
        {"person 1 names adoptive mother -1", [](Database& d) { d.Person(1)->SetInt(kPersonAdoptiveMother, -1); }},
        {"person 2 names place 2", [](Database& d) { d.Person(2)->Events[kBirth].Place = 2; }},
        {"person 3 names source 7", [](Database& d) { d.Person(3)->Events[kDeath].Source = 7; }},
        {"person 1 names note 2", [](Database& d) { d.Person(1)->SharedNotes[2] = 2; }},
        {"family 1 names husband 4", [](Database& d) { d.Family(1)->Ints[kHusband] = 4; }},
        {"family 1 names wife -3", [](Database& d) { d.Family(1)->Ints[kWife] = -3; }},
        {"family 1 names child 0", [](Database& d) { d.Family(1)->Ints[kFirstChild] = 0; }},
        {"family 1 names child 4", [](Database& d) {
             // The second child slot only counts as a link once the child count reaches it.
             d.Family(1)->Ints[kChildCount] = 2;
             d.Family(1)->Ints[kFirstChild + 1] = 4;
         }},
        {"family 1 names place 5", [](Database& d) { d.Family(1)->Events[1].Place = 5; }},
        {"family 1 names note 3", [](Database& d) { d.Family(1)->SharedNotes[0] = 3; }},
    };
    for (const BrokenLinkCase& c : cases) {
        SCOPED_TRACE(c.named);
        ExpectRefused(FileWith(c.damage), c.named);
    }
}

TEST_F(RecordLinks, SoundLinksAndTheLinksOfDeletedRecordsAreTaken) {
    Load(FileWith([](Database&) {}));
    EXPECT_EQ(db.Persons.Count(), 3);
    // A deleted record keeps whatever it held; nothing follows its links.
    Load(FileWith([](Database& d) {
        // ID 0 marks the slot as unused. Parent family 40 would be refused in a live person, as
        // there is only one family.
        d.Person(3)->SetInt(kPersonID, 0);
        d.Person(3)->SetInt(kPersonParentFamily, 40);
    }));
    EXPECT_FALSE(db.Person(3)->InUse());
}

TEST_F(RecordLinks, OlderVersionsAreRefusedToo) {
    for (const OldLayout layout : {OldLayout::Version5555, OldLayout::Version4444, OldLayout::Oldest}) {
        SCOPED_TRACE(static_cast<int>(layout));
        test::OldPerson anna;
        anna.Id = 1;
        anna.ParentFamily = 3;
        anna.Events.resize(6);
        anna.Texts.assign(15, "");
        test::OldFamily family;
        family.Id = 1;
        // This link is sound, so the parent family is the one to be named: 3, in a file with a
        // single family.
        family.Wife = 1;
        ExpectRefused(test::OldFileWriter(layout).File({anna}, {family}), "person 1 names parent family 3");
    }
}

}  // namespace
}  // namespace kinreed
