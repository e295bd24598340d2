// The tree settings' rules: what the profile keeps, which options a kind takes, the
// output mode, the title and the parameter record of the started tree.
#include "trees/treesetup.h"

#include <gtest/gtest.h>

#include "app/langtext.h"
#include "app/profile.h"
#include "data/database.h"
#include "test_database.h"

namespace kinreed {
namespace {

// Follows the choices made for a tree to and from the profile, through WriteTreeSetup and
// ReadTreeSetup, and into the parameter record, through StartTreeParm. The fixture gives each of
// its tests a fresh database and record, and sets the language texts that the titles are built
// from. The choices start with every option ticked, so an option found at 0 in the record was
// turned off by the start. The output modes are checked by a parameterized test over pairs of kind
// and output.
class TreeSetupTest : public ::testing::Test {
protected:
    void SetUp() override { SetLanguageTexts({{64, "Ancestors of "}, {77, "Descendant fan chart of "}}); }
    // The texts are set through a free function and outlive the fixture object, so they are
    // emptied here to keep them out of the next test.
    void TearDown() override { SetLanguageTexts({}); }

    TreeSetupChoices AllTicked(int32_t kind, TreeOutput output) {
        TreeSetupChoices choices;
        choices.kind = kind;
        choices.output = output;
        choices.options.fill(1);
        return choices;
    }

    Database db;
    ttre2parm parm;
};

TEST_F(TreeSetupTest, TheProfileKeepsKindLessOneDirectionTitleAndEveryTickedOption) {
    tprofile profile;
    TreeSetupChoices choices = AllTicked(6, TreeOutput::Sheets);
    choices.options[23] = 0;
    choices.direction = 9;
    choices.titleMode = kOwnTreeTitle;
    choices.ownTitle = "My tree";
    WriteTreeSetup(choices, profile);
    EXPECT_EQ(profile.SettingWord(26), 5);
    EXPECT_EQ(profile.SettingWord(20), 9);
    EXPECT_EQ(profile.SettingWord(24), 2);
    EXPECT_EQ(profile.ProfileString(3), "My tree");
    EXPECT_EQ(profile.TreeSettings()[23], 0);
    EXPECT_EQ(profile.TreeSettings()[40], 1);
    const TreeSetupChoices read = ReadTreeSetup(profile);
    EXPECT_EQ(read.kind, 6);
    EXPECT_EQ(read.direction, 9);
    EXPECT_EQ(read.titleMode, kOwnTreeTitle);
    EXPECT_EQ(read.options, choices.options);
    profile.SetSettingWord(20, 0);
    EXPECT_EQ(ReadTreeSetup(profile).direction, 3);  // no direction yet: to the right
}

struct OutputCase {
    int32_t kind;
    TreeOutput output;
    int32_t mode;
};
class TreeOutputTest : public TreeSetupTest, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(TreeOutputTest, FanKindsForceTheirPaperModes) {
    EXPECT_EQ(OutputModeOf(GetParam().kind, GetParam().output), GetParam().mode);
}
// The first three rows show 0, 10 and 20 for screen, sheets and poster. Kinds 5 and 6 give 30 and
// 40 instead, kind 6 even when the screen is chosen.
INSTANTIATE_TEST_SUITE_P(Kinds, TreeOutputTest,
                         ::testing::Values(OutputCase{1, TreeOutput::Screen, 0}, OutputCase{2, TreeOutput::Sheets, 10},
                                           OutputCase{7, TreeOutput::Poster, 20}, OutputCase{5, TreeOutput::Poster, 30},
                                           OutputCase{6, TreeOutput::Screen, 40}));

TEST_F(TreeSetupTest, AllRelativesGrowNinetyGenerationsWhateverTheFieldSays) {
    TreeSetupChoices choices = AllTicked(4, TreeOutput::Screen);
    choices.generations = "3";
    ASSERT_TRUE(StartTreeParm(choices, nullptr, parm));
    EXPECT_EQ(parm.Generations, 90);
    choices.kind = 2;
    ASSERT_TRUE(StartTreeParm(choices, nullptr, parm));
    EXPECT_EQ(parm.Generations, 3);
    // The whole text has to be a number, so the leading 3 is not taken by itself.
    choices.generations = "3x";
    EXPECT_FALSE(StartTreeParm(choices, nullptr, parm));  // the start button does nothing
}

TEST_F(TreeSetupTest, OptionsAKindDoesNotOfferAreOffForTheTreeOnly) {
    TreeSetupChoices choices = AllTicked(2, TreeOutput::Sheets);
    ASSERT_TRUE(StartTreeParm(choices, nullptr, parm));
    EXPECT_EQ(parm.Options[23], 0);  // ancestor numbers: ancestors and the ancestor fan only
    EXPECT_EQ(parm.Options[38], 0);  // blank boxes: ancestors and hourglass only
    EXPECT_EQ(parm.Options[25], 0);  // the index follows a poster only
    EXPECT_EQ(parm.Options[22], 1);
    EXPECT_EQ(choices.options[23], 1);  // the profile's choice stays
    // The same record is used again, so the options that were 0 for kind 2 must be written back to
    // 1; a start that merely cleared options would leave them off.
    choices.kind = 1;
    choices.output = TreeOutput::Poster;
    ASSERT_TRUE(StartTreeParm(choices, nullptr, parm));
    EXPECT_EQ(parm.Options[23], 1);
    EXPECT_EQ(parm.Options[38], 1);
    EXPECT_EQ(parm.Options[25], 1);
    EXPECT_EQ(parm.OutputMode, 20);
    choices.kind = 5;
    ASSERT_TRUE(StartTreeParm(choices, nullptr, parm));
    EXPECT_EQ(parm.Options[39], 0);  // fans are not spread
    EXPECT_EQ(parm.OutputMode, 30);
}

TEST_F(TreeSetupTest, TitlesByModeAndFirstPageNumbers) {
    tperson& ole = test::NewPerson(db, "Ole", "Berg", true);
    TreeSetupChoices choices = AllTicked(5, TreeOutput::Sheets);
    choices.titleMode = kFixedTreeTitle;
    choices.ownTitle = "Own";
    EXPECT_EQ(TreeTitle(choices, &ole), "Descendant fan chart of Ole Berg");
    // The fixed title needs a person for its name; without one it is empty, not the bare text 77.
    EXPECT_EQ(TreeTitle(choices, nullptr), "");
    choices.titleMode = kOwnTreeTitle;
    EXPECT_EQ(TreeTitle(choices, &ole), "Own");
    choices.titleMode = kNoTreeTitle;
    choices.firstPage = "7";
    ASSERT_TRUE(StartTreeParm(choices, &ole, parm));
    EXPECT_EQ(parm.Title, "");
    // Option 35 is ticked in the choices, but choosing no title switches it off in the record.
    EXPECT_EQ(parm.Options[35], 0);
    // The offset is the first page less one, 7 - 1 = 6; a text that is no number gives 0.
    EXPECT_EQ(parm.PageOffset, 6);
    EXPECT_EQ(PageOffsetOf("seven"), 0);
}

}  // namespace
}  // namespace kinreed
