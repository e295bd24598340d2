// What the tree window takes from elsewhere: the direction picker's arms, the status
// line and the trees other windows open without the tree settings.
#include <gtest/gtest.h>

#include "app/langtext.h"
#include "app/profile.h"
#include "data/database.h"
#include "test_database.h"
#include "trees/directionpicker.h"
#include "trees/treeparm.h"
#include "trees/treepresets.h"
#include "trees/treestatusline.h"

namespace kinreed {
namespace {

// Tests three small helpers that supply the tree window with values. DirectionAt turns a click on
// the picker into 12, 3, 6 or 9 and hands back the current direction when the point is on no arm.
// TreeStatusLine looks up a person's parents in the database and joins their names with the
// language texts. The two presets fill a parameter record for trees opened from other windows and
// take the direction from the profile.
struct ArmCase {
    int x, y;
    int32_t direction;
};

class DirectionPickerTest : public ::testing::TestWithParam<ArmCase> {};

TEST_P(DirectionPickerTest, EachArmChoosesItsDirectionAndElsewhereKeepsIt) {
    EXPECT_EQ(DirectionAt(GetParam().x, GetParam().y, 9), GetParam().direction);
}

// The bounds are whole pixels and belong to the arms: the upper arm takes x 14 to 32 and y 0 to
// 13, and the right one begins at y 14, so the two share no pixel.
INSTANTIATE_TEST_SUITE_P(Points, DirectionPickerTest,
                         ::testing::Values(ArmCase{14, 0, 12}, ArmCase{32, 13, 12}, ArmCase{33, 5, 9},  // right edge out
                                           ArmCase{32, 14, 3}, ArmCase{45, 32, 3}, ArmCase{46, 20, 9},
                                           ArmCase{14, 33, 6}, ArmCase{32, 45, 6}, ArmCase{20, 46, 9},
                                           ArmCase{0, 14, 9}, ArmCase{13, 32, 9}, ArmCase{20, 20, 9},  // the middle
                                           ArmCase{2, 2, 9}));

// Current directions other than 9 show that the value handed in comes back, not a fixed one.
TEST(DirectionPicker, AClickOffTheArmsKeepsAnyDirection) {
    EXPECT_EQ(DirectionAt(2, 2, 12), 12);
    EXPECT_EQ(DirectionAt(24, 24, 3), 3);
}

class TreeStatusLineTest : public ::testing::Test {
protected:
    TreeStatusLineTest() { SetLanguageTexts({{171, "Father:"}, {172, "Mother:"}}); }
    ~TreeStatusLineTest() override { SetLanguageTexts({}); }
    Database db;
};

TEST_F(TreeStatusLineTest, NamesThePersonAndTheParentsThatExist) {
    tperson& father = test::NewPerson(db, "Hans", "Berg", true);
    tperson& mother = test::NewPerson(db, "Ida", "Lund", false);
    tperson& child = test::NewPerson(db, "Ole", "Berg", true);
    tperson& orphan = test::NewPerson(db, "Eva", "Holm", false);
    tperson& halfOrphan = test::NewPerson(db, "Per", "Berg", true);
    test::NewFamily(db, &father, &mother, {&child});
    test::NewFamily(db, nullptr, &mother, {&halfOrphan});
    EXPECT_EQ(TreeStatusLine(db, child), "Ole Berg   Father:  Hans Berg   Mother:  Ida Lund");
    // The three spaces after the name stay when no parent follows; a missing father, as in the
    // next line, takes his label with him.
    EXPECT_EQ(TreeStatusLine(db, orphan), "Eva Holm   ");
    EXPECT_EQ(TreeStatusLine(db, halfOrphan), "Per Berg   Mother:  Ida Lund");
}

TEST(TreePresets, OtherWindowsShowEverythingButNumbersAndBlankBoxes) {
    tprofile profile;
    profile.SetSettingWord(20, 0);
    ttre2parm parm;
    // These values are set first to show what the preset overwrites: mode 20 becomes 0 and the
    // page references go off, but the title stays.
    parm.Title = "Kept";
    parm.PageReferences = true;
    parm.OutputMode = 20;
    PresetEditorTree(parm, profile);
    EXPECT_EQ(parm.Kind, 3);
    EXPECT_EQ(parm.Generations, 99);
    EXPECT_EQ(parm.Direction, 3);  // 0 in the profile means 3
    EXPECT_EQ(parm.OutputMode, 0);
    EXPECT_FALSE(parm.PageReferences);
    EXPECT_EQ(parm.Title, "Kept");
    for (int byte = 0; byte < ttre2parm::kOptionCount; ++byte)
        EXPECT_EQ(parm.Option(byte), byte != 23 && byte != 38) << "byte " << byte;

    profile.SetSettingWord(20, 12);
    // The record still holds option 35 set by the first preset, so this one has to turn it off
    // itself.
    PresetCommonAncestorTree(parm, profile);
    EXPECT_EQ(parm.Kind, 22);
    EXPECT_EQ(parm.Direction, 12);
    for (int byte = 0; byte < ttre2parm::kOptionCount; ++byte)
        EXPECT_EQ(parm.Option(byte), byte != 23 && byte != 35 && byte != 38) << "byte " << byte;
}

}  // namespace
}  // namespace kinreed
