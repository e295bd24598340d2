/*
 * Exercises the operations that build, reorder, dissolve and renumber families. A membership is
 * recorded twice, in the family's number slots and in the person's own links, so many checks look
 * at both sides after a change. Children fill a fixed run of slots from the first one on, with a
 * separate count, and several tests guard the edges of that run. A real change must set the
 * database's Modified flag and a refused one must not, so tests that check it often clear it once
 * their data is built. Loops over small cases use a new local Database per round, which keeps
 * record numbers and flags apart.
 */
#include "data/familyops.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/database.h"
#include "person_fixture.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

class FamilyOpsTest : public test::PersonFixture {
protected:
    // The person is stored but belongs to no family yet; a test links it through NewFamily,
    // AddChild or AppendChildAsStored. An empty birth text leaves the child undated.
    tperson& Child(const std::string& name, const std::string& birth = {}) {
        return NewPerson(db, name, "Berg", true, birth);
    }

    // Birth texts of the children in slot order ("-" for undated).
    std::vector<std::string> ChildBirths(const tfamily& family) const {
        std::vector<std::string> births;
        for (int k = 1; k <= family.ChildCount(); ++k) {
            // The person is used without a null check, so every counted slot must hold the number
            // of a stored person.
            const std::string birth = db.Person(family.ChildAt(k))->EventDate(kBirth).String();
            births.push_back(birth.empty() ? "-" : birth);
        }
        return births;
    }

    // Puts a child after the others, as a stored family may hold them.
    static void AppendChildAsStored(tfamily& family, tperson& child) {
        // The slot is written before the count goes up, because the old count is the offset of the
        // first free slot: with two children the number goes to offset 2, which is slot 3. No
        // birth order and no limit is applied, so the caller must stay within the 35 slots.
        family.Ints[kFirstChild + family.ChildCount()] = child.ID();
        ++family.Ints[kChildCount];
        child.SetInt(kPersonParentFamily, family.ID());
    }

    std::vector<int32_t> Children(const tfamily& family) const {
        std::vector<int32_t> children;
        for (int k = 1; k <= family.ChildCount(); ++k) children.push_back(family.ChildAt(k));
        return children;
    }

    // Looks at the person's side of the link only; the family's side is checked through Husband,
    // Wife or the child slots.
    static bool ListsFamily(const tperson& person, int32_t family) {
        for (int k = 1; k <= person.FamilyCount(); ++k)
            if (person.FamilyAt(k) == family) return true;
        return false;
    }
};

TEST_F(FamilyOpsTest, CreateFamilyTakesFirstEmptySlotThenAppends) {
    for (int i = 0; i < 3; ++i) NewFamily(db, nullptr, nullptr);
    // A blank record makes a slot free without shortening the list, so slots 2 and 3 can be handed
    // out again while family 1 stays in use.
    db.Families.Put(2, std::make_unique<tfamily>());
    db.Families.Put(3, std::make_unique<tfamily>());

    tfamily& reused = CreateFamily(db);
    EXPECT_EQ(reused.ID(), 2);
    EXPECT_EQ(db.Family(2), &reused);
    EXPECT_TRUE(db.Modified);

    // Slot 3 is the last free one; the next call finds none and appends record 4.
    EXPECT_EQ(CreateFamily(db).ID(), 3);
    tfamily& appended = CreateFamily(db);
    EXPECT_EQ(appended.ID(), 4);
    EXPECT_EQ(db.Families.Count(), 4);
    EXPECT_EQ(db.Family(4), &appended);
}

