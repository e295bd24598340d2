/*
 * Tests merging a second person into a first, after which the second record is no longer in use.
 * Empty fields are filled, values that differ are kept as lines in the private note, and families,
 * children, adoptions, notes and pictures pass over. PlanMergeIntoOne reports what would happen,
 * or the number of a refusal text, and changes nothing; MergeIntoOne carries it out and returns
 * the same kind of plan. Successful merges are checked for sound links between persons and
 * families, and refused ones by comparing the bytes of the whole database before and after.
 */
#include "check/pcomparemerge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "check/pcomparecandidates.h"
#include "data/familyops.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "exchange/gedcomimport.h"
#include "person_fixture.h"
#include "sound_links.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Values expected in refusalText, where 0 means that the merge is allowed.
constexpr int kTextFamilyFull = 1694, kTextRelated = 2265, kTextNotTwoPersons = 2268;

class MergeIntoOneTest : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        // The notes and plan lines expected below are put together from these texts, so they must
        // be set before a merge. The %d places take family numbers: text 2259 with 3 becomes
        // "Family 3 passes to the first person."
        SetLanguageTexts({{2263, "Merged with"}, {2264, "Joined with family %d:"}, {164, "Occupation"},
                          {159, "Born"}, {910, "Place"}, {711, "First name"}, {949, "Private note"},
                          {171, "Father:"}, {170, "Note"}, {172, "Mother:"}, {914, "Pictures"}, {913, "Notes"},
                          {2259, "Family %d passes to the first person."},
                          {2260, "Family %d is joined with family %d of the same partners."}});
    }

    // The merge as the user gets it: done, and leaving every link sound.
    void Merge(int32_t keep, int32_t remove) {
        const MergeIntoOnePlan plan = MergeIntoOne(db, keep, remove);
        // In a helper, a failed ASSERT ends only the helper: the test is marked as failed but goes
        // on after the call.
        ASSERT_EQ(plan.refusalText, 0);
        EXPECT_FALSE(db.Person(remove)->InUse());
        EXPECT_EQ(test::LinkFaults(db), std::vector<std::string>{});
    }

    // Answers a set, so that comparisons do not depend on the order of the children. Their
    // positions count from 1.
    static std::set<int32_t> ChildrenOf(const tfamily& family) {
        std::set<int32_t> children;
        for (int k = 1; k <= family.ChildCount(); ++k) children.insert(family.ChildAt(k));
        return children;
    }
};

TEST_F(MergeIntoOneTest, GapsAreFilledAndDifferingValuesOfTheSecondGoToThePrivateNote) {
    // Both have the same birth date, so it must not turn up in the note. The death date is known
    // only for the second and fills a gap instead.
    tperson& a = NewPerson(db, "Anna", "Berg", false, "01-02-1850");
    tperson& b = NewPerson(db, "ANNA", "Berg", false, "01-02-1850", "03-04-1920");
    SetPersonField(db, a, 24, "Weaver");
    SetPersonField(db, b, 24, "Seamstress");
    SetPersonField(db, a, 41, "\xC5rhus");
    SetPersonField(db, b, 41, "Odense");
    a.Texts[kPrivateNote].Set("Seen in the census.");
    b.Texts[kPrivateNote].Set("Ask aunt Else.");
    db.Index.RebuildIndex(db, 1);

    Merge(1, 2);
    const tperson& kept = *db.Person(1);
    EXPECT_EQ(kept.EventDate(kDeath).Text(), "03-04-1920");
    EXPECT_EQ(kept.Text(kOccupation), "Weaver");
    // The first person's own note stays in front, then come the heading with the second's name and
    // number and one line for each differing value. The second's private note is last. "ANNA" gets
    // a line too, so a difference in letter case alone counts as a difference.
    EXPECT_EQ(kept.Text(kPrivateNote),
              "Seen in the census.\r\n"
              "Merged with ANNA Berg (2):\r\n"
              "Born, Place: Odense\r\n"
              "Occupation: Seamstress\r\n"
              "First name: ANNA\r\n"
              "Private note: Ask aunt Else.");
    EXPECT_EQ(kept.Text(kChangeDate), kToday);
    // The index was built before the merge and not again, so the merge itself must take the second
    // person out.
    EXPECT_EQ(db.Index.Count(), 1);
    EXPECT_EQ(db.Index.IndexOf(2), -1);
    EXPECT_TRUE(db.Modified);
}

