/*
 * Checks a profile object that keeps its settings in one block of bytes: values go in through its
 * accessors and are read back at fixed offsets, or the other way round. The offsets matter because
 * the same block, byte for byte, is what the streams read and write. The later tests work with
 * files in the program directory, which is a setting of the whole process. It therefore has to be
 * set before a profile is loaded, reset or saved there, and is set again when the test is done.
 */
#include "app/profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "app/binaryio.h"
#include "app/programdir.h"
#include "temp_folder.h"

namespace kinreed {
namespace {

// The expected numbers below rest on these metrics. The factor is minus the printer's pixels per
// point, -720 / 72 = -10, so a font of 12 points gets the height -120.
ScreenMetrics Screen() {
    ScreenMetrics s;
    s.width = 1600;
    s.height = 900;
    s.printerPixelsPerInch = 720;
    s.printerHeightFactor = -10.0;
    return s;
}

// Tree boxes show their texts: names, data and marriages differ from the box fill.
void ExpectReadableBoxStyles(tprofile& p) {
    for (int style : {1, 2}) {
        const uint8_t* entries = p.TreeArray(style);
        // Joins two bytes with the low one first; the shift binds tighter than the bar. Entry 11,
        // the box fill, is thus made of bytes 22 and 23.
        auto entry = [entries](int k) { return entries[2 * k] | entries[2 * k + 1] << 8; };
        for (int text = 1; text <= 4; ++text) EXPECT_NE(entry(text), entry(11)) << "style " << style << " entry " << text;
    }
}

TEST(Profile, DefaultBoxStylesShowTheirTexts) {
    tprofile p(Screen());
    ExpectReadableBoxStyles(p);
    EXPECT_EQ(GetUInt16(p.TreeArray(2) + 2 * 11), 19);  // white paper boxes
}

TEST(Profile, DefaultsSitAtTheirOffsets) {
    tprofile p(Screen());
    const auto& b = p.Bytes();
    EXPECT_EQ(GetInt32(&b[0]), 1);    // filter record 1
    EXPECT_EQ(GetInt32(&b[57]), 1);   // filter record 2
    EXPECT_EQ(GetInt32(&b[797]), 60);
    EXPECT_EQ(GetInt32(&b[805]), 548);
    EXPECT_EQ(GetInt32(&b[809]), 340);
    // Slot 20 leaves 20 pixels free on every side of the screen: 1600 - 20 = 1580 and 900 - 20 =
    // 880.
    EXPECT_EQ(p.WindowSlot(20), (WindowRect{20, 20, 1580, 880}));
    EXPECT_EQ(b[1137], 2);
    EXPECT_EQ(p.ProfileString(1), "k6");
    EXPECT_EQ(p.FieldSymbol(30), "  ");
    EXPECT_EQ(b[2333 + 1], 1);
    EXPECT_EQ(b[2333 + 2], 1);
    EXPECT_EQ(b[2333 + 6], 1);
    EXPECT_EQ(b[2620 + 7], 1);
    EXPECT_TRUE(p.ShowRecordNumbers());
    EXPECT_EQ(GetInt16(&b[2661]), 1);          // word 1
    EXPECT_EQ(GetInt16(&b[2659 + 16]), 50);    // word 8
    EXPECT_EQ(GetInt16(&b[2659 + 30]), 50);    // word 15
    EXPECT_EQ(p.DateFormat(), 0);
    EXPECT_EQ(GetInt32(&b[3041]), -100);       // 10 pt at 720 pixels per inch
    EXPECT_EQ(GetInt32(&b[3041 + 16]), 400);
    EXPECT_EQ(GetZeroString(&b[3041 + 28], 32), "Arial");
    EXPECT_EQ(GetInt32(&b[3041 + 120]), 0);    // printer font 3 stays zero
    for (int k = 0; k <= 40; ++k) EXPECT_EQ(p.ButtonSlot(k), 0);
}

TEST(Profile, AccessorsAddressTheRightBytes) {
    tprofile p(Screen());
    p.SetSettingWord(5, 3);
    p.SetSettingWord(50, -2);
    p.SetSettingNumber(1, 0x01020304);
    p.SetSettingNumber(50, 7);
    p.SetOptionFlag(40, true);
    p.SetButtonSlot(40, 477);
    p.SetProfileString(10, "ten");
    p.SetFieldSymbol(14, "#");
    p.SetAutoOpenName("/data/family.ge6");
    const auto& b = p.Bytes();
    // Word n sits at 2659 + 2n, so word 5 is at 2669 and word 50 at 2759. The numbers follow at
    // once: number 1 at 2761 and number 50 at 2761 + 49 * 4 = 2957.
    EXPECT_EQ(GetInt16(&b[2669]), 3);
    EXPECT_EQ(GetInt16(&b[2759]), -2);
    EXPECT_EQ(GetInt32(&b[2761]), 0x01020304);
    EXPECT_EQ(GetInt32(&b[2957]), 7);
    EXPECT_EQ(b[2660], 1);
    EXPECT_EQ(GetInt32(&b[2616]), 477);
    // Strings count from 1 and take 101 bytes, a length byte and up to 100 characters, so string
    // 10 starts at 1137 + 909 = 2046.
    EXPECT_EQ(GetShortString(&b[1137 + 9 * 101], 100), "ten");
    // Symbols count from 0 and take 6 bytes each, which puts symbol 14 at 14 * 6 = 84. Symbol 30
    // then ends just before 2333, where the tree settings begin.
    EXPECT_EQ(GetShortString(&b[2147 + 84], 5), "#");
    EXPECT_EQ(GetShortString(&b[200], 80), "/data/family.ge6");
    EXPECT_EQ(p.GedcomWord(-3), p.SettingWord(5));
    EXPECT_EQ(p.TreeArray(1), p.TreeSettings() + (2961 - 2333));
    EXPECT_EQ(p.MarginRecord(3), p.FilterRecord(1) + 3465 + 34);
}

TEST(Profile, LongTextsAreCut) {
    tprofile p;
    p.SetProfileString(2, std::string(150, 'x'));
    EXPECT_EQ(p.ProfileString(2).size(), 100u);
    p.SetRecentDatabase(4, std::string(200, 'y'));
    EXPECT_EQ(p.RecentDatabase(4), std::string(128, 'y'));
    // The fourth recent entry ends where the unused window slot 0 would be; slot 1 is untouched.
    EXPECT_EQ(p.WindowSlot(1), (WindowRect{60, 60, 548, 340}));
}

TEST(Profile, ImportCodes) {
    tprofile p;
    p.SetSettingWord(2, 4);
    p.SetSettingWord(4, 4);
    p.SetSettingWord(9, 6);
    p.SetSettingWord(10, 6);
    EXPECT_EQ(p.FindImportCode(4), 1);
    EXPECT_EQ(p.FindImportCode(9), 0);
    EXPECT_EQ(p.FindImportCode2(6), 2);
    // Code 4 is stored in words 2 and 4, yet this search answers 0, its result for a code not
    // found: the two searches look at different words.
    EXPECT_EQ(p.FindImportCode2(4), 0);
}

TEST(Profile, MaximizedWindowKeepsItsNormalRectangle) {
    tprofile p;
    p.SaveWindowBounds(3, {10, 20, 300, 400}, false, false);
    // A maximized window only sets the flag. Its full-screen bounds are not stored, or the window
    // would have no normal size to return to.
    p.SaveWindowBounds(3, {0, 0, 1600, 900}, true, false);
    EXPECT_TRUE(p.WindowMaximized(3));
    EXPECT_EQ(p.WindowSlot(3), (WindowRect{10, 20, 300, 400}));
    // With the last argument true the rectangle is ignored as well, but the maximized flag is
    // still cleared.
    p.SaveWindowBounds(3, {0, 0, 10, 10}, false, true);
    EXPECT_FALSE(p.WindowMaximized(3));
    EXPECT_EQ(p.WindowSlot(3), (WindowRect{10, 20, 300, 400}));
}

TEST(Profile, FontSetsDescriptorAndPrinterFont) {
    tprofile p(Screen());
    FontDesc font{0x0000FF, -13, 12, "Times New Roman", 1, kFontBold | kFontItalic};
    p.SetFont(2, font);
    EXPECT_EQ(p.Font(2), font);
    const uint8_t* lf = p.PrinterFont(2);
    EXPECT_EQ(GetInt32(lf), -120);
    // The record is laid out like a Windows LOGFONT. Bold does not reach it, so the weight stays
    // 400, while italic sets byte 20 and the underline byte 21 stays 0.
    EXPECT_EQ(GetInt32(lf + 16), 400);
    EXPECT_EQ(lf[20], 1);
    EXPECT_EQ(lf[21], 0);
    EXPECT_EQ(GetZeroString(lf + 28, 32), "Times New Roman");
}

TEST(Profile, ForeignFileRoundTripsByteExact) {
    std::mt19937 random(42);
    std::string foreign(tprofile::kSize, '\0');
    // Random bytes also fill the places no accessor knows, so nothing may be tidied up on the way
    // through. The fixed seed gives the same bytes in every run.
    for (char& c : foreign) c = static_cast<char>(random());
    tprofile p;
    std::istringstream in(foreign);
    ASSERT_TRUE(p.ReadProfile(in));
    std::ostringstream out;
    ASSERT_TRUE(p.WriteProfile(out));
    EXPECT_EQ(out.str(), foreign);
}

TEST(Profile, ShortFileKeepsDefaultsForTheRest) {
    tprofile defaults;
    std::string bytes(reinterpret_cast<const char*>(defaults.Bytes().data()), tprofile::kSize);
    bytes[2669] = 2;  // date format word, inside the part read
    std::istringstream in(bytes.substr(0, 2700));
    tprofile p;
    p.SetSettingWord(8, 77);  // must fall back to the default, not keep this
    p.ReadProfile(in);
    EXPECT_EQ(p.DateFormat(), 2);
    EXPECT_EQ(p.TreeZoom(), 50);
    EXPECT_EQ(p.WindowSlot(1), defaults.WindowSlot(1));
}

TEST(ProfileFile, MissingFileGivesDefaultsAndResetKeepsLanguage) {
    test::TempFolder folder;
    SetProgramDir(folder.Dir());
    tprofile p;
    p.SetSettingWord(5, 9);
    // With no file in the folder, loading must still overwrite the object, so the 9 set before
    // becomes the default 0.
    LoadProfileFile(p);
    EXPECT_EQ(p.DateFormat(), 0);
    EXPECT_EQ(p.ProfileString(1), "k6");

    tprofile shipped;
    shipped.SetSettingWord(5, 1);
    shipped.SetProfileString(1, "k6englis.lan");
    std::ostringstream out;
    shipped.WriteProfile(out);
    folder.Write("prof632.org", out.str());

    p.SetProfileString(1, "k6deutsch.lan");
    p.SetSettingWord(5, 8);
    // The reset takes everything from prof632.org except string 1, the language file: the date
    // format goes from 8 to the shipped 1.
    ResetProfileToShipped(p);
    EXPECT_EQ(p.DateFormat(), 1);
    EXPECT_EQ(p.ProfileString(1), "k6deutsch.lan");

    ASSERT_TRUE(SaveProfileFile(p));
    tprofile reread;
    LoadProfileFile(reread);
    EXPECT_EQ(reread.Bytes(), p.Bytes());
    SetProgramDir("");
}

TEST(ProfileFile, ShippedProfileHasAFullToolbar) {
    SetProgramDir(KINREED_PROGRAM_DIR);
    tprofile p;
    std::ifstream in(std::string(KINREED_PROGRAM_DIR) + "/KNRDPROF.632", std::ios::binary);
    ASSERT_TRUE(p.ReadProfile(in));
    std::set<int> tags;
    // Slots that hold 0 are empty, and the set counts a tag once even if two slots hold it.
    for (int k = 0; k <= 40; ++k)
        if (p.ButtonSlot(k) > 0) tags.insert(p.ButtonSlot(k));
    EXPECT_EQ(tags.size(), 25u);
    EXPECT_EQ(p.DateFormat(), 1);
    EXPECT_EQ(p.FieldSymbol(0), "* ");
    ExpectReadableBoxStyles(p);
    EXPECT_TRUE(p.OptionFlag(1));
    // A first search finds names, and a first validation checks something.
    EXPECT_TRUE(p.OptionFlag(23));
    EXPECT_TRUE(p.OptionFlag(11));
    std::ifstream org(std::string(KINREED_PROGRAM_DIR) + "/prof632.org", std::ios::binary);
    tprofile reset;
    ASSERT_TRUE(reset.ReadProfile(org));
    // The reset copy must equal the profile in use, so a reset right after installing changes
    // nothing.
    EXPECT_EQ(reset.Bytes(), p.Bytes());
    SetProgramDir("");
}

}  // namespace
}  // namespace kinreed