TEST_F(FamilyOpsTest, SpousesAreLinkedOnBothSides) {
    tperson& husband = NewPerson(db, "Ole", "Berg", true);
    tperson& wife = NewPerson(db, "Kari", "Lund", false);
    tfamily& family = CreateFamily(db);
    // CreateFamily has already set the flag, so it is cleared to show that linking the spouses
    // sets it too.
    db.Modified = false;

    SetHusband(db, family, husband);
    SetWife(db, family, wife);

    EXPECT_EQ(family.Husband(), husband.ID());
    EXPECT_EQ(family.Wife(), wife.ID());
    EXPECT_TRUE(ListsFamily(husband, family.ID()));
    EXPECT_TRUE(ListsFamily(wife, family.ID()));
    EXPECT_TRUE(db.Modified);
    EXPECT_EQ(FatherOf(db, family), &husband);
    EXPECT_EQ(MotherOf(db, family), &wife);
}

TEST_F(FamilyOpsTest, JoinAsSpouseTakesTheOtherPlace) {
    // Both rounds start with one spouse in place, so the newcomer has to end up in whichever slot
    // is empty, and the one already there must not move.
    for (bool presentIsHusband : {true, false}) {
        SCOPED_TRACE(presentIsHusband ? "present husband" : "present wife");
        Database local;
        tperson& present = NewPerson(local, "Present", "X", presentIsHusband);
        tperson& newcomer = NewPerson(local, "Newcomer", "Y", !presentIsHusband);
        tfamily& family = presentIsHusband ? NewFamily(local, &present, nullptr) : NewFamily(local, nullptr, &present);

        JoinAsSpouse(local, family, present, newcomer);

        EXPECT_EQ(family.Husband(), presentIsHusband ? present.ID() : newcomer.ID());
        EXPECT_EQ(family.Wife(), presentIsHusband ? newcomer.ID() : present.ID());
        EXPECT_TRUE(ListsFamily(newcomer, family.ID()));
        EXPECT_TRUE(ListsFamily(present, family.ID()));
    }
}

TEST_F(FamilyOpsTest, PartnerOfAndMembership) {
    tperson& husband = NewPerson(db, "Ole", "Berg", true);
    tperson& wife = NewPerson(db, "Kari", "Lund", false);
    tperson& child = Child("Per");
    tperson& lone = NewPerson(db, "Nils", "Dal", true);
    tfamily& couple = NewFamily(db, &husband, &wife, {&child});
    tfamily& single = NewFamily(db, &lone, nullptr, {});

    EXPECT_EQ(PartnerOf(db, couple, husband), &wife);
    EXPECT_EQ(PartnerOf(db, couple, wife), &husband);
    // A child belongs to the family but is no spouse, so it has no partner in it.
    EXPECT_EQ(PartnerOf(db, couple, child), nullptr);
    EXPECT_EQ(PartnerOf(db, single, lone), nullptr);

    // The second argument chooses the group: 1 asks about the spouses, 2 about the children.
    EXPECT_TRUE(IsMember(couple, 1, husband.ID()));
    EXPECT_TRUE(IsMember(couple, 1, wife.ID()));
    EXPECT_FALSE(IsMember(couple, 1, child.ID()));
    EXPECT_TRUE(IsMember(couple, 2, child.ID()));
    EXPECT_FALSE(IsMember(couple, 2, husband.ID()));
    EXPECT_FALSE(IsMember(single, 1, 0));  // the empty wife slot is no member
}

struct OrderCase {
    std::vector<std::string> existing;  // birth texts, "" = undated
    std::string added;
    std::vector<std::string> expected;  // "-" = undated
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) { return out << "adding '" << c.added << "'"; }

class AddChildOrderTest : public FamilyOpsTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(AddChildOrderTest, InsertsBeforeFirstLaterBornChild) {
    const OrderCase& c = GetParam();
    tfamily& family = NewFamily(db, &NewPerson(db, "Ole", "Berg", true), nullptr);
    // The existing children are appended as they stand, because AddChild would sort them and an
    // undated child could not be placed first.
    for (const std::string& birth : c.existing) AppendChildAsStored(family, Child("c", birth));
    tperson& added = Child("new", c.added);
    db.Modified = false;

    ASSERT_TRUE(AddChild(db, family, added));

