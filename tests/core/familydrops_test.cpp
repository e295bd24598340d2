// The family editor's drops on a small database: the records afterwards, links on both
// sides, the questions asked, the messages shown and the drops refused.
#include "entry/familydrops.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/langtext.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/personops.h"
#include "person_fixture.h"
#include "recording_ui.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Grandparents Anton and Berta with son Hans; Hans and Maria with Lise (1905) and Jonas
// (1910); Ole, Kari, Per (1908) and Eva belong to no family.
class FamilyDropsTest : public test::PersonFixture {
protected:
    // Gives each message a short text of its own, so that the tests can write out what they expect
    // to see, and builds the two families by direct calls, without any drop.
    void SetUp() override {
        PersonFixture::SetUp();
        SetLanguageTexts({{18, "has parents"},
                          {19, "wrong sex"},
                          {31, "already related"},
                          {48, "Information"},
                          {kTextFamilyFull, "family full"}});
        // The tests keep these pointers while they add more persons, so they rely on records
        // staying in place when the list grows. The database owns the records.
        anton = &NewPerson(db, "Anton", "Berg", true, "1850");
        berta = &NewPerson(db, "Berta", "Berg", false, "1852");
        hans = &NewPerson(db, "Hans", "Berg", true, "1880");
        maria = &NewPerson(db, "Maria", "Dal", false, "1882");
        lise = &NewPerson(db, "Lise", "Berg", false, "1905");
        jonas = &NewPerson(db, "Jonas", "Berg", true, "1910");
        ole = &NewPerson(db, "Ole", "Lund", true);
        kari = &NewPerson(db, "Kari", "Holm", false);
        per = &NewPerson(db, "Per", "Vik", true, "1908");
        eva = &NewPerson(db, "Eva", "Vik", false);
        grandparents = NewFamily(db, anton, berta, {hans}).ID();
        parents = NewFamily(db, hans, maria, {lise, jonas}).ID();
        // Cleared last, so that a true afterwards comes from what the test itself does and not
        // from building the records.
        db.Modified = false;
    }

    // Runs the drop with the test's focus, which the drop may change. The callback stands in for
    // the dialog that asks for one of a parent's families: it notes who was asked about and
    // answers with familyChoice.
    DropOutcome Drop(int source, int target, const tperson& dragged) {
        return DropPerson(db, focus, {source, target, dragged.ID()}, [this](const tperson& parent) {
            chooserAsked.push_back(parent.ID());
            return familyChoice;
        });
    }
    DropOutcome DropFromGrid(int target, const tperson& dragged) { return Drop(kGridSlot, target, dragged); }

    // Gives the children in stored order, counted from 1, since the tests check the order by birth
    // too. A family number without a record gives an empty list.
    std::vector<int32_t> Children(int32_t family) const {
        std::vector<int32_t> children;
        const tfamily* f = db.Family(family);
        for (int k = 1; f && k <= f->ChildCount(); ++k) children.push_back(f->ChildAt(k));
        return children;
    }
    // Keeps the order in which the person lists the families; a new family is expected at the end.
    static std::vector<int32_t> OwnFamilies(const tperson& person) {
        std::vector<int32_t> families;
        for (int k = 1; k <= person.FamilyCount(); ++k) families.push_back(person.FamilyAt(k));
        return families;
    }
    // Adds the child directly and not by a drop, so that filling a family brings up no question or
    // message.
    int32_t NewChildOf(int32_t family, const std::string& birth) {
        tperson& child = NewPerson(db, "Child", "Berg", true, birth);
        EXPECT_TRUE(AddChild(db, *db.Family(family), child));
        return child.ID();
    }

