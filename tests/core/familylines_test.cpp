// The family editor's lines around a person: parents, spouse and child lines with their
// colours and prefixes, the parent labels and the caption.
#include "entry/familylines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/database.h"
#include "person_fixture.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Texts and Colours reduce the lines to one property, so a single comparison covers the number of
// lines, their order and their content.
class FamilyLinesTest : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        Profile().SetOptionFlag(7, false);  // names without record numbers
    }
    static std::vector<std::string> Texts(const std::vector<FamilyLine>& lines) {
        std::vector<std::string> texts;
        for (const FamilyLine& line : lines) texts.push_back(line.text);
        return texts;
    }
    static std::vector<int> Colours(const std::vector<FamilyLine>& lines) {
        std::vector<int> colours;
        for (const FamilyLine& line : lines) colours.push_back(line.colour);
        return colours;
    }
};

TEST_F(FamilyLinesTest, OneMarriageShowsPlainNamesAndTheParents) {
    tperson& father = NewPerson(db, "Anton", "Berg", true);
    tperson& mother = NewPerson(db, "Berta", "Berg", false);
    tperson& hans = NewPerson(db, "Hans", "Berg", true);
    tperson& maria = NewPerson(db, "Maria", "Dal", false);
    tperson& lise = NewPerson(db, "Lise", "Berg", false);
    NewFamily(db, &father, &mother, {&hans});
    const int32_t marriage = NewFamily(db, &hans, &maria, {&lise}).ID();

    // The last argument chooses the parents: false gives the natural ones, true the adoptive ones.
    const FamilyLines lines = BuildFamilyLines(db, hans.ID(), false);

    EXPECT_EQ(lines.father, father.ID());
    EXPECT_EQ(lines.mother, mother.ID());
    ASSERT_EQ(lines.spouses.size(), size_t{1});
    EXPECT_EQ(lines.spouses[0].person, maria.ID());
    EXPECT_EQ(lines.spouses[0].family, marriage);
    EXPECT_EQ(Texts(lines.spouses), std::vector<std::string>{"Maria Dal"});
    EXPECT_EQ(Texts(lines.children), std::vector<std::string>{"Lise Berg"});
    // The colour is 1 even though a single marriage gets no "1-" prefix in its text.
    EXPECT_EQ(Colours(lines.children), std::vector<int>{1});
    // Building the lines also has an effect on the persons: spouses and children carry the
    // marriage's colour as their mark afterwards.
    EXPECT_EQ(lise.Mark(), 1);
    EXPECT_EQ(maria.Mark(), 1);
}

TEST_F(FamilyLinesTest, SeveralMarriagesNumberTheirLinesInTheirColours) {
    tperson& hans = NewPerson(db, "Hans", "Berg", true);
    tperson& maria = NewPerson(db, "Maria", "Dal", false);
    tperson& kari = NewPerson(db, "Kari", "Holm", false);
    tperson& ole = NewPerson(db, "Ole", "Lund", true);
    tperson& lise = NewPerson(db, "Lise", "Berg", false);
    tperson& jonas = NewPerson(db, "Jonas", "Berg", true);
    tperson& per = NewPerson(db, "Per", "Berg", true);
    tperson& adopted = NewPerson(db, "Eva", "Vik", false);
    NewFamily(db, &hans, &maria, {&lise, &jonas});
    NewFamily(db, &ole, &kari);               // Kari has a second partner
    NewFamily(db, &hans, &kari);
    NewFamily(db, &hans, nullptr, {&per});    // a marriage without partner
    // The adoption is recorded only on the child, who belongs to no family here. Her line
    // therefore comes last, in brackets, with colour 0 and family 0.
    adopted.SetInt(kPersonAdoptiveFather, hans.ID());

    const FamilyLines lines = BuildFamilyLines(db, hans.ID(), false);

    // The numbers count Hans's own marriages, not family records: Kari's marriage to him is the
    // third record but his second marriage. Her other marriage, to Ole, gives her the "* ", and
    // the marriage without a partner keeps its place as "?" with person 0.
    EXPECT_EQ(Texts(lines.spouses), (std::vector<std::string>{"1-Maria Dal", "2-* Kari Holm", "3-?"}));
    EXPECT_EQ(lines.spouses[2].person, 0);
    EXPECT_EQ(Texts(lines.children), (std::vector<std::string>{"1-Lise Berg", "1-Jonas Berg", "3-Per Berg", "(Eva Vik)"}));
    EXPECT_EQ(Colours(lines.children), (std::vector<int>{1, 1, 3, 0}));
    EXPECT_EQ(lines.children[3].family, 0);
    EXPECT_EQ(per.Mark(), 3);
    EXPECT_EQ(kari.Mark(), 2);
}

