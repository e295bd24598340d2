// Writes the profile the program ships with: every default, plus a full toolbar,
// dates as "12 Jan 1900" and the usual genealogical symbols.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <utility>
#include <iostream>

#include "app/profile.h"

namespace {

// Tags of the 25 toolbar buttons, in the order a new user meets them.
constexpr int kToolbar[] = {461, 462, 463, 464, 465, 466, 469, 470, 471, 473, 474, 472, 475,
                            467, 468, 654, 655, 651, 652, 653, 650, 656, 476, 477, 460};

constexpr int kHtmlPrivateNoteEntry = 14;
// Background, person data, family data, chosen person, men, women, links, visited links,
// active links, text (setting numbers 1-6 and 8-11, 0xRRGGBB here, stored blue first).
constexpr std::pair<int, int32_t> kHtmlColours[] = {{1, 0xFFFFFF}, {2, 0xE0FFFF}, {3, 0xE0FFE0}, {4, 0xC0E0FF},
                                                    {5, 0xFFE0CC}, {6, 0xF0E0FF}, {8, 0xFF0000}, {9, 0x800080},
                                                    {10, 0x0000FF}, {11, 0x000000}};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-default-profile OUT\n";
        return 2;
    }
    kinreed::ScreenMetrics screen;
    screen.width = 1280;
    screen.height = 800;
    kinreed::tprofile profile(screen);
    int slot = 0;
    for (int tag : kToolbar) profile.SetButtonSlot(slot++, tag);
    profile.SetDateFormat(1);
    profile.SetOptionFlag(1, true);  // the tree window's background is a colour
    profile.SetTreeZoom(50);
    // Search in every kind of data; validate with every check, as old as 100, married or a
    // parent as young as 15, a mother as old as 50.
    for (int flag = 23; flag <= 31; ++flag) profile.SetOptionFlag(flag, true);
    for (int flag = 11; flag <= 22; ++flag) profile.SetOptionFlag(flag, true);
    profile.SetSettingWord(12, 100);
    profile.SetSettingWord(13, 15);
    profile.SetSettingWord(14, 15);
    profile.SetSettingWord(15, 50);
    // The web site: living persons' data hidden, an index by last name, ten persons a page,
    // pictures of 80 pixels in every category, the database title, every entry but the
    // private note, dark text on light page colours.
    profile.SetOptionFlag(5, true);
    profile.SetOptionFlag(8, true);
    profile.SetOptionFlag(10, true);
    profile.SetSettingWord(21, 80);
    profile.SetSettingWord(23, 10);
    profile.SetSettingWord(29, 1);
    profile.SetProfileString(7, "*");
    for (int entry = 0; entry < 21; ++entry) profile.HtmlSettings()[entry] = entry != kHtmlPrivateNoteEntry;
    for (const auto& [number, colour] : kHtmlColours)
        profile.SetSettingNumber(number, (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF));
    // Room for the whole toolbar and menu on a first start.
    profile.SaveWindowBounds(1, {90, 40, 1130, 730}, false, false);
    for (int k = 0; k <= 30; ++k) profile.SetFieldSymbol(k, "");
    profile.SetFieldSymbol(0, "* ");       // birth
    profile.SetFieldSymbol(1, "~ ");       // christening
    profile.SetFieldSymbol(2, "\x86 ");    // death: dagger
    profile.SetFieldSymbol(3, "\x87 ");    // burial: double dagger
    profile.SetFieldSymbol(13, "oo ");     // marriage and family fields
    profile.SetFieldSymbol(14, "No. ");    // ancestor number
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!out || !profile.WriteProfile(out)) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