    // Every family in use lists persons that list it back, has both spouses or a spouse
    // and a child; every person's families list it.
    void ExpectLinksAgree() const {
        for (int32_t n = 1; n <= db.Families.Count(); ++n) {
            const tfamily& family = *db.Family(n);
            // A dissolved family keeps its place in the list until its number is used again, so it
            // is passed over here.
            if (!family.InUse()) continue;
            SCOPED_TRACE("family " + std::to_string(n));
            const bool both = family.Husband() != 0 && family.Wife() != 0;
            const bool one = family.Husband() != 0 || family.Wife() != 0;
            // A lone spouse without a child is no family. This is why unlinking the last child of
            // a lone parent has to free the record.
            EXPECT_TRUE(both || (one && family.ChildCount() > 0));
            for (int32_t spouse : {family.Husband(), family.Wife()}) {
                // 0 marks an empty place, not a person.
                if (spouse == 0) continue;
                EXPECT_TRUE(HasOwnFamily(spouse, n));
            }
            for (int k = 1; k <= family.ChildCount(); ++k) EXPECT_EQ(db.Person(family.ChildAt(k))->ParentFamily(), n);
        }
        // The second pass goes from the persons to the families. It finds a person who still lists
        // a family that has let go of them, which the first pass cannot see.
        for (int32_t n = 1; n <= db.Persons.Count(); ++n) {
            const tperson& person = *db.Person(n);
            SCOPED_TRACE("person " + std::to_string(n));
            for (int32_t family : OwnFamilies(person)) {
                ASSERT_NE(db.Family(family), nullptr);
                // IsMember is asked with 1 for a spouse and with 2 for a child.
                EXPECT_TRUE(IsMember(*db.Family(family), 1, n));
            }
            if (person.ParentFamily() != 0) {
                // Stops the check here when the number leads nowhere, because the next line
                // dereferences the family.
                ASSERT_NE(db.Family(person.ParentFamily()), nullptr);
                EXPECT_TRUE(IsMember(*db.Family(person.ParentFamily()), 2, n));
            }
        }
    }
    bool HasOwnFamily(int32_t person, int32_t family) const {
        for (int32_t own : OwnFamilies(*db.Person(person)))
            if (own == family) return true;
        return false;
    }

    // Answers questions with answer and familyToJoin, and collects the questions, messages and
    // beeps for the tests to compare.
    test::RecordingUI ui;
    // Holds the current person, whether the adoptive parents are in view, and the selected
    // marriage, in this order in the braces below.
    FamilyFocus focus;
    std::vector<int32_t> chooserAsked;
    // The answer to the family choice: 1 takes the parent's first family, 0 asks for a new one and
    // -1 cancels.
    int familyChoice = 0;
    tperson *anton, *berta, *hans, *maria, *lise, *jonas, *ole, *kari, *per, *eva;
    int32_t grandparents = 0, parents = 0;
};

// ---- which drops a slot takes ----

struct AcceptCase {
    // Becomes part of the test's name, so it must be unique and may hold no spaces or punctuation.
    const char* name;
    // Per is the current person if true; otherwise there is none and the focus holds 0.
    bool withCurrent;
    int source;
    int target;
    // Drags Per himself if true, otherwise Ole, who is never the current person here.
    bool draggedIsCurrent;
    bool accepted;
};

// The fixture already is a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class DropAcceptance : public FamilyDropsTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(DropAcceptance, FollowsTheSlotRules) {
    const AcceptCase& c = GetParam();
    focus.current = c.withCurrent ? per->ID() : 0;
    const tperson& dragged = c.draggedIsCurrent ? *per : *ole;
    EXPECT_EQ(DropAccepted(db, focus, {c.source, c.target, dragged.ID()}), c.accepted);
    // An accepted drop is not carried out here, since its effect depends on the slot and has tests
    // of its own.
    if (c.accepted) return;
    // DropPerson has to apply the same rules itself: a caller that has not asked DropAccepted
    // first must still find focus and records unchanged.
    EXPECT_EQ(Drop(c.source, c.target, dragged), DropOutcome::Ignored);
    EXPECT_EQ(focus.current, c.withCurrent ? per->ID() : 0);
    EXPECT_FALSE(db.Modified);
    EXPECT_EQ(db.FamiliesInUse(), 2);
}