TEST_F(FamilyLinesTest, TheSixthMarriageTakesColourZeroAndShowsItsChildrenInBrackets) {
    tperson& hans = NewPerson(db, "Hans", "Berg", true);
    // Five marriages use up colours 1 to 5, so the next one has no colour of its own.
    for (int i = 0; i < 5; ++i) NewFamily(db, &hans, &NewPerson(db, "Wife" + std::to_string(i), "X", false));
    tperson& child = NewPerson(db, "Lise", "Berg", false);
    NewFamily(db, &hans, &NewPerson(db, "Last", "Y", false), {&child});

    const FamilyLines lines = BuildFamilyLines(db, hans.ID(), false);

    EXPECT_EQ(Colours(lines.spouses), (std::vector<int>{1, 2, 3, 4, 5, 0}));
    // The prefix is the colour, not the position, which is why the sixth line starts with 0. Its
    // child is put in brackets just as an adopted child is, since both have colour 0.
    EXPECT_EQ(lines.spouses[5].text, "0-Last Y");
    EXPECT_EQ(Texts(lines.children), std::vector<std::string>{"(Lise Berg)"});
}

TEST_F(FamilyLinesTest, AdoptiveViewShowsTheAdoptiveParents) {
    tperson& father = NewPerson(db, "Anton", "Berg", true);
    tperson& adoptiveMother = NewPerson(db, "Kari", "Holm", false);
    tperson& child = NewPerson(db, "Lise", "Berg", false);
    NewFamily(db, &father, nullptr, {&child});
    child.SetInt(kPersonAdoptiveMother, adoptiveMother.ID());

    const FamilyLines adoptive = BuildFamilyLines(db, child.ID(), true);
    // A missing adoptive father is not replaced by the natural one; each view shows its own kind
    // of parent and leaves the other place at 0.
    EXPECT_EQ(adoptive.father, 0);
    EXPECT_EQ(adoptive.mother, adoptiveMother.ID());
    const FamilyLines natural = BuildFamilyLines(db, child.ID(), false);
    EXPECT_EQ(natural.father, father.ID());
    EXPECT_EQ(natural.mother, 0);
    // Person 0 stands for nobody and gives empty lines instead of failing.
    EXPECT_TRUE(BuildFamilyLines(db, 0, false).spouses.empty());
}

TEST_F(FamilyLinesTest, ParentLabelsSayWhetherAnAdoptiveParentIsThere) {
    tperson& child = NewPerson(db, "Lise", "Berg", false);
    // The second argument picks the father's label (true) or the mother's (false), and the third
    // tells whether the adoptive view is showing. The results are text numbers.
    EXPECT_EQ(ParentLabelText(&child, true, false), 123);
    EXPECT_EQ(ParentLabelText(&child, false, false), 125);
    child.SetInt(kPersonAdoptiveFather, 9);
    EXPECT_EQ(ParentLabelText(&child, true, false), 122);
    // The two sides are judged separately: an adoptive father changes the father's label from 123
    // to 122 but leaves the mother's at 125.
    EXPECT_EQ(ParentLabelText(&child, false, false), 125);
    child.SetInt(kPersonAdoptiveMother, 9);
    EXPECT_EQ(ParentLabelText(&child, false, false), 124);
    EXPECT_EQ(ParentLabelText(&child, true, true), 120);
    EXPECT_EQ(ParentLabelText(&child, false, true), 121);
    // Without a person the labels are those of someone with no adoptive parents, even when the
    // adoptive view is asked for.
    EXPECT_EQ(ParentLabelText(nullptr, true, true), 123);
    EXPECT_EQ(ParentLabelText(nullptr, false, false), 125);
}

TEST_F(FamilyLinesTest, SlotsShowTheNameWithTheNumberWhenTheSettingsSaySo) {
    tperson& hans = NewPerson(db, "Hans", "Berg", true);
    EXPECT_EQ(SlotText(db, hans.ID()), "Hans Berg");
    Profile().SetOptionFlag(7, true);
    EXPECT_EQ(SlotText(db, hans.ID()), "Hans Berg (1)");
    EXPECT_EQ(SlotText(db, 0), "");
    // A number with no person behind it gives an empty text, the same as the empty slot 0.
    EXPECT_EQ(SlotText(db, 5), "");
}

TEST_F(FamilyLinesTest, CaptionNamesTheCoupleOrThePerson) {
    tperson& hans = NewPerson(db, "Hans", "Berg", true);
    tperson& maria = NewPerson(db, "Maria", "Dal", false);
    const int32_t marriage = NewFamily(db, &hans, &maria).ID();
    // The husband comes first although the caption is asked for from Maria's side.
    EXPECT_EQ(MarriageCaption(db, maria, marriage), "Hans Berg / Maria Dal");
    // Family 0 means no marriage is chosen, so the caption falls back to the person's own name.
    EXPECT_EQ(MarriageCaption(db, maria, 0), "Maria Dal");
}

}  // namespace
}  // namespace kinreed
