// The pieces the web site's pages are made of: texts as HTML, the fragments with their
// placeholders, the values every page shares, and the choices kept in the settings.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/profile.h"
#include "app/today.h"
#include "exchange/htmlfragments.h"
#include "exchange/htmlpictures.h"
#include "exchange/htmlsettings.h"
#include "exchange/htmlsitevalues.h"
#include "exchange/htmltext.h"

namespace kinreed {
namespace {

// Each case passes one text through HtmlText, which leaves ASCII letters, digits and spaces alone
// and turns the markup characters and the bytes from 0x80 up into entities.
TEST(HtmlTextTest, MarkupAndNonAsciiCharactersBecomeEntities) {
    // The number in an entity is the Unicode code point, not the byte. For 0xF8 the two agree,
    // 248, but the byte 0x80 has to become 8364, the euro's code point, as &#128; would name a
    // control character.
    const std::pair<std::string, std::string> cases[] = {
        {"Plain text 1900", "Plain text 1900"},
        {"Smith & <Sons>", "Smith &amp; &lt;Sons&gt;"},
        {"say \"hi\" it's", "say &quot;hi&quot; it&#39;s"},
        {"J\xF8rgen M\xFCller", "J&#248;rgen M&#252;ller"},  // ø and ü
        {"\x80 5 \x86", "&#8364; 5 &#8224;"},                  // the euro and the dagger of Windows-1252
        {"&amp;", "&amp;amp;"},                               // an entity in the data is data
    };
    for (const auto& [text, html] : cases) EXPECT_EQ(HtmlText(text), html) << text;
}

TEST(HtmlTextTest, LineEndsBecomeLineBreaks) {
    EXPECT_EQ(HtmlLines("one\r\ntwo\rthree\nfour <5>"), "one<BR>two<BR>three<BR>four &lt;5&gt;");
    // A CR directly followed by LF counts as one line end, so these four bytes give two breaks and
    // not four.
    EXPECT_EQ(HtmlLines("\r\n\r\n"), "<BR><BR>");
    // HtmlNote takes both forms of a note. Here the RTF is reduced to plain text first: \par
    // becomes a line end and the bold codes drop out. The line breaks and entities come after
    // that, otherwise the "&" would stay bare. The plain note below gets the same treatment
    // without the first step.
    EXPECT_EQ(HtmlNote("{\\rtf1\\ansi First \\b bold\\b0\\par Second & last}"), "First bold<BR>Second &amp; last");
    EXPECT_EQ(HtmlNote("plain\r\nnote"), "plain<BR>note");
}

TEST(HtmlFragmentsTest, PlaceholdersAreFilledWhereverTheyStandAndOnlyOnce) {
    // The values given to the constructor serve each later Append, while those given to Append
    // hold for that one call.
    const HtmlFragments fragments("maker.example", {{"c4", "112233"}, {"c5", "445566"}, {"wm", "W"}, {"ho", "H"},
                                                    {"58", "15-06-2024"}});
    std::string page;
    // Values go in as they are, both ways: "{bb}" is not replaced by the value of bb, and "x &amp;
    // y" is not escaped a second time. A caller must therefore pass values that are already HTML.
    fragments.Append(page, 39, {{"aa", "{bb}"}, {"bb", "x &amp; y"}});
    EXPECT_EQ(page,
              R"(<TABLE border width=100% BGCOLOR="#112233"><TR><TD><FONT SIZE=1><B>{bb}</B><BR>x &amp; y</FONT>)"
              R"(</TD></TR></TABLE>)")
        << "a value is not searched for placeholders";
    page.clear();
    // Neither the shared list nor this call has a value for 18, so its braces stay visible in the
    // page.
    fragments.Append(page, 34, {{"17", "1900"}});
    EXPECT_EQ(page, "1900 - {18}") << "a placeholder without a value stays";
    page.clear();
    fragments.Append(page, 42);
    EXPECT_EQ(page, R"(<table width=100%><tr><td align=left><FONT SIZE=2><A HREF="http://maker.example" )"
                    R"(target="_blank">Kinreed v.6.0</A></font></td><td align=center><FONT SIZE=2>W -------- H</font>)"
                    R"(</td><td align=right><FONT SIZE=2>15-06-2024</font></td></tr></table>)");
    page.clear();
    // c5 is also in the shared list as 445566. The value given with the call is taken first, so a
    // page can override a shared value.
    fragments.Append(page, 40, {{"c5", "per use wins"}});
    EXPECT_NE(page.find("#per use wins"), std::string::npos);
}

TEST(HtmlSiteValuesTest, ColoursLinksAndTheBackgroundOfEveryPage) {
    // The bytes change places on the way to HTML: in 0x0080FF blue is 00, green 80 and red FF,
    // which written red first gives ff8000.
    EXPECT_EQ(HtmlColourDigits(0x0080FF), "ff8000");  // stored blue, green, red
    EXPECT_EQ(HtmlColourDigits(0x01020304), "040302") << "the high byte is no colour";

    // The text for today is shared by the whole program, so it is kept here and put back in the
    // last line. The checks between are all EXPECT, which carry on after a failure, so that line
    // is still reached.
    const std::string savedToday = TodayText();
    SetTodayText("1 Jan 2000");
    HtmlExportSettings settings;
    settings.colours[kBackgroundColour] = 0x00FF00;
    settings.webmaster = "me@example.org";
    // The quotes show that settings typed by the user are escaped before they enter an attribute.
    // Left bare, they would end the HREF early.
    settings.homePage = "example.org/\"x\"";
    settings.fontName = "Times & Co";
    const HtmlFragments fragments(settings.makerSite, HtmlSiteValues(settings));
    std::string page;
    // Both fragments go into one string. Fragment 42 is the one with a table, so what stands
    // before "<table" is the output of fragment 5.
    for (int n : {5, 42}) fragments.Append(page, n);
    EXPECT_EQ(page.substr(0, page.find("<table")),
              R"(<BODY BGCOLOR="#00ff00" link="#0000ff" vlink="#800080" alink="#ff0000" text="#000000">)"
              R"(<basefont face="Times &amp; Co" size=3>)");
    EXPECT_NE(page.find(R"(<A HREF="mailto:me@example.org">Webmaster</A> -------- )"
                        R"(<A HREF="http://example.org/&quot;x&quot;" "target=_blank">Homepage</A>)"),
              std::string::npos);
    EXPECT_NE(page.find(">1 Jan 2000</font>"), std::string::npos);

    // With a background picture the BODY tag carries BACKGROUND in place of BGCOLOR. An empty
    // webmaster or home page gives an empty value and no link, while the dashes between them
    // belong to the fragment and remain.
    settings.backgroundPicture = true;
    settings.webmaster.clear();
    settings.homePage.clear();
    page.clear();
    // HtmlSiteValues is called again here so that the changed settings get into the page.
    for (int n : {5, 42}) HtmlFragments(settings.makerSite, HtmlSiteValues(settings)).Append(page, n);
    EXPECT_TRUE(page.starts_with(R"(<BODY BACKGROUND="back.jpg" link=)"));
    EXPECT_NE(page.find("<FONT SIZE=2> -------- </font>"), std::string::npos);
    SetTodayText(savedToday);
}

TEST(HtmlSettingsTest, TypedNumbersAreKeptWithinTheirLimits) {
    // The limits are 0 to 99, but the two ends differ: "100" is cut to 99, while "-5" and text
    // that is no number become 1. A typed 0 is kept as 0.
    const std::pair<std::string, int> perPage[] = {{"-5", 1}, {"0", 0}, {"7", 7}, {"99", 99}, {"100", 99},
                                                   {"x", 1}, {"", 1}};
    for (const auto& [typed, count] : perPage) EXPECT_EQ(PersonsPerPageOf(typed), count) << typed;
    // Sizes outside 20 to 200 are not moved to the nearest limit but replaced by 80, so 201 gives
    // 80 and not 200.
    const std::pair<int, int> sizes[] = {{19, 80}, {20, 20}, {120, 120}, {200, 200}, {201, 80}, {0, 80}};
    for (const auto& [size, kept] : sizes) EXPECT_EQ(PictureSizeOf(size), kept) << size;
    // The number is filled with zeros to six digits. A longer one is written in full, so two
    // pictures never share a name by losing digits.
    EXPECT_EQ(PictureFileName(12), "pi000012.jpg");
    EXPECT_EQ(PictureFileName(1234567), "pi1234567.jpg");
}

TEST(HtmlSettingsTest, EachPersonFieldIsGovernedByItsDataEntry) {
    // A field that no data entry governs gives -1, which callers must test before they use the
    // result as an index.
    const std::pair<int, int> fields[] = {{2, 0},   {3, 0},   {5, 1},   {7, 2},   {9, 3},   {30, 4},  {33, 5},
                                          {10, 7},  {11, 8},  {12, 9},  {13, 10}, {15, 12}, {18, 13}, {42, 14},
                                          {51, 15}, {53, 17}, {17, 18}, {1, -1},  {16, -1}, {43, -1}, {19, -1}};
    for (const auto& [field, entry] : fields) EXPECT_EQ(DataEntryOfField(field), entry) << field;
}

TEST(HtmlSettingsTest, TheChoicesGoIntoTheProfileAndComeBack) {
    tprofile profile;
    HtmlExportSettings chosen;
    // Everything is off except two entries, so an entry stored one place too far would show in the
    // comparison below.
    chosen.shown.fill(false);
    chosen.shown[3] = chosen.shown[kRecordUsersEntry] = true;
    chosen.deleteOld = true;
    chosen.reduceLiving = false;
    chosen.buildIndex = false;
    chosen.sortByLastName = false;
    chosen.webmaster = "me@example.org";
    chosen.homePage = "example.org";
    chosen.personsPerPage = 0;
    chosen.includePictures = true;
    chosen.pictureCategories = "PD";
    chosen.pictureSize = 150;
    chosen.titleMode = kOwnTitle;
    chosen.ownTitle = "Our family";
    chosen.backgroundPicture = true;
    chosen.backgroundNumber = 33;
    // Each index gets a colour of its own, for example 0x0B0B0B for 11, so swapped slots would be
    // noticed.
    for (int i = kBackgroundColour; i <= kTextColour; ++i) chosen.colours[i] = 0x10101 * i;
    // Setting number 7 holds the background number, checked as 33 below, so index 7 carries no
    // colour. It is set to 0 because the whole arrays are compared after reading.
    chosen.colours[7] = 0;
    StoreHtmlSettings(chosen, profile);

    // The slots are read by number here, besides the round trip further down. If storing and
    // reading both moved to another slot they would still agree with each other, but existing
    // profiles would be misread.
    EXPECT_TRUE(profile.OptionFlag(4) && !profile.OptionFlag(5) && profile.OptionFlag(6) && !profile.OptionFlag(8) &&
                profile.OptionFlag(9) && !profile.OptionFlag(10));
    EXPECT_EQ(profile.ProfileString(2), "me@example.org");
    EXPECT_EQ(profile.ProfileString(7), "PD");
    EXPECT_EQ(profile.SettingWord(21), 150);
    EXPECT_EQ(profile.SettingWord(23), 0);
    // The title mode is stored as its number, and kOwnTitle is 2.
    EXPECT_EQ(profile.SettingWord(29), 2);
    EXPECT_EQ(profile.SettingNumber(7), 33);
    EXPECT_EQ(profile.SettingNumber(11), 0x10101 * 11);
    EXPECT_EQ(profile.HtmlSettings()[3], 1);
    EXPECT_EQ(profile.HtmlSettings()[4], 0);

    // The second half reads everything back from the profile into a new settings object and
    // compares it with what was chosen.
    const HtmlExportSettings read = ReadHtmlSettings(profile);
    EXPECT_EQ(read.shown, chosen.shown);
    EXPECT_EQ(read.colours, chosen.colours);
    EXPECT_EQ(std::tie(read.deleteOld, read.reduceLiving, read.buildIndex, read.sortByLastName, read.includePictures,
                       read.backgroundPicture),
              std::tie(chosen.deleteOld, chosen.reduceLiving, chosen.buildIndex, chosen.sortByLastName,
                       chosen.includePictures, chosen.backgroundPicture));
    EXPECT_EQ(std::tie(read.webmaster, read.homePage, read.pictureCategories, read.ownTitle),
              std::tie(chosen.webmaster, chosen.homePage, chosen.pictureCategories, chosen.ownTitle));
    EXPECT_EQ(std::tie(read.personsPerPage, read.pictureSize, read.titleMode, read.backgroundNumber),
              std::tie(chosen.personsPerPage, chosen.pictureSize, chosen.titleMode, chosen.backgroundNumber));

    // Words stored out of their range are read within it.
    profile.SetSettingWord(21, 500);
    profile.SetSettingWord(23, 250);
    profile.SetSettingWord(29, 7);
    // The three words fail in different ways: 500 is no valid picture size and gives the default
    // 80, 250 persons are cut to the limit 99, and title mode 7 becomes kNoTitle.
    const HtmlExportSettings clamped = ReadHtmlSettings(profile);
    EXPECT_EQ(clamped.pictureSize, 80);
    EXPECT_EQ(clamped.personsPerPage, 99);
    EXPECT_EQ(clamped.titleMode, kNoTitle);
}

}  // namespace
}  // namespace kinreed