// The rows test slots, not relationships: Ole is accepted from the father slot and from the spouse
// slot although he is neither to Per. Without a current person the person slot takes a drop, while
// the father and child slots do not. Slot 7 stands for a number that is no slot.
INSTANTIATE_TEST_SUITE_P(
    Slots, DropAcceptance,
    ::testing::Values(AcceptCase{"NoCurrentPersonSlot", false, kGridSlot, kPersonSlot, false, true},
                      AcceptCase{"NoCurrentFather", false, kGridSlot, kFatherSlot, false, false},
                      AcceptCase{"NoCurrentChild", false, kGridSlot, kChildSlot, false, false},
                      AcceptCase{"GridOntoGrid", true, kGridSlot, kGridSlot, false, false},
                      AcceptCase{"GridOntoChild", true, kGridSlot, kChildSlot, false, true},
                      AcceptCase{"CurrentPersonItself", true, kGridSlot, kFatherSlot, true, false},
                      AcceptCase{"FromPersonSlotToGrid", true, kPersonSlot, kGridSlot, true, false},
                      AcceptCase{"FatherOntoMother", true, kFatherSlot, kMotherSlot, false, false},
                      AcceptCase{"ChildOntoSpouse", true, kChildSlot, kSpouseSlot, false, false},
                      AcceptCase{"FatherOntoPerson", true, kFatherSlot, kPersonSlot, false, true},
                      AcceptCase{"SpouseOntoGrid", true, kSpouseSlot, kGridSlot, false, true},
                      AcceptCase{"OntoSourceSlot", true, kChildSlot, kChildSlot, false, false},
                      AcceptCase{"UnknownSlot", true, kGridSlot, 7, false, false}),
    [](const ::testing::TestParamInfo<AcceptCase>& info) { return std::string(info.param.name); });

TEST_F(FamilyDropsTest, PersonSlotMakesThePersonCurrentAndEndsTheAdoptiveView) {
    // Starts in the adoptive view, so that the check below shows the drop switching it off.
    focus = {per->ID(), true, 0};
    EXPECT_EQ(Drop(kFatherSlot, kPersonSlot, *ole), DropOutcome::Done);
    EXPECT_EQ(focus.current, ole->ID());
    EXPECT_FALSE(focus.adoptiveView);
    // Moving the focus changes no record, so there is nothing to save.
    EXPECT_FALSE(db.Modified);
}

// ---- the relationship guard ----

TEST_F(FamilyDropsTest, RelatedMeansPartnerChildParentOrSibling) {
    // Gives Hans a second marriage, so that Kari is found only if all his families are searched
    // and not just the first.
    tfamily& second = NewFamily(db, hans, kari);
    (void)second;
    EXPECT_TRUE(AreRelated(db, *hans, *maria));   // partner
    EXPECT_TRUE(AreRelated(db, *hans, *kari));    // partner of a second family
    EXPECT_TRUE(AreRelated(db, *hans, *lise));    // child
    EXPECT_TRUE(AreRelated(db, *lise, *hans));    // father
    EXPECT_TRUE(AreRelated(db, *lise, *maria));   // mother
    EXPECT_TRUE(AreRelated(db, *lise, *jonas));   // sibling
    EXPECT_FALSE(AreRelated(db, *lise, *anton));  // a grandparent is not asked about
    // Maria and Kari are linked only through Hans. The guard looks at direct links and does not
    // follow them further.
    EXPECT_FALSE(AreRelated(db, *maria, *kari));  // the partner's other partner neither
    EXPECT_FALSE(AreRelated(db, *ole, *per));
}

TEST_F(FamilyDropsTest, GuardAsksAndNoCancelsTheDrop) {
    focus.current = lise->ID();
    // Lise and Jonas are siblings, so the guard has a reason to ask. After No, neither a link nor
    // an empty family may be left behind.
    ui.answer = Answer::No;
    EXPECT_EQ(DropFromGrid(kSpouseSlot, *jonas), DropOutcome::Refused);
    EXPECT_EQ(ui.questions, std::vector<std::string>{"already related"});
    EXPECT_EQ(lise->FamilyCount(), 0);
    EXPECT_EQ(db.FamiliesInUse(), 2);
    EXPECT_FALSE(db.Modified);

    // The guard only asks: after Yes even siblings are joined, and the refused try before has left
    // nothing that stands in the way.
    ui.answer = Answer::Yes;
    EXPECT_EQ(DropFromGrid(kSpouseSlot, *jonas), DropOutcome::Done);
    EXPECT_EQ(lise->FamilyCount(), 1);
    ExpectLinksAgree();
}

// ---- father and mother ----