TEST_F(MergeIntoOneTest, OwnFamiliesPassToTheFirstAndAFamilyOfTheSamePartnersIsJoined) {
    tperson& a = NewPerson(db, "Anna", "Berg", false);      // 1
    tperson& b = NewPerson(db, "Anna", "Berg", false);      // 2
    tperson& per = NewPerson(db, "Per", "Dahl", true);      // 3
    tperson& ole = NewPerson(db, "Ole", "Holm", true);      // 4
    tperson& c1 = NewPerson(db, "Carl", "Dahl", true, "01-01-1875");   // 5
    // Born before person 5 but entered in the other family, so simply appending her would give the
    // wrong order in the joined family.
    tperson& c2 = NewPerson(db, "Dora", "Dahl", false, "01-01-1873");  // 6
    tperson& c3 = NewPerson(db, "Emil", "Holm", true);      // 7
    tfamily& withPer = NewFamily(db, &per, &a, {&c1});      // 1
    tfamily& withPerAgain = NewFamily(db, &per, &b, {&c2}); // 2
    // The first family has no marriage date, so this one fills a gap. The family notes set below
    // differ, so the second one must end up in the joined family's private note.
    withPerAgain.Events[kMarriage].Date.Set("05-05-1870");
    withPerAgain.Texts[kFamilyNote].Set("Married in church.");
    withPer.Texts[kFamilyNote].Set("Married at home.");
    NewFamily(db, &ole, &b, {&c3});                          // 3
    db.Index.RebuildIndex(db, 1);

    const MergeIntoOnePlan plan = PlanMergeIntoOne(db, 1, 2);
    EXPECT_EQ(plan.refusalText, 0);
    // The lines are counted rather than compared as a list, so their order and any further lines
    // are left open.
    EXPECT_EQ(std::count(plan.lines.begin(), plan.lines.end(), "Family 2 is joined with family 1 of the same partners."), 1);
    EXPECT_EQ(std::count(plan.lines.begin(), plan.lines.end(), "Family 3 passes to the first person."), 1);
    EXPECT_TRUE(db.Person(2)->InUse());  // planning changes nothing

    Merge(1, 2);
    const tfamily& joined = *db.Family(1);
    EXPECT_EQ(joined.Wife(), 1);
    EXPECT_EQ(joined.ChildCount(), 2);
    EXPECT_EQ(joined.ChildAt(1), 6);  // ordered by birth
    EXPECT_EQ(joined.ChildAt(2), 5);
    EXPECT_EQ(joined.Events[kMarriage].Date.Text(), "05-05-1870");
    EXPECT_EQ(joined.Texts[kFamilyPrivateNote].Text(), "Joined with family 2:\r\nNote: Married in church.");
    EXPECT_FALSE(db.Family(2)->InUse());
    EXPECT_EQ(db.Family(3)->Wife(), 1);
    // The first person keeps family 1 and gains family 3. Per was in both joined families and must
    // be left with a single link.
    EXPECT_EQ(db.Person(1)->FamilyCount(), 2);
    EXPECT_EQ(db.Person(3)->FamilyCount(), 1);
    EXPECT_EQ(db.Person(6)->ParentFamily(), 1);
    EXPECT_EQ(db.FamiliesInUse(), 2);
    (void)c3;
}

