/*
 * Checks that CopyTreeOptions carries a profile's tree settings into the parameters byte for byte.
 */
#include "trees/treeparm.h"

#include <gtest/gtest.h>

#include "app/profile.h"

namespace kinreed {
namespace {

TEST(TreeParmTest, OptionsAreTheProfilesFortyOneTreeSettingBytes) {
    tprofile profile;
    uint8_t* settings = profile.TreeSettings();
    for (int i = 0; i < ttre2parm::kOptionCount; ++i) settings[i] = static_cast<uint8_t>(i % 3 == 0);
    settings[ttre2parm::kOptionCount] = 1;  // the report settings that follow stay out
    ttre2parm parm;
    // No setting byte holds 7, so an option the copy missed would fail the comparison.
    parm.Options.fill(7);
    CopyTreeOptions(parm, profile);
    for (int i = 0; i < ttre2parm::kOptionCount; ++i) EXPECT_EQ(parm.Option(i), i % 3 == 0) << "byte " << i;
}

}  // namespace
}  // namespace kinreed