class ParentRole : public FamilyDropsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ParentRole, ParentOfAPersonWithoutParentsMakesANewFamily) {
    const bool father = GetParam();
    focus.current = per->ID();
    tperson& parent = father ? *ole : *kari;
    EXPECT_EQ(DropFromGrid(father ? kFatherSlot : kMotherSlot, parent), DropOutcome::Done);
    const tfamily* family = db.Family(per->ParentFamily());
    ASSERT_NE(family, nullptr);
    // SetUp has used the family numbers 1 and 2, so the new family gets 3.
    EXPECT_EQ(family->ID(), 3);
    EXPECT_EQ(father ? family->Husband() : family->Wife(), parent.ID());
    // The other parent's place stays empty; one parent and a child are enough for a family.
    EXPECT_EQ(father ? family->Wife() : family->Husband(), 0);
    EXPECT_EQ(Children(family->ID()), std::vector<int32_t>{per->ID()});
    EXPECT_EQ(OwnFamilies(parent), std::vector<int32_t>{family->ID()});
    // The parent has no family yet, so there is nothing to choose from and the callback must not
    // be called.
    EXPECT_TRUE(chooserAsked.empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(db.Modified);
    ExpectLinksAgree();
}

INSTANTIATE_TEST_SUITE_P(FatherAndMother, ParentRole, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Father" : "Mother");
                         });

TEST_F(FamilyDropsTest, ParentFillsTheEmptyPlaceOfTheParentsFamily) {
    const int32_t family = NewFamily(db, nullptr, kari, {per}).ID();
    focus.current = per->ID();
    EXPECT_EQ(DropFromGrid(kFatherSlot, *ole), DropOutcome::Done);
    EXPECT_EQ(db.Family(family)->Husband(), ole->ID());
    // Per stays in the family he had; the father joins it and no second one is made.
    EXPECT_EQ(per->ParentFamily(), family);
    EXPECT_TRUE(ui.questions.empty());
    ExpectLinksAgree();
}

TEST_F(FamilyDropsTest, ParentRelatedToTheOtherParentIsAskedAbout) {
    const int32_t family = NewFamily(db, nullptr, kari, {per}).ID();
    // Ole is not related to Per, the current person. The question must therefore come from
    // comparing him with Kari, who holds the other parent's place.
    NewFamily(db, ole, kari);  // Ole is already Kari's husband in another family
    focus.current = per->ID();
    ui.answer = Answer::No;
    EXPECT_EQ(DropFromGrid(kFatherSlot, *ole), DropOutcome::Refused);
    EXPECT_EQ(ui.questions, std::vector<std::string>{"already related"});
    EXPECT_EQ(db.Family(family)->Husband(), 0);

    ui.answer = Answer::Yes;
    EXPECT_EQ(DropFromGrid(kFatherSlot, *ole), DropOutcome::Done);
    // familyChoice is still 0, which would mean a new family, yet Ole lands in the one Per already
    // has: the child's existing family decides.
    EXPECT_EQ(db.Family(family)->Husband(), ole->ID());
    ExpectLinksAgree();
}

TEST_F(FamilyDropsTest, TakenParentPlaceChangesNothing) {
    focus.current = lise->ID();
    // Hans holds the father's place. The drop counts as ignored, not refused, and does not replace
    // him.
    EXPECT_EQ(DropFromGrid(kFatherSlot, *ole), DropOutcome::Ignored);
    EXPECT_EQ(db.Family(parents)->Husband(), hans->ID());
    EXPECT_EQ(ole->FamilyCount(), 0);
    EXPECT_EQ(db.FamiliesInUse(), 2);
    EXPECT_FALSE(db.Modified);
}

TEST_F(FamilyDropsTest, WrongSexIsToldWithABeepAndTheLinkIsMade) {
    focus.current = per->ID();
    // Unlike the guard, the wrong sex brings up a message without a choice, and the link is made
    // all the same.
    EXPECT_EQ(DropFromGrid(kFatherSlot, *kari), DropOutcome::Done);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: wrong sex"});
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(db.Family(per->ParentFamily())->Husband(), kari->ID());

    focus.current = eva->ID();
    EXPECT_EQ(DropFromGrid(kMotherSlot, *ole), DropOutcome::Done);
    // The recorder keeps adding up, so the second message makes two.
    EXPECT_EQ(ui.messages.size(), size_t{2});
    EXPECT_EQ(db.Family(eva->ParentFamily())->Wife(), ole->ID());
    ExpectLinksAgree();
}