    EXPECT_EQ(ChildBirths(family), c.expected);
    EXPECT_EQ(family.ChildCount(), static_cast<int>(c.existing.size()) + 1);
    EXPECT_EQ(added.ParentFamily(), family.ID());
    EXPECT_TRUE(db.Modified);
}

// The new child goes before the first one known to be born later, and undated children are passed
// over in that search: adding 1903 to an undated child and 1905 puts it between them. A child
// whose own birth is empty or unreadable goes to the end. Full dates are compared to the day, so
// 15-05-1902 falls between the 10th and the 20th.
INSTANTIATE_TEST_SUITE_P(
    Births, AddChildOrderTest,
    ::testing::Values(OrderCase{{"1902", "1905", ""}, "1903", {"1902", "1903", "1905", "-"}},
                      OrderCase{{"", "1905"}, "1903", {"-", "1903", "1905"}},
                      OrderCase{{"1902", "1905"}, "", {"1902", "1905", "-"}},
                      OrderCase{{"1902", "1905"}, "not a date", {"1902", "1905", "not a date"}},
                      OrderCase{{"1902", "1905"}, "1901", {"1901", "1902", "1905"}},
                      OrderCase{{"1902", "1902"}, "1902", {"1902", "1902", "1902"}},
                      OrderCase{{"10-05-1902", "20-05-1902"}, "15-05-1902", {"10-05-1902", "15-05-1902", "20-05-1902"}},
                      OrderCase{{}, "1900", {"1900"}}));

TEST_F(FamilyOpsTest, AddChildRefusesAChildTwice) {
    tperson& first = Child("a", "1900");
    tperson& second = Child("b", "1901");
    tfamily& family = NewFamily(db, &NewPerson(db, "Ole", "Berg", true), nullptr, {&first, &second});
    db.Modified = false;

    // The refusal must come before any slot, link or flag is touched, as the checks after it show.
    EXPECT_FALSE(AddChild(db, family, first));

    EXPECT_EQ(Children(family), (std::vector<int32_t>{first.ID(), second.ID()}));
    EXPECT_FALSE(db.Modified);
}

TEST_F(FamilyOpsTest, AddChildRefusesThe36thChild) {
    tfamily& family = NewFamily(db, &NewPerson(db, "Ole", "Berg", true), nullptr);
    // The end status is stored right after the last child slot, so a 36th child written past the
    // end would overwrite this 3.
    family.Ints[kEndStatus] = 3;
    for (int i = 0; i < tfamily::kMaxChildren; ++i) ASSERT_TRUE(AddChild(db, family, Child("c", "1900")));
    EXPECT_TRUE(FamilyIsFull(family));
    // Born in 1800, this child would sort first, so an insertion that moved the others along
    // before checking for room would push the 35th child into the end status.
    tperson& extra = Child("extra", "1800");
    const std::vector<int32_t> before = Children(family);
    db.Modified = false;

    EXPECT_FALSE(AddChild(db, family, extra));

    EXPECT_EQ(Children(family), before);
    EXPECT_EQ(family.ChildCount(), 35);
    EXPECT_EQ(family.EndStatus(), 3);  // the slot after the last child is untouched
    EXPECT_EQ(extra.ParentFamily(), 0);
    EXPECT_FALSE(db.Modified);
}

TEST_F(FamilyOpsTest, DamagedChildCountStaysWithinTheSlots) {
    tperson& child = Child("a");
    tfamily& family = NewFamily(db, nullptr, nullptr, {&child});
    // The end status gets a number that looks like a person's, so a search running past slot 35
    // would wrongly find it as a child.
    family.Ints[kEndStatus] = child.ID() + 1;  // right after the last child slot
    family.Ints[kChildCount] = 99;
    // A count above the limit is held to 35 and a negative one to 0. With -3 not even the child
    // really stored in slot 1 counts as a member.
    EXPECT_EQ(ChildrenHeld(family), 35);
    EXPECT_FALSE(IsMember(family, 2, child.ID() + 1));
    EXPECT_TRUE(IsMember(family, 2, child.ID()));
    family.Ints[kChildCount] = -3;
    EXPECT_EQ(ChildrenHeld(family), 0);
    EXPECT_FALSE(IsMember(family, 2, child.ID()));
}

