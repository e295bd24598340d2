#pragma once
// The choices of a web site export and where the settings profile keeps them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kinreed {

class tprofile;

// The data list: 21 entries that say which person data the pages show.
inline constexpr int kHtmlDataEntries = 21;
inline constexpr int kAgeEntry = 6;
inline constexpr int kPrivateNoteEntry = 14;
inline constexpr int kAncestorChartEntry = 19;
inline constexpr int kRecordUsersEntry = 20;

// Colours by their setting number; number 7 is the background picture's number instead.
enum HtmlColour : int {
    kBackgroundColour = 1,
    kPersonDataColour = 2,
    kFamilyDataColour = 3,
    kChosenPersonColour = 4,
    kMenColour = 5,
    kWomenColour = 6,
    kLinkColour = 8,
    kVisitedLinkColour = 9,
    kActiveLinkColour = 10,
    kTextColour = 11,
};

enum HtmlTitleMode : int { kNoTitle = 0, kDatabaseTitle = 1, kOwnTitle = 2 };

// Longest texts the window takes.
inline constexpr size_t kWebAddressLimit = 49;
inline constexpr size_t kPictureCategoriesLimit = 15;
inline constexpr size_t kOwnTitleLimit = 80;

// The address of the program maker's web site that every page's footer links to.
inline constexpr std::string_view kMakerSite = "www.kinreed.example";

struct HtmlExportSettings {
    // Which persons: 1 the whole database, 2..6 as the GEDCOM export, 7 the chosen person only.
    int scope = 1;
    int32_t person = 0;  // the chosen person of scopes 2..7
    bool filter = false; // only persons that pass the profile's person filter

    // Everything but the private note.
    std::array<bool, kHtmlDataEntries> shown = [] {
        std::array<bool, kHtmlDataEntries> all{};
        all.fill(true);
        all[kPrivateNoteEntry] = false;
        return all;
    }();

    bool deleteOld = false;     // empty the web folder first
    bool reduceLiving = true;   // hide the data of living persons
    bool buildIndex = true;     // frame page and index pages
    bool sortByLastName = true; // index keys "last name, first name", else the full name
    std::string webmaster;      // e-mail address
    std::string homePage;       // without "http://"
    int personsPerPage = 10;    // 0 puts every person on page 1
    bool includePictures = false;
    std::string pictureCategories = "*";
    int pictureSize = 80;
    int titleMode = kDatabaseTitle;
    std::string ownTitle;
    bool backgroundPicture = false;
    int32_t backgroundNumber = 0;
    // Stored colours (blue, green, red from high to low byte) by setting number 1..11.
    std::array<int32_t, 12> colours = {0,        0xFFFFFF, 0xE0FFFF, 0xE0FFE0, 0xC0E0FF, 0xFFE0CC,
                                       0xF0E0FF, 0,        0xFF0000, 0x800080, 0x0000FF, 0x000000};
    std::string fontName = "Arial";
    std::string makerSite{kMakerSite};
};

// The entry of the data list that governs person field `field`, -1 for a field it does not list.
int DataEntryOfField(int field);

// Persons per page as typed: below 0 gives 1, 100 or more 99, no number 1; 0 is kept.
int PersonsPerPageOf(std::string_view typed);
int PersonsPerPageOf(int value);
// A picture size of 20..200 is kept, any other gives 80.
int PictureSizeOf(int value);

// The stored choices; scope, person, font and maker site keep their defaults.
HtmlExportSettings ReadHtmlSettings(tprofile& profile);
// Stores the choices the profile keeps (everything but the scope, the person, the font and the maker site).
void StoreHtmlSettings(const HtmlExportSettings& settings, tprofile& profile);

}  // namespace kinreed