TEST_F(FamilyDropsTest, ParentWithFamiliesIsAskedWhichOneAndTheChildGoesInByBirth) {
    focus.current = per->ID();
    familyChoice = 1;
    EXPECT_EQ(DropFromGrid(kFatherSlot, *hans), DropOutcome::Done);
    EXPECT_EQ(chooserAsked, std::vector<int32_t>{hans->ID()});
    EXPECT_EQ(per->ParentFamily(), parents);
    // Per, born in 1908, goes between Lise of 1905 and Jonas of 1910 and not to the end.
    EXPECT_EQ(Children(parents), (std::vector<int32_t>{lise->ID(), per->ID(), jonas->ID()}));
    EXPECT_EQ(db.FamiliesInUse(), 2);
    ExpectLinksAgree();
}

TEST_F(FamilyDropsTest, ParentChoosingANewFamilyGetsASecondOne) {
    focus.current = per->ID();
    // 0 asks for a new family although Maria has one.
    familyChoice = 0;
    EXPECT_EQ(DropFromGrid(kMotherSlot, *maria), DropOutcome::Done);
    const tfamily* family = db.Family(per->ParentFamily());
    ASSERT_NE(family, nullptr);
    EXPECT_NE(family->ID(), parents);
    EXPECT_EQ(family->Wife(), maria->ID());
    // Hans does not come along as father: the new family holds Maria alone with Per.
    EXPECT_EQ(family->Husband(), 0);
    EXPECT_EQ(OwnFamilies(*maria), (std::vector<int32_t>{parents, family->ID()}));
    EXPECT_EQ(Children(parents).size(), size_t{2});
    ExpectLinksAgree();
}

TEST_F(FamilyDropsTest, CancellingTheFamilyChoiceChangesNothing) {
    focus.current = per->ID();
    familyChoice = -1;
    // A cancelled choice gives Refused, and it has to come before any record is touched.
    EXPECT_EQ(DropFromGrid(kFatherSlot, *hans), DropOutcome::Refused);
    EXPECT_EQ(per->ParentFamily(), 0);
    EXPECT_EQ(db.FamiliesInUse(), 2);
    EXPECT_FALSE(db.Modified);
}

TEST_F(FamilyDropsTest, ChosenFamilysOtherSpouseIsGuarded) {
    NewFamily(db, ole, maria);  // the chosen family's wife is the current person's wife
    focus.current = ole->ID();
    familyChoice = 1;
    ui.answer = Answer::No;
    // Hans himself is not related to Ole. The question arises because joining his family would
    // make Maria, Ole's wife, his mother as well.
    EXPECT_EQ(DropFromGrid(kFatherSlot, *hans), DropOutcome::Refused);
    EXPECT_EQ(ui.questions, std::vector<std::string>{"already related"});
    EXPECT_EQ(ole->ParentFamily(), 0);
    EXPECT_EQ(Children(parents).size(), size_t{2});
}

