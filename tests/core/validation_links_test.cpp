// Link problems between families and their members: each one found, several of a
// family reported highest first, a person's parent family before its own families;
// the repairs that mend them, and the family validation window's entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/linkentries.h"
#include "check/linkproblems.h"
#include "check/repair.h"
#include "data/familyops.h"
#include "data/personops.h"
#include "person_fixture.h"
#include "test_database.h"

namespace kinreed::test {
namespace {

// Breaks the links between a family and its members by hand, then checks which problem is reported
// and what the repairs leave behind. LinkTest builds a fresh household for each test; a test
// damages one side of a link or the raw Ints, runs CheckFamilyLinks or CheckPersonLinks and
// compares the result, reduced to a Found, with the expected code and record, where 0 and 0 mean
// no problem. The repair tests call RepairFamily, RepairPerson or RepairEntry instead and look at
// both sides of the link afterwards.
struct Found {
    int code;
    int32_t record;
    bool operator==(const Found&) const = default;
};

void PrintTo(const Found& found, std::ostream* os) { *os << "{" << found.code << ", " << found.record << "}"; }

Found Of(const LinkProblem& problem) { return {problem.Code, problem.Record}; }

std::vector<int32_t> Children(const tfamily& family) {
    std::vector<int32_t> children;
    for (int k = 1; k <= family.ChildCount(); ++k) children.push_back(family.ChildAt(k));
    return children;
}

std::vector<int32_t> OwnFamilies(const tperson& person) {
    std::vector<int32_t> families;
    for (int k = 1; k <= person.FamilyCount(); ++k) families.push_back(person.FamilyAt(k));
    return families;
}

// Hans and Grete with their children Per (1902) and Eva (1905), everything linked both ways.
struct Household {
    // Members are initialised in the order of their declaration, so the persons exist before the
    // family built from them, and in an empty database they are numbered Hans 1, Grete 2, Per 3,
    // Eva 4 and the family 1. The expected values rely on these numbers.
    explicit Household(Database& db)
        : hans(&NewPerson(db, "Hans", "Berg", true, "1870")),
          grete(&NewPerson(db, "Grete", "Berg", false, "1872")),
          per(&NewPerson(db, "Per", "Berg", true, "1902")),
          eva(&NewPerson(db, "Eva", "Berg", false, "1905")),
          family(&NewFamily(db, hans, grete, {per, eva})) {}

    tperson* hans;
    tperson* grete;
    tperson* per;
    tperson* eva;
    tfamily* family;
};

class LinkTest : public PersonFixture {
protected:
    Found FamilyProblem() const { return Of(CheckFamilyLinks(db, *family)); }
    Found PersonProblem(const tperson& person) const { return Of(CheckPersonLinks(db, person)); }