TEST_F(FamilyOpsTest, MoveChildSwapsWithNeighbour) {
    struct Case {
        bool up;
        int k;
        std::vector<int> expectedOrder;  // indexes into the three children
    };
    // Positions count from 1: moving child 2 up swaps slots 1 and 2 and gives {1, 0, 2}. The
    // second row holds the moves that must do nothing: up from the first, down from the last, and
    // the positions 4 and 0, which lie outside the three children.
    const std::vector<Case> cases = {
        {true, 2, {1, 0, 2}}, {true, 3, {0, 2, 1}}, {false, 1, {1, 0, 2}}, {false, 2, {0, 2, 1}},
        {true, 1, {0, 1, 2}}, {false, 3, {0, 1, 2}}, {true, 4, {0, 1, 2}}, {false, 0, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.up ? "up " : "down ") + std::to_string(c.k));
        Database local;
        std::vector<tperson*> kids;
        for (int i = 0; i < 3; ++i) kids.push_back(&NewPerson(local, "c", "x", true));
        tfamily& family = NewFamily(local, nullptr, nullptr, {kids[0], kids[1], kids[2]});

        MoveChild(local, family, c.up, c.k);

        std::vector<int32_t> expected;
        for (int i : c.expectedOrder) expected.push_back(kids[i]->ID());
        EXPECT_EQ(Children(family), expected);
        // A move with nowhere to go must leave the flag unset as well as the order.
        EXPECT_EQ(local.Modified, (c.expectedOrder != std::vector<int>{0, 1, 2}));
    }
}

TEST_F(FamilyOpsTest, MoveChildNeedsTwoChildren) {
    tperson& only = Child("a");
    tfamily& family = NewFamily(db, nullptr, nullptr, {&only});
    // Slot 2 is empty here. A swap would put the child behind a zero while the count still said 1,
    // and the child would drop out of sight.
    MoveChild(db, family, false, 1);
    EXPECT_EQ(Children(family), std::vector<int32_t>{only.ID()});
    EXPECT_EQ(family.ChildAt(2), 0);
}

TEST_F(FamilyOpsTest, RemovingAChildClosesTheGap) {
    tperson& a = Child("a", "1900");
    tperson& b = Child("b", "1901");
    tperson& c = Child("c", "1902");
    tfamily& family = NewFamily(db, &NewPerson(db, "Ole", "Berg", true), nullptr, {&a, &b, &c});

    // The result tells whether the family was dissolved. It is false here, since the husband and
    // two children remain.
    EXPECT_FALSE(RemoveFromFamily(db, family, b.ID()));

    EXPECT_EQ(Children(family), (std::vector<int32_t>{a.ID(), c.ID()}));
    // After c moves down to slot 2, its old slot must be cleared, or the number would stay behind
    // the counted children.
    EXPECT_EQ(family.ChildAt(3), 0);
    EXPECT_EQ(b.ParentFamily(), 0);
    EXPECT_EQ(a.ParentFamily(), family.ID());
    EXPECT_TRUE(db.Modified);
}

enum class Member { Husband, Wife, FirstChild };

// The two flags and the number of children describe the family before the removal; dissolved is
// what the removal must lead to.
struct RemoveCase {
    const char* name;
    bool husband;
    bool wife;
    int children;
    Member removed;
    bool dissolved;
};

std::ostream& operator<<(std::ostream& out, const RemoveCase& c) { return out << c.name; }

