// What the settings window stores: field symbols, the toolbar's slots, and names swapped.
#include <gtest/gtest.h>

#include "app/settingsrules.h"
#include "data/database.h"
#include "data/nameswap.h"
#include "test_database.h"

namespace kinreed {
namespace {

// The typed text is cut to five characters first, then trimmed, then given one closing blank, and
// the result still holds at most five. So "  b.  x" becomes "  b. ", then "b.", then "b. ", while
// "abcdefg" leaves no room for the blank.
TEST(SettingsRules, TypedSymbolKeepsFiveCharactersTrimmedWithOneBlank) {
    const std::pair<const char*, const char*> cases[] = {
        {" * ", "* "}, {"*", "* "}, {"", " "}, {"     ", " "}, {"abcdefg", "abcde"},
        {"ab cd", "ab cd"}, {"  b.  x", "b. "}, {"\x86", "\x86 "}, {"1234", "1234 "},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(StoredFieldSymbol(typed), stored) << typed;
}

TEST(SettingsRules, ToolbarSplitKeepsSlotOrderAndDropsUnknownAndRepeatedTags) {
    tprofile profile;
    for (int slot = 0; slot < kToolbarSlots; ++slot) profile.SetButtonSlot(slot, 0);
    profile.SetButtonSlot(0, 470);
    profile.SetButtonSlot(3, 12345);
    profile.SetButtonSlot(5, 460);
    profile.SetButtonSlot(6, 470);
    profile.SetButtonSlot(40, -1);
    // Entries not filled below stay 0, like the empty slots of the profile, so 0 must not come
    // back as a button in either list.
    std::array<int32_t, kToolbarSlots> existing{};
    int i = 0;
    for (int32_t tag : {460, 461, 470, 476}) existing[static_cast<size_t>(i++)] = tag;
    const ToolbarChoice choice = SplitToolbarButtons(profile, existing);
    // Read in slot order: 470 from slot 0, then 460 from slot 5. The tags 12345 and -1 do not
    // exist here, and the second 470 is a repeat.
    EXPECT_EQ(choice.used, (std::vector<int32_t>{470, 460}));
    EXPECT_EQ(choice.available, (std::vector<int32_t>{461, 476}));

    // The list is written from slot 0 on and the remaining slots are set to 0, so old tags such as
    // 460 in slot 5 do not survive.
    StoreToolbarButtons(profile, {476, 461});
    EXPECT_EQ(profile.ButtonSlot(0), 476);
    EXPECT_EQ(profile.ButtonSlot(1), 461);
    for (int slot = 2; slot < kToolbarSlots; ++slot) EXPECT_EQ(profile.ButtonSlot(slot), 0) << slot;
    StoreToolbarButtons(profile, {});
    EXPECT_TRUE(SplitToolbarButtons(profile, existing).used.empty());
}

TEST(SettingsRules, SwappingNamesTouchesPersonsInUseAndResortsTheIndex) {
    Database db;
    test::NewPerson(db, "Anna", "Berg", false);
    test::NewPerson(db, "Zoe", "Adams", false);
    db.Persons.Append(std::make_unique<tperson>());  // an empty slot stays empty
    db.Index.RebuildIndex(db, 0);
    // The answer counts persons changed, not slots: three slots, one of them empty, give 2.
    EXPECT_EQ(SwapFirstAndLastNames(db), 2);
    EXPECT_EQ(db.Person(1)->FirstName(), "Berg");
    EXPECT_EQ(db.Person(1)->LastName(), "Anna");
    EXPECT_EQ(db.Person(2)->LastName(), "Zoe");
    EXPECT_TRUE(db.Person(3)->FirstName().empty());
    EXPECT_TRUE(db.Modified);
    EXPECT_EQ(db.Index.Count(), 2);
}

}  // namespace
}  // namespace kinreed