    Household household{db};
    tperson* hans = household.hans;
    tperson* grete = household.grete;
    tperson* per = household.per;
    tperson* eva = household.eva;
    tfamily* family = household.family;
};

TEST_F(LinkTest, ASoundFamilyAndItsMembersHaveNoProblem) {
    EXPECT_EQ(FamilyProblem(), (Found{0, 0}));
    for (const tperson* person : {hans, grete, per, eva}) EXPECT_EQ(PersonProblem(*person), (Found{0, 0}));
    EXPECT_TRUE(LinkProblemEntries(db).empty());
}

TEST_F(LinkTest, EachFamilyProblemIsFoundWithThePersonConcerned) {
    // The lambdas capture nothing, so they convert to plain function pointers and work on the
    // household passed in. For codes 4 to 6 the expected record is the person who lacks the back
    // link; it is 0 where the problem lies in the family itself.
    const struct {
        const char* what;
        void (*damage)(Household&);
        Found expected;
    } cases[] = {
        {"no spouse", [](Household& h) { h.family->Ints[kHusband] = h.family->Ints[kWife] = 0; }, {1, 0}},
        {"one spouse, no children",
         [](Household& h) {
             // Hans alone is left, which counts as the same problem as having no spouse. The child
             // count has to fall to 0 along with the slots: zeros inside the count would be code
             // 2, which is reported ahead of 1.
             h.family->Ints[kWife] = 0;
             h.family->Ints[kFirstChild] = h.family->Ints[kFirstChild + 1] = 0;
             h.family->Ints[kChildCount] = 0;
         },
         {1, 0}},
        {"zero child", [](Household& h) { h.family->Ints[kFirstChild] = 0; }, {2, 0}},
        {"reversed",
         [](Household& h) {
             h.hans->SetInt(kPersonSex, 0);
             h.grete->SetInt(kPersonSex, 1);
         },
         {3, 0}},
        {"husband unlinked", [](Household& h) { RemoveFamily(*h.hans, h.family->ID()); }, {4, 1}},
        {"wife unlinked", [](Household& h) { RemoveFamily(*h.grete, h.family->ID()); }, {5, 2}},
        {"child unlinked", [](Household& h) { h.eva->SetInt(kPersonParentFamily, 7); }, {6, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Database local;
        Household h(local);
        c.damage(h);
        EXPECT_EQ(Of(CheckFamilyLinks(local, *h.family)), c.expected);
    }
}

// Four problems are planted, then the top two are mended one at a time, so that each call shows
// the next one down. The emptied slot is Eva's, which leaves Per as the one child to check, so
// restoring his link is enough to clear code 6. Code 2 stays hidden behind 3 to the end.
TEST_F(LinkTest, OfSeveralFamilyProblemsTheHighestCodeComesFirst) {
    family->Ints[kFirstChild + 1] = 0;  // 2
    hans->SetInt(kPersonSex, 0);
    grete->SetInt(kPersonSex, 1);        // 3
    RemoveFamily(*hans, family->ID());   // 4
    per->SetInt(kPersonParentFamily, 0);  // 6
    EXPECT_EQ(FamilyProblem(), (Found{6, 3}));
    per->SetInt(kPersonParentFamily, family->ID());
    EXPECT_EQ(FamilyProblem(), (Found{4, 1}));
    AddFamily(*hans, family->ID());
    EXPECT_EQ(FamilyProblem(), (Found{3, 0}));
}

// The family still holds the numbers 1 and 4, but the persons there are now empty, so the check
// passes over them instead of reporting missing back links with codes 4 and 6.
TEST_F(LinkTest, MembersNotInUseAreNoProblemOfTheFamily) {
    db.Persons.Put(4, std::make_unique<tperson>());  // Eva's slot emptied behind the family's back
    db.Persons.Put(1, std::make_unique<tperson>());  // and Hans's
    EXPECT_EQ(FamilyProblem(), (Found{0, 0}));
}

TEST_F(LinkTest, APersonsParentFamilyIsCheckedBeforeItsOwnFamilies) {
    tperson& ida = NewPerson(db, "Ida", "Lund", false, "1904");
    tfamily& second = NewFamily(db, per, &ida);
    tfamily& third = NewFamily(db, per, &NewPerson(db, "Lis", "Moe", false));
    second.Ints[kHusband] = 0;
    third.Ints[kHusband] = 0;
    // Eva moves up and the count drops to 1, so the family no longer lists Per while he still
    // names it as his parent family: code 10. Once AddChild has put him back, code 11 goes through
    // his own families in order, 2 before 3.
    family->Ints[kFirstChild] = eva->ID();
    family->Ints[kFirstChild + 1] = 0;
    family->Ints[kChildCount] = 1;
    EXPECT_EQ(PersonProblem(*per), (Found{10, 1}));
    AddChild(db, *family, *per);
    EXPECT_EQ(PersonProblem(*per), (Found{11, second.ID()}));
    second.Ints[kHusband] = per->ID();
    EXPECT_EQ(PersonProblem(*per), (Found{11, third.ID()}));
    EXPECT_EQ(PersonProblem(ida), (Found{0, 0}));
}

TEST_F(LinkTest, FamiliesNotInUseAreNoProblemOfThePerson) {
    per->SetInt(kPersonParentFamily, 9);  // beyond the list
    // Eva now names family 1 twice, as parent family and as own family; with an empty family in
    // that slot neither link is reported.
    AddFamily(*eva, 1);
    db.Families.Put(1, std::make_unique<tfamily>());
    EXPECT_EQ(PersonProblem(*per), (Found{0, 0}));
    EXPECT_EQ(PersonProblem(*eva), (Found{0, 0}));
}

TEST_F(LinkTest, AFamilyWithHusbandAndWifeExchangedIsSwapped) {
    tperson& ole = NewPerson(db, "Ole", "Dal", true);
    tperson& kari = NewPerson(db, "Kari", "Dal", false);
    tfamily& reversed = NewFamily(db, &kari, &ole);
    // Cleared after the records are made, so that the flag checked below comes from the repair.
    db.Modified = false;
    RepairFamily(db, reversed);
    EXPECT_EQ(reversed.Husband(), ole.ID());
    EXPECT_EQ(reversed.Wife(), kari.ID());
    EXPECT_EQ(OwnFamilies(ole), std::vector<int32_t>{reversed.ID()});
    EXPECT_EQ(OwnFamilies(kari), std::vector<int32_t>{reversed.ID()});
    EXPECT_TRUE(db.Modified);
}

TEST_F(LinkTest, EmptyChildSlotsAreClosedUp) {
    tperson& aud = NewPerson(db, "Aud", "Berg", false, "1908");
    // The slots become Per, 0, Eva, 0, Aud under a count of 5; the repair closes them up to Per,
    // Eva, Aud in the same order, and the slots beyond the new count of 3 must read 0.
    family->Ints[kFirstChild + 1] = 0;
    family->Ints[kFirstChild + 2] = eva->ID();
    family->Ints[kFirstChild + 3] = 0;
    family->Ints[kFirstChild + 4] = aud.ID();
    family->Ints[kChildCount] = 5;
    aud.SetInt(kPersonParentFamily, family->ID());
    RepairFamily(db, *family);
    EXPECT_EQ(Children(*family), (std::vector<int32_t>{per->ID(), eva->ID(), aud.ID()}));
    EXPECT_EQ(family->Ints[kFirstChild + 3], 0);
    EXPECT_EQ(family->Ints[kFirstChild + 4], 0);
}

TEST_F(LinkTest, MissingBackLinksOfTheFamilyAreAdded) {
    RemoveFamily(*hans, family->ID());
    RemoveFamily(*grete, family->ID());
    eva->SetInt(kPersonParentFamily, 0);
    // One call has to mend codes 4, 5 and 6 together, although the check names just the highest.
    RepairFamily(db, *family);
    EXPECT_EQ(OwnFamilies(*hans), std::vector<int32_t>{1});
    EXPECT_EQ(OwnFamilies(*grete), std::vector<int32_t>{1});
    EXPECT_EQ(eva->ParentFamily(), 1);
    EXPECT_EQ(FamilyProblem(), (Found{0, 0}));
}

TEST_F(LinkTest, AnEmptyFamilyIsDissolved) {
    family->Ints[kWife] = 0;
    RemoveFamily(*grete, family->ID());
    for (int k = 0; k < 2; ++k) family->Ints[kFirstChild + k] = 0;
    family->Ints[kChildCount] = 0;
    per->SetInt(kPersonParentFamily, 0);
    eva->SetInt(kPersonParentFamily, 0);
    RepairFamily(db, *family);
    EXPECT_FALSE(db.Family(1)->InUse()) << "the slot holds an empty family";
    EXPECT_TRUE(OwnFamilies(*hans).empty());
    // The slot stays in the list, so the numbers of other families do not move.
    EXPECT_EQ(db.Families.Count(), 1);
}

TEST_F(LinkTest, APersonMissingFromItsFamiliesIsPutBack) {
    tperson& karen = NewPerson(db, "Karen", "Berg", false, "1904");
    karen.SetInt(kPersonParentFamily, family->ID());  // born between Per and Eva
    tfamily& own = NewFamily(db, nullptr, &NewPerson(db, "Lis", "Moe", false), {&NewPerson(db, "Tor", "Moe", true)});
    AddFamily(*per, own.ID());
    RepairPerson(db, karen);
    // Karen goes in by birth year, 1902, 1904, 1905, and not at the end.
    EXPECT_EQ(Children(*family), (std::vector<int32_t>{per->ID(), karen.ID(), eva->ID()}));
    RepairPerson(db, *per);
    EXPECT_EQ(own.Husband(), per->ID());

    tperson& siri = NewPerson(db, "Siri", "Moe", false);
    AddFamily(siri, own.ID());
    RepairPerson(db, siri);
    // Lis is the wife up to this point; repairing Siri puts Siri in that place.
    EXPECT_EQ(own.Wife(), siri.ID()) << "a woman goes in as the wife";
}

TEST_F(LinkTest, AChildThatItsFullParentFamilyCannotTakeIsLeftAsItIs) {
    for (int k = 3; k <= tfamily::kMaxChildren; ++k) AddChild(db, *family, NewPerson(db, "Child", "Berg", true, "1910"));
    // With a place still free the repair could simply add Late, and the checks below would not
    // fit.
    ASSERT_TRUE(FamilyIsFull(*family));
    tperson& late = NewPerson(db, "Late", "Berg", true, "1915");
    late.SetInt(kPersonParentFamily, family->ID());
    RepairPerson(db, late);  // returns: asking again could never end
    EXPECT_EQ(late.ParentFamily(), family->ID());
    EXPECT_EQ(PersonProblem(late), (Found{10, 1}));
}

TEST_F(LinkTest, DanglingSharedNumbersAreDroppedAndValidOnesKept) {
    const int32_t place = db.Shared.AppendShared(kPlace, "Ribe");
    const int32_t gone = db.Shared.AppendShared(kPlace, "Gone");
    const int32_t note = db.Shared.AppendShared(kNote, "Story");
    db.Shared.DeleteShared(gone);
    hans->Events[kBirth].Place = gone;
    hans->Events[kDeath].Place = place;
    hans->Events[kBurial].Source = 99;
    hans->SharedNotes = {note, gone, 0};
    family->Events[kMarriage].Place = gone;
    // A place number in a source field is kept: the repair asks whether the record exists, not
    // whether it is of the matching kind.
    family->Events[kPreMarriage].Source = place;
    family->SharedNotes[0] = gone;  // the family's notes are not looked at
    RepairPerson(db, *hans);
    RepairFamily(db, *family);
    EXPECT_EQ(hans->Events[kBirth].Place, 0);
    EXPECT_EQ(hans->Events[kDeath].Place, place);
    EXPECT_EQ(hans->Events[kBurial].Source, 0);
    EXPECT_EQ(hans->SharedNotes, (std::array<int32_t, 3>{note, 0, 0}));
    EXPECT_EQ(family->Events[kMarriage].Place, 0);
    EXPECT_EQ(family->Events[kPreMarriage].Source, place);
    EXPECT_EQ(family->SharedNotes[0], gone);
}

TEST_F(LinkTest, TheWindowListsFamiliesThenPersonsAndRepairsTheChosenEntry) {
    // With a wife alone, family 2 counts as empty, and Per's claim to it makes him a problem too.
    // Family 1 lacks two back links but gives one entry, for the higher code.
    tfamily& lonely = NewFamily(db, nullptr, &NewPerson(db, "Lone", "Vik", false));
    RemoveFamily(*grete, family->ID());
    eva->SetInt(kPersonParentFamily, 0);
    AddFamily(*per, lonely.ID());
    const auto texts = [&] {
        std::vector<std::string> listed;
        for (const LinkEntry& entry : LinkProblemEntries(db)) listed.push_back(entry.Text);
        return listed;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"F-1-Child has no link to family", "F-2-Empty family",
                                                 "P-3-Family has no link to me as male or female"}));

    RepairEntry(db, LinkProblemEntries(db).front());
    EXPECT_EQ(eva->ParentFamily(), 1);
    EXPECT_EQ(OwnFamilies(*grete), std::vector<int32_t>{1}) << "every problem of the family is mended";
    EXPECT_EQ(texts(), (std::vector<std::string>{"F-2-Empty family", "P-3-Family has no link to me as male or female"}));

    RepairEntry(db, LinkProblemEntries(db).back());
    EXPECT_EQ(lonely.Husband(), per->ID());
    EXPECT_TRUE(texts().empty()) << "with Per as husband the family is no longer empty";
}

}  // namespace
}  // namespace kinreed::test