class RemoveFromFamilyTest : public FamilyOpsTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveFromFamilyTest, DissolvesOnlyAFamilyThatCannotStand) {
    const RemoveCase& c = GetParam();
    // With another record in front, a mix-up between the family under test and record 1 would
    // show.
    NewFamily(db, nullptr, nullptr);  // the family under test is record 2
    tperson* husband = c.husband ? &NewPerson(db, "Ole", "Berg", true) : nullptr;
    tperson* wife = c.wife ? &NewPerson(db, "Kari", "Lund", false) : nullptr;
    std::vector<tperson*> kids;
    for (int i = 0; i < c.children; ++i) kids.push_back(&Child("c"));
    tfamily& family = NewFamily(db, husband, wife);
    for (tperson* kid : kids) ASSERT_TRUE(AddChild(db, family, *kid));
    const int32_t id = family.ID();
    // The choice is made step by step so that a pointer is followed only when the row removes that
    // member; wife, for example, is null in a family of the husband alone.
    const int32_t removed = c.removed == Member::Husband ? husband->ID()
                            : c.removed == Member::Wife ? wife->ID()
                                                        : kids.front()->ID();

    EXPECT_EQ(RemoveFromFamily(db, family, removed), c.dissolved);

    // Looked up again by number, because dissolving may put another object in the slot and leave
    // the earlier reference stale.
    const tfamily* slot = db.Family(id);
    ASSERT_NE(slot, nullptr);
    // A dissolved family leaves a blank slot behind and the list keeps its length, so the numbers
    // of other families still fit.
    EXPECT_EQ(db.Families.Count(), 2);
    EXPECT_EQ(slot->InUse(), !c.dissolved);
    // The removed spouse loses the link in either case, while the other keeps it only as long as
    // the family stands.
    for (tperson* spouse : {husband, wife}) {
        if (!spouse) continue;
        EXPECT_EQ(ListsFamily(*spouse, id), !c.dissolved && spouse->ID() != removed) << spouse->ID();
    }
    // The conditional takes the whole && expression as its test: a child that was not removed from
    // a standing family expects id, any other expects 0.
    for (tperson* kid : kids)
        EXPECT_EQ(kid->ParentFamily(), !c.dissolved && kid->ID() != removed ? id : 0) << kid->ID();
    if (c.dissolved) {
        EXPECT_EQ(slot->ChildCount(), 0);
        EXPECT_EQ(slot->Husband(), 0);
        EXPECT_EQ(slot->Wife(), 0);
    }
}

// In these rows a family stands with both spouses, or with one spouse and at least one child. A
// couple without children therefore goes when either spouse leaves, two children without a parent
// are not enough, and a wife with one child left is. The names become part of the test names, so
// they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Members, RemoveFromFamilyTest,
    ::testing::Values(RemoveCase{"OnlyChildOfHusbandOnly", true, false, 1, Member::FirstChild, true},
                      RemoveCase{"HusbandOfChildlessCouple", true, true, 0, Member::Husband, true},
                      RemoveCase{"WifeOfChildlessCouple", true, true, 0, Member::Wife, true},
                      RemoveCase{"HusbandOfCoupleWithChild", true, true, 1, Member::Husband, false},
                      RemoveCase{"LastSpouseWithChildren", false, true, 2, Member::Wife, true},
                      RemoveCase{"OneOfTwoChildrenOfWifeOnly", false, true, 2, Member::FirstChild, false},
                      RemoveCase{"OnlyChildOfCouple", true, true, 1, Member::FirstChild, false}),
    [](const ::testing::TestParamInfo<RemoveCase>& info) { return std::string(info.param.name); });

TEST_F(FamilyOpsTest, RemovingAStrangerStillDissolvesABrokenFamily) {
    tperson& husband = NewPerson(db, "Ole", "Berg", true);
    tfamily& family = NewFamily(db, &husband, nullptr);  // no wife, no children
    // Nobody has the number 99, yet the check whether the family can stand is still made, and a
    // husband alone fails it.
    EXPECT_TRUE(RemoveFromFamily(db, family, 99));
    EXPECT_FALSE(db.Family(1)->InUse());
    EXPECT_EQ(husband.FamilyCount(), 0);
}