TEST_F(FamilyDropsTest, ChosenFamilyWithAllChildSlotsTakenIsRefused) {
    while (!FamilyIsFull(*db.Family(parents))) NewChildOf(parents, "1920");
    const std::vector<int32_t> before = Children(parents);
    // Filling the family changes records, so the flag is cleared again before the drop under test.
    db.Modified = false;
    focus.current = per->ID();
    familyChoice = 1;
    // Only the family chosen in the dialog shows that there is no room, so the refusal comes after
    // the choice and must still leave Per without parents.
    EXPECT_EQ(DropFromGrid(kFatherSlot, *hans), DropOutcome::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: family full"});
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(Children(parents), before);
    EXPECT_EQ(per->ParentFamily(), 0);
    EXPECT_FALSE(db.Modified);
}

// ---- adoptive parents ----

TEST_F(FamilyDropsTest, AdoptiveParentsAreSetReplacedAndUnlinkedWithTheirCounts) {
    // AdoptedChildren is a count worked out from the adoptive links of all persons. This sets a
    // correct start before the drops keep it up to date.
    RecountAdoptedChildren(db);
    // Takes the counts as the drops have left them, works them out afresh and compares the two.
    // The recount stays in the database, so an error in one step does not carry on into the next.
    auto countsAgree = [this] {
        std::vector<int32_t> kept;
        for (const auto& person : db.Persons) kept.push_back(person->AdoptedChildren);
        RecountAdoptedChildren(db);
        std::vector<int32_t> recounted;
        for (const auto& person : db.Persons) recounted.push_back(person->AdoptedChildren);
        EXPECT_EQ(kept, recounted);
    };
    // With the adoptive view on, the same father and mother slots set the adoptive parents and
    // make no family.
    focus = {per->ID(), true, 0};

    EXPECT_EQ(DropFromGrid(kFatherSlot, *ole), DropOutcome::Done);
    EXPECT_EQ(per->AdoptiveFather(), ole->ID());
    EXPECT_EQ(ole->AdoptedChildren, 1);
    EXPECT_EQ(per->ParentFamily(), 0);
    countsAgree();

    // Replacing takes the child off the old father's count as well as adding it to the new one's:
    // Ole goes from 1 to 0 and Hans from 0 to 1.
    EXPECT_EQ(DropFromGrid(kFatherSlot, *hans), DropOutcome::Done);
    EXPECT_EQ(per->AdoptiveFather(), hans->ID());
    EXPECT_EQ(ole->AdoptedChildren, 0);
    EXPECT_EQ(hans->AdoptedChildren, 1);
    countsAgree();

    EXPECT_EQ(DropFromGrid(kMotherSlot, *kari), DropOutcome::Done);
    EXPECT_EQ(per->AdoptiveMother(), kari->ID());
    EXPECT_EQ(kari->AdoptedChildren, 1);

    EXPECT_EQ(Drop(kFatherSlot, kGridSlot, *hans), DropOutcome::Done);
    EXPECT_EQ(per->AdoptiveFather(), 0);
    // Unlinking clears only the parent who was dragged; the adoptive mother keeps her place.
    EXPECT_EQ(per->AdoptiveMother(), kari->ID());
    EXPECT_EQ(hans->AdoptedChildren, 0);
    EXPECT_EQ(Children(parents).size(), size_t{2});  // the own family of the adoptive father is untouched
    countsAgree();
    EXPECT_EQ(db.FamiliesInUse(), 2);
}

// ---- spouse ----

TEST_F(FamilyDropsTest, SpouseMakesACoupleWithTheManAsHusband) {
    // The woman is current and the man is dragged, so the places must follow the sex and not the
    // direction of the drop.
    focus.current = kari->ID();
    EXPECT_EQ(DropFromGrid(kSpouseSlot, *ole), DropOutcome::Done);
    ASSERT_EQ(kari->FamilyCount(), 1);
    const tfamily& family = *db.Family(kari->FamilyAt(1));
    EXPECT_EQ(family.Husband(), ole->ID());
    EXPECT_EQ(family.Wife(), kari->ID());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(db.Modified);
    ExpectLinksAgree();
}

TEST_F(FamilyDropsTest, SpouseOfTheSameSexIsToldAndStillMarried) {
    focus.current = ole->ID();
    EXPECT_EQ(DropFromGrid(kSpouseSlot, *per), DropOutcome::Done);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: wrong sex"});
    EXPECT_EQ(ui.beeps, 1);
    ASSERT_EQ(ole->FamilyCount(), 1);
    // With two men the sex cannot decide: the current person becomes the husband and the dragged
    // one takes the wife's place.
    EXPECT_EQ(db.Family(ole->FamilyAt(1))->Wife(), per->ID());
}

TEST_F(FamilyDropsTest, SpouseIsOfferedTheDraggedPersonsOpenFamilyFirst) {
    const int32_t olesFamily = NewFamily(db, ole, nullptr, {per}).ID();
    const int32_t karisFamily = NewFamily(db, nullptr, kari, {eva}).ID();
    focus.current = kari->ID();
    // The recorder says yes to this family only, so the offer of Ole's family before it is
    // declined.
    ui.familyToJoin = karisFamily;
    EXPECT_EQ(DropFromGrid(kSpouseSlot, *ole), DropOutcome::Done);
    // Each pair is the family offered and the person who would join it: first Ole's family to
    // Kari, then Kari's to Ole.
    EXPECT_EQ(ui.joinQuestions,
              (std::vector<std::pair<int, int>>{{olesFamily, kari->ID()}, {karisFamily, ole->ID()}}));
    EXPECT_EQ(db.Family(karisFamily)->Husband(), ole->ID());
    EXPECT_EQ(db.Family(olesFamily)->Wife(), 0);
    // Two families from SetUp and the two made above. Joining one of them must not add a fifth.
    EXPECT_EQ(db.FamiliesInUse(), 4);
    ExpectLinksAgree();
}

// ---- child ----

TEST_F(FamilyDropsTest, ChildWithParentsIsRefusedWithText18) {
    focus.current = ole->ID();
    // A person has one family of parents, so Lise must be unlinked first. Ole gets no empty family
    // from the refused try.
    EXPECT_EQ(DropFromGrid(kChildSlot, *lise), DropOutcome::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: has parents"});
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(lise->ParentFamily(), parents);
    EXPECT_EQ(ole->FamilyCount(), 0);
    EXPECT_FALSE(db.Modified);
}

TEST_F(FamilyDropsTest, ChildrenOfAPersonWithoutFamilyGoIntoOneNewFamilyOrderedByBirth) {
    focus.current = kari->ID();
    const int32_t born1890 = NewPerson(db, "A", "Holm", true, "1890").ID();
    const int32_t undated = NewPerson(db, "B", "Holm", false).ID();
    const int32_t born1885 = NewPerson(db, "C", "Holm", true, "1885").ID();
    // The first drop makes the family and the next two join it without a question, since it is the
    // only one Kari has.
    for (int32_t child : {born1890, undated, born1885})
        EXPECT_EQ(DropFromGrid(kChildSlot, *db.Person(child)), DropOutcome::Done);
    ASSERT_EQ(kari->FamilyCount(), 1);
    const int32_t family = kari->FamilyAt(1);
    EXPECT_EQ(db.Family(family)->Wife(), kari->ID());
    EXPECT_EQ(db.Family(family)->Husband(), 0);
    // Dropped as 1890, undated and 1885, they end up by year with the undated child last.
    EXPECT_EQ(Children(family), (std::vector<int32_t>{born1885, born1890, undated}));
    EXPECT_TRUE(ui.joinQuestions.empty());
    ExpectLinksAgree();
}

TEST_F(FamilyDropsTest, ChildOfAPersonWithSeveralFamiliesGoesWhereTheUserSays) {
    const int32_t second = NewFamily(db, hans, kari).ID();
    focus.current = hans->ID();
    ui.familyToJoin = second;
    EXPECT_EQ(DropFromGrid(kChildSlot, *per), DropOutcome::Done);
    // The families are offered one by one in Hans's order, each with the child, until one is
    // taken.
    EXPECT_EQ(ui.joinQuestions, (std::vector<std::pair<int, int>>{{parents, per->ID()}, {second, per->ID()}}));
    EXPECT_EQ(Children(second), std::vector<int32_t>{per->ID()});

    // 0 matches no family, so both offers are declined and a new family is made with Hans as the
    // only parent.
    ui.familyToJoin = 0;
    ui.joinQuestions.clear();
    EXPECT_EQ(DropFromGrid(kChildSlot, *eva), DropOutcome::Done);
    EXPECT_EQ(ui.joinQuestions.size(), size_t{2});
    const tfamily* added = db.Family(eva->ParentFamily());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Husband(), hans->ID());
    EXPECT_EQ(added->Wife(), 0);
    EXPECT_EQ(OwnFamilies(*hans), (std::vector<int32_t>{parents, second, added->ID()}));
    ExpectLinksAgree();
}

TEST_F(FamilyDropsTest, The36thChildIsRefusedWithAMessageAndTheFamilyStaysAsItWas) {
    while (!FamilyIsFull(*db.Family(parents))) NewChildOf(parents, "1920");
    const std::vector<int32_t> before = Children(parents);
    db.Modified = false;
    focus.current = hans->ID();
    // Per has no parents and is not related to Hans, so the full family is the only thing that can
    // stop this drop.
    EXPECT_EQ(DropFromGrid(kChildSlot, *per), DropOutcome::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: family full"});
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(Children(parents), before);
    EXPECT_EQ(db.Family(parents)->ChildCount(), tfamily::kMaxChildren);
    EXPECT_EQ(per->ParentFamily(), 0);
    // The child is not moved on to a new family of Hans's when the first has no room.
    EXPECT_EQ(db.FamiliesInUse(), 2);
    EXPECT_FALSE(db.Modified);
}

// ---- unlinking by a drop on the grid ----

TEST_F(FamilyDropsTest, ParentDroppedOnTheGridLetsGoOfTheChild) {
    focus.current = lise->ID();
    // Dragging the father off takes Lise out of the family, not Hans. He stays with Maria and
    // Jonas, as the checks below show.
    EXPECT_EQ(Drop(kFatherSlot, kGridSlot, *hans), DropOutcome::Done);
    EXPECT_EQ(lise->ParentFamily(), 0);
    EXPECT_EQ(Children(parents), std::vector<int32_t>{jonas->ID()});
    EXPECT_EQ(db.Family(parents)->Wife(), maria->ID());
    EXPECT_TRUE(db.Modified);
    ExpectLinksAgree();
}

TEST_F(FamilyDropsTest, UnlinkingTheOnlyChildOfALoneParentDissolvesTheFamily) {
    const int32_t family = NewFamily(db, ole, nullptr, {per}).ID();
    focus.current = per->ID();
    EXPECT_EQ(Drop(kFatherSlot, kGridSlot, *ole), DropOutcome::Done);
    // Without Per the family would hold Ole alone, which is not enough to keep it, so the record
    // is freed and his link to it goes too.
    EXPECT_FALSE(db.Family(family)->InUse());
    EXPECT_EQ(ole->FamilyCount(), 0);
    EXPECT_EQ(per->ParentFamily(), 0);
    // The number is free for the next family.
    focus.current = eva->ID();
    EXPECT_EQ(DropFromGrid(kMotherSlot, *kari), DropOutcome::Done);
    EXPECT_EQ(eva->ParentFamily(), family);
    ExpectLinksAgree();
}

TEST_F(FamilyDropsTest, SpouseDroppedOnTheGridLeavesTheSelectedMarriage) {
    const int32_t childless = NewFamily(db, hans, kari).ID();
    // Hans now has two marriages, and the last value of the focus says which one the drop is to
    // end.
    focus = {hans->ID(), false, childless};
    EXPECT_EQ(Drop(kSpouseSlot, kGridSlot, *kari), DropOutcome::Done);
    // Once Kari leaves, Hans is alone in it without a child, so the family is dissolved for him as
    // well.
    EXPECT_FALSE(db.Family(childless)->InUse());
    EXPECT_EQ(kari->FamilyCount(), 0);
    EXPECT_EQ(OwnFamilies(*hans), std::vector<int32_t>{parents});

    // A marriage with children stays, with the children.
    focus.marriage = parents;
    EXPECT_EQ(Drop(kSpouseSlot, kGridSlot, *maria), DropOutcome::Done);
    EXPECT_TRUE(db.Family(parents)->InUse());
    // Hans and the two children are left, which is enough for the family to stay, with the wife's
    // place empty.
    EXPECT_EQ(db.Family(parents)->Wife(), 0);
    EXPECT_EQ(maria->FamilyCount(), 0);
    EXPECT_EQ(Children(parents).size(), size_t{2});
    ExpectLinksAgree();
}

TEST_F(FamilyDropsTest, ChildDroppedOnTheGridLeavesTheCurrentPersonsFamilies) {
    // Only the current person is set, with no marriage selected: the family is found through
    // Maria's own families.
    focus.current = maria->ID();
    EXPECT_EQ(Drop(kChildSlot, kGridSlot, *lise), DropOutcome::Done);
    EXPECT_EQ(lise->ParentFamily(), 0);
    // Jonas is not touched: the drop lets go of the dragged child alone.
    EXPECT_EQ(Children(parents), std::vector<int32_t>{jonas->ID()});
    ExpectLinksAgree();
}

}  // namespace
}  // namespace kinreed
