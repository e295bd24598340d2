/*
 * Checks that a caption is the title, three spaces and the box count with language text 69 in
 * parentheses, even when the title is empty.
 */
#include "trees/treecaption.h"

#include <gtest/gtest.h>

#include "app/langtext.h"

namespace kinreed {
namespace {

class TreeCaptionTest : public ::testing::Test {
protected:
    // The texts are shared, so they are emptied for later tests.
    void TearDown() override { SetLanguageTexts({}); }
};

TEST_F(TreeCaptionTest, TitleThenTheBoxCountInParentheses) {
    SetLanguageTexts({{69, " persons"}});
    EXPECT_EQ(TreeCaption("Ancestors of Anna", 15), "Ancestors of Anna   (15 persons)");
    EXPECT_EQ(TreeCaption("", 0), "   (0 persons)");
}

}  // namespace
}  // namespace kinreed