TEST_F(MergeIntoOneTest, TheParentFamilyIsTakenOverSharedOrJoined) {
    // a has no parents: she takes b's place among the children.
    {
        // Only this block uses the fixture's database, which Merge() works on. The later ones make
        // their own, so that the two persons are again records 1 and 2.
        Database& d = db;
        tperson& a = NewPerson(d, "Anna", "Berg", false);
        tperson& b = NewPerson(d, "Anna", "Berg", false);
        tperson& sister = NewPerson(d, "Dora", "Berg", false);
        tperson& father = NewPerson(d, "Per", "Berg", true);
        // The second person stands after her sister, and the first must get exactly that position,
        // 2.
        NewFamily(d, &father, nullptr, {&sister, &b});
        (void)a;
        Merge(1, 2);
        EXPECT_EQ(d.Family(1)->ChildAt(2), 1);
        EXPECT_EQ(d.Person(1)->ParentFamily(), 1);
    }
    // Both are children of the same family: the second leaves it.
    {
        Database d;
        tperson& a = NewPerson(d, "Anna", "Berg", false);
        tperson& b = NewPerson(d, "Anna", "Berg", false);
        tperson& mother = NewPerson(d, "Eva", "Berg", false);
        NewFamily(d, nullptr, &mother, {&a, &b});
        ASSERT_EQ(MergeIntoOne(d, 1, 2).refusalText, 0);
        // The first person must remain as a child; replacing 2 by 1 without removing an entry
        // would leave her in the family twice.
        EXPECT_EQ(ChildrenOf(*d.Family(1)), (std::set<int32_t>{1}));
        EXPECT_EQ(test::LinkFaults(d), std::vector<std::string>{});
    }
    // A father-only family and a mother-only family of the same child become one family.
    {
        Database d;
        tperson& a = NewPerson(d, "Anna", "Berg", false);
        tperson& b = NewPerson(d, "Anna", "Berg", false);
        tperson& father = NewPerson(d, "Per", "Berg", true);
        tperson& mother = NewPerson(d, "Eva", "Berg", false);
        tperson& brother = NewPerson(d, "Jon", "Berg", true);
        NewFamily(d, &father, nullptr, {&a});
        NewFamily(d, nullptr, &mother, {&b, &brother});
        ASSERT_EQ(MergeIntoOne(d, 1, 2).refusalText, 0);
        // The first person's family survives and gains the mother. The two can be joined because
        // neither names a parent who contradicts the other, and the brother comes along as a
        // child.
        const tfamily& parents = *d.Family(1);
        EXPECT_EQ(parents.Husband(), 3);
        EXPECT_EQ(parents.Wife(), 4);
        EXPECT_EQ(ChildrenOf(parents), (std::set<int32_t>{1, 5}));
        EXPECT_FALSE(d.Family(2)->InUse());
        EXPECT_EQ(test::LinkFaults(d), std::vector<std::string>{});
    }
    // Parents that differ: the second leaves its family and its parents are named in the note.
    {
        Database d;
        tperson& a = NewPerson(d, "Anna", "Berg", false);
        tperson& b = NewPerson(d, "Anna", "Berg", false);
        tperson& per = NewPerson(d, "Per", "Berg", true);
        tperson& ole = NewPerson(d, "Ole", "Holm", true);
        tperson& eva = NewPerson(d, "Eva", "Holm", false);
        // Here the fathers differ, so the families cannot be joined: the first person keeps her
        // own, and the second's parents survive only as lines in the note.
        NewFamily(d, &per, nullptr, {&a});
        NewFamily(d, &ole, &eva, {&b});
        ASSERT_EQ(MergeIntoOne(d, 1, 2).refusalText, 0);
        EXPECT_EQ(d.Person(1)->ParentFamily(), 1);
        EXPECT_EQ(d.Family(2)->ChildCount(), 0);
        EXPECT_EQ(d.Person(1)->Text(kPrivateNote), "Merged with Anna Berg (2):\r\nFather: Ole Holm (4)\r\nMother: Eva Holm (5)");
        EXPECT_EQ(test::LinkFaults(d), std::vector<std::string>{});
    }
}