TEST_F(FamilyOpsTest, MarriageYears) {
    struct Case {
        const char* marriage;
        const char* end;
        const char* husbandDied;
        const char* wifeDied;
        bool withWife;
        int expected;
    };
    // Without an end date the earlier of the two deaths counts: 1940 less 1900 gives 40. That
    // needs both deaths, so one missing date or a missing wife gives -1, as does an empty marriage
    // date or an unreadable end with no deaths. Only the years are subtracted: 01-06-1900 to
    // 31-05-1920 is a day short of twenty years but still gives 20.
    const std::vector<Case> cases = {
        {"1900", "", "1950", "1940", true, 40},
        {"1900", "", "1930", "1940", true, 30},
        {"1900", "1920", "1950", "1940", true, 20},
        {"01-06-1900", "31-05-1920", "", "", true, 20},
        {"1900", "", "1950", "", true, -1},
        {"1900", "", "1950", "", false, -1},
        {"", "1920", "", "", true, -1},
        {"1900", "not a date", "", "", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.marriage) + " / " + c.end + " / " + c.husbandDied + " / " + c.wifeDied);
        Database local;
        tperson& husband = NewPerson(local, "Ole", "Berg", true, "1870", c.husbandDied);
        tperson* wife = c.withWife ? &NewPerson(local, "Kari", "Lund", false, "1875", c.wifeDied) : nullptr;
        tfamily& family = NewFamily(local, &husband, wife);
        family.Events[kMarriage].Date.Set(c.marriage);
        family.EndDate.Set(c.end);
        EXPECT_EQ(MarriageYears(local, family), c.expected);
    }
}

TEST_F(FamilyOpsTest, RenumberFamilyShiftsSetNumbersOnly) {
    tfamily family;
    family.Ints[kFamilyID] = 3;
    family.Ints[kHusband] = 5;
    family.Ints[kChildCount] = 2;
    family.Ints[kFirstChild] = 7;
    family.Ints[kFirstChild + 1] = 8;
    family.Events[kMarriage].Place = 2;
    family.Events[kPreMarriage].Source = 4;
    family.SharedNotes[2] = 6;

    // The three offsets are for persons, families and shared records, in that order: husband 5
    // becomes 105, family 3 becomes 13 and place 2 becomes 1002. A zero means nothing is set and
    // must stay zero, or the missing wife would turn into person 100.
    RenumberFamily(family, 100, 10, 1000);

    EXPECT_EQ(family.ID(), 13);
    EXPECT_EQ(family.Husband(), 105);
    EXPECT_EQ(family.Wife(), 0);
    EXPECT_EQ(family.ChildAt(1), 107);
    EXPECT_EQ(family.ChildAt(2), 108);
    EXPECT_EQ(family.ChildAt(3), 0);
    EXPECT_EQ(family.Events[kMarriage].Place, 1002);
    EXPECT_EQ(family.Events[kMarriage].Source, 0);
    EXPECT_EQ(family.Events[kPreMarriage].Source, 1004);
    EXPECT_EQ(family.SharedNotes[0], 0);
    EXPECT_EQ(family.SharedNotes[2], 1006);

    // A family number of 0 marks the record as empty, and then none of its numbers is shifted.
    tfamily empty;
    empty.Ints[kHusband] = 5;  // a stale number in an empty slot stays as it is
    RenumberFamily(empty, 100, 10, 1000);
    EXPECT_EQ(empty.ID(), 0);
    EXPECT_EQ(empty.Husband(), 5);
}

TEST_F(FamilyOpsTest, RefAtCountsFromOne) {
    tfamily family;
    family.Refs = {11, 22};
    EXPECT_EQ(RefAt(family, 1), 11);
    EXPECT_EQ(RefAt(family, 2), 22);
    // Positions outside the list on either side give -1 instead of reading past its ends.
    EXPECT_EQ(RefAt(family, 0), -1);
    EXPECT_EQ(RefAt(family, 3), -1);
}

}  // namespace
}  // namespace kinreed