TEST_F(MergeIntoOneTest, AJoinThatWouldGiveAFamilyA36thChildIsRefusedAndNothingChanges) {
    tperson& a = NewPerson(db, "Anna", "Berg", false);
    tperson& b = NewPerson(db, "Anna", "Berg", false);
    tperson& per = NewPerson(db, "Per", "Dahl", true);
    tfamily& first = NewFamily(db, &per, &a);
    tfamily& second = NewFamily(db, &per, &b);
    // 20 children go to the first family and 15 to the second, exactly the 35 that one family may
    // have after joining.
    for (int k = 0; k < 35; ++k) {
        tperson& child = NewPerson(db, "Child", std::to_string(k), true);
        tfamily& family = k < 20 ? first : second;
        // The child must be stored before the count is raised, because the old count gives the
        // next free position.
        family.Ints[kFirstChild + family.ChildCount()] = child.ID();
        family.Ints[kChildCount] = family.ChildCount() + 1;
        child.SetInt(kPersonParentFamily, family.ID());
    }
    // 35 together fit.
    {
        Database& d = db;
        // Comparing the written bytes covers the whole stored database, so a change to any stored
        // record would show.
        const std::string before = WriteDatabaseBytes(d);
        EXPECT_EQ(PlanMergeIntoOne(d, 1, 2).refusalText, 0);
        EXPECT_TRUE(WriteDatabaseBytes(d) == before);
    }
    tperson& extra = NewPerson(db, "Child", "36", true);
    // Now 20 and 16 children would meet in one family. Each family alone is still within the
    // limit, so only the join can be the reason for the refusal.
    second.Ints[kFirstChild + second.ChildCount()] = extra.ID();
    second.Ints[kChildCount] = second.ChildCount() + 1;
    extra.SetInt(kPersonParentFamily, second.ID());
    const std::string before = WriteDatabaseBytes(db);

    const MergeIntoOnePlan plan = MergeIntoOne(db, 1, 2);
    EXPECT_EQ(plan.refusalText, kTextFamilyFull);
    // A refused plan describes no steps, not even those that would have been possible.
    EXPECT_TRUE(plan.lines.empty());
    EXPECT_TRUE(WriteDatabaseBytes(db) == before);
}

TEST_F(MergeIntoOneTest, PartnersParentAndChildAndOnePersonTwiceAreRefused) {
    tperson& anna = NewPerson(db, "Anna", "Berg", false);  // 1
    tperson& per = NewPerson(db, "Per", "Berg", true);     // 2
    tperson& carl = NewPerson(db, "Carl", "Berg", true);   // 3
    tperson& ida = NewPerson(db, "Ida", "Berg", false);    // 4
    NewFamily(db, &per, &anna, {&carl});
    // Ties Ida to person 1 by adoption alone, without a family, so the refusal must come from the
    // adoptive link.
    ida.SetInt(kPersonAdoptiveMother, 1);
    NewPerson(db, "Gone", "Berg", false).SetInt(kPersonID, 0);  // 5, a deleted slot
    const std::string before = WriteDatabaseBytes(db);
    // The relations are tried from both sides, as either person may be the one to keep. In the
    // last three cases one person is given twice, one is deleted, and number 9 lies beyond the
    // five records.
    const struct {
        int32_t keep, remove;
        int refusal;
    } cases[] = {
        {1, 2, kTextRelated}, {2, 1, kTextRelated},  // partners
        {1, 3, kTextRelated}, {3, 2, kTextRelated},  // parent and child
        {4, 1, kTextRelated}, {1, 4, kTextRelated},  // adoptive parent and child
        {1, 1, kTextNotTwoPersons}, {1, 5, kTextNotTwoPersons}, {9, 1, kTextNotTwoPersons},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.keep) + "," + std::to_string(c.remove));
        EXPECT_EQ(MergeIntoOne(db, c.keep, c.remove).refusalText, c.refusal);
        // Nothing is restored between the cases; each can start from the same state because the
        // one before left the bytes unchanged.
        EXPECT_TRUE(WriteDatabaseBytes(db) == before);
    }
}

TEST_F(MergeIntoOneTest, AdoptedChildrenNotesAndPicturesPassToTheFirst) {
    tperson& a = NewPerson(db, "Anna", "Berg", false);
    tperson& b = NewPerson(db, "Anna", "Berg", false);
    tperson& adopted = NewPerson(db, "Ida", "Berg", false);
    adopted.SetInt(kPersonAdoptiveMother, 2);
    const int32_t letters = db.Shared.AppendShared(kNote, "Letters");
    const int32_t diary = db.Shared.AppendShared(kNote, "Diary");
    const int32_t lettersAgain = db.Shared.AppendShared(kNote, "Letters");  // the same note made twice
    // The two "Letters" are separate records with the same text. They must be recognised by that
    // text, so that the diary takes the second place and the third stays 0, which means free.
    a.SharedNotes = {letters, 0, 0};
    b.SharedNotes = {lettersAgain, diary, 0};
    // 29 pictures leave one place of 30. Of the second's pictures 5 is already there, 100 takes
    // the last place, and 101 no longer fits and is named in the private note.
    for (int32_t ref = 1; ref <= 29; ++ref) a.Refs.push_back(ref);
    b.Refs = {5, 100, 101};  // 5 she has already; room for one more
    // The adoptive link was written straight into the record, so the count of adopted children has
    // to be brought up to date before the merge.
    RecountAdoptedChildren(db);

    Merge(1, 2);
    const tperson& kept = *db.Person(1);
    EXPECT_EQ(db.Person(3)->AdoptiveMother(), 1);
    EXPECT_EQ(kept.AdoptedChildren, 1);
    EXPECT_EQ(kept.SharedNotes, (std::array<int32_t, 3>{letters, diary, 0}));
    EXPECT_EQ(kept.Refs.size(), 30u);
    EXPECT_EQ(kept.Refs.back(), 100);
    EXPECT_EQ(kept.Text(kPrivateNote), "Merged with Anna Berg (2):\r\nPictures: 101");
}

// The demonstration family imported twice, and every duplicate merged into its first: the counts,
// the links and the relations of the family as imported once.
TEST_F(MergeIntoOneTest, TheDemonstrationFamilyImportedTwiceMergesBackIntoItself) {
    Database once;
    ASSERT_EQ(ImportGedcomFile(once, KINREED_SOURCE_DIR "/demo/demo-family.ged").status, GedcomImportResult::Status::Imported);
    const int32_t persons = once.Persons.Count();
    // With no unused slots, the second import is expected to put the copy of person n at n +
    // persons. The pairing used below rests on that.
    ASSERT_EQ(once.PersonsInUse(), persons);
    ASSERT_EQ(test::LinkFaults(once), std::vector<std::string>{});
    GedcomImportOptions add;
    add.addToDatabase = true;
    ASSERT_EQ(ImportGedcomFile(db, KINREED_SOURCE_DIR "/demo/demo-family.ged").status, GedcomImportResult::Status::Imported);
    ASSERT_EQ(ImportGedcomFile(db, KINREED_SOURCE_DIR "/demo/demo-family.ged", add).status, GedcomImportResult::Status::Imported);
    ASSERT_EQ(db.PersonsInUse(), 2 * persons);

    // The comparison puts every person and its copy in one group.
    std::vector<int> groupOf(db.Persons.Count() + 1, -1);
    // Turns the groups into a lookup from person to group number; -1 marks a person who is in no
    // group.
    const auto groups = SameNameGroups(db, kSameFullName);
    for (size_t g = 0; g < groups.size(); ++g)
        for (int32_t n : groups[g]) groupOf[n] = static_cast<int>(g);
    for (int32_t n = 1; n <= persons; ++n) {
        // Needed beside the next check, which would also pass if a person and the copy were both
        // in no group.
        EXPECT_NE(groupOf[n], -1) << n;
        EXPECT_EQ(groupOf[n], groupOf[n + persons]) << n;
    }

    // Merge() checks the links after each step, so the half-merged states, in which some relatives
    // are still double, must be sound as well.
    for (int32_t n = 1; n <= persons; ++n) Merge(n, n + persons);
    EXPECT_EQ(db.PersonsInUse(), once.PersonsInUse());
    EXPECT_EQ(db.FamiliesInUse(), once.FamiliesInUse());
    // Describes a person by the numbers of the relatives, with 0 for one who is missing. The two
    // databases can be compared this way because the persons kept have the same numbers as in the
    // single import.
    auto relations = [](const Database& d, int32_t n) {
        const tperson& p = *d.Person(n);
        const tperson* father = FatherOf(d, p);
        const tperson* mother = MotherOf(d, p);
        // Family numbers are left out. Two families with the same partner and children would count
        // as one here, but the count of families in use is compared separately above.
        std::set<std::pair<int32_t, std::set<int32_t>>> families;  // partner, children
        for (int k = 1; k <= p.FamilyCount(); ++k) {
            const tfamily& family = *d.Family(p.FamilyAt(k));
            const tperson* partner = PartnerOf(d, family, p);
            families.emplace(partner ? partner->ID() : 0, ChildrenOf(family));
        }
        return std::make_tuple(father ? father->ID() : 0, mother ? mother->ID() : 0, p.AdoptiveFather(),
                               p.AdoptiveMother(), families, PersonFieldText(d, p, 2, false), PersonFieldText(d, p, 3, false),
                               PersonFieldText(d, p, 18, false));
    };
    for (int32_t n = 1; n <= persons; ++n) EXPECT_EQ(relations(db, n), relations(once, n)) << n;
}

}  // namespace
}  // namespace kinreed
