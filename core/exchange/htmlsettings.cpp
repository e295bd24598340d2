/*
 * Moves the export's choices between the settings profile and HtmlExportSettings, and maps person
 * fields to the data list that shows or hides them. Reading and storing use the same slot numbers
 * and must be changed together, or a choice would come back from another slot. Numbers outside
 * their range are replaced rather than reported.
 */
#include "exchange/htmlsettings.h"

#include "app/profile.h"
#include "app/textutil.h"

namespace kinreed {

namespace {

// Slots in the profile. Words, flags, strings and numbers are counted separately, so the same
// number may occur in several groups.
constexpr int kPictureSizeWord = 21, kPersonsPerPageWord = 23, kTitleModeWord = 29;
constexpr int kDeleteOldFlag = 4, kReduceLivingFlag = 5, kPicturesFlag = 6, kIndexFlag = 8, kBackgroundPictureFlag = 9,
              kSortByLastNameFlag = 10;
constexpr int kWebmasterString = 2, kOwnTitleString = 5, kHomePageString = 6, kCategoriesString = 7;
constexpr int kBackgroundPictureNumber = 7;
constexpr int kLastColour = kTextColour;
constexpr int kSmallestPicture = 20, kLargestPicture = 200, kDefaultPicture = 80;
constexpr int kMostPersonsPerPage = 99;

}  // namespace

// Several fields can share an entry, as an event's date and place do. Entries 6, 19 and 20 are
// returned for no field; the code that needs them reads them by their constants.
int DataEntryOfField(int field) {
    switch (field) {
        case 2: case 3: return 0;
        case 4: case 5: return 1;
        case 6: case 7: return 2;
        case 8: case 9: return 3;
        case 30: case 31: return 4;
        case 32: case 33: return 5;
        case 10: return 7;
        case 11: return 8;
        case 12: return 9;
        // The user texts 13, 14 and 15 become entries 10, 11 and 12.
        case 13: case 14: case 15: return field - 3;
        case 18: return 13;
        case 42: return kPrivateNoteEntry;
        // The shared notes 51, 52 and 53 become entries 15, 16 and 17.
        case 51: case 52: case 53: return field - 36;
        case 17: return 18;
        default: return -1;
    }
}

// Zero must pass unchanged, since the plan takes it as no limit and does not divide by it.
int PersonsPerPageOf(int value) {
    if (value < 0) return 1;
    return value > kMostPersonsPerPage ? kMostPersonsPerPage : value;
}

// The parsed number goes through the same limits as a stored one; when parsing fails, value is not
// used.
int PersonsPerPageOf(std::string_view typed) {
    int value = 0;
    return ParseInt(typed, value) ? PersonsPerPageOf(value) : 1;
}

// A value out of range is not moved to the nearest limit: 10 and 500 both give 80, and so does a
// stored 0.
int PictureSizeOf(int value) { return value >= kSmallestPicture && value <= kLargestPicture ? value : kDefaultPicture; }

HtmlExportSettings ReadHtmlSettings(tprofile& profile) {
    HtmlExportSettings settings;
    // Points at the profile's own bytes, one for each entry of the data list; any value but 0
    // counts as shown.
    const uint8_t* marks = profile.HtmlSettings();
    for (int i = 0; i < kHtmlDataEntries; ++i) settings.shown[i] = marks[i] != 0;
    settings.deleteOld = profile.OptionFlag(kDeleteOldFlag);
    settings.reduceLiving = profile.OptionFlag(kReduceLivingFlag);
    settings.includePictures = profile.OptionFlag(kPicturesFlag);
    settings.buildIndex = profile.OptionFlag(kIndexFlag);
    settings.backgroundPicture = profile.OptionFlag(kBackgroundPictureFlag);
    settings.sortByLastName = profile.OptionFlag(kSortByLastNameFlag);
    settings.webmaster = profile.ProfileString(kWebmasterString);
    settings.ownTitle = profile.ProfileString(kOwnTitleString);
    settings.homePage = profile.ProfileString(kHomePageString);
    settings.pictureCategories = profile.ProfileString(kCategoriesString);
    settings.pictureSize = PictureSizeOf(profile.SettingWord(kPictureSizeWord));
    settings.personsPerPage = PersonsPerPageOf(profile.SettingWord(kPersonsPerPageWord));
    const int titleMode = profile.SettingWord(kTitleModeWord);
    // An unknown mode becomes no title, not the database title that a new HtmlExportSettings
    // starts with.
    settings.titleMode = titleMode >= kNoTitle && titleMode <= kOwnTitle ? titleMode : kNoTitle;
    // Number 7 shares the numbering but holds a picture number, so it is left out here and
    // colours[7] keeps its default.
    for (int i = kBackgroundColour; i <= kLastColour; ++i)
        if (i != kBackgroundPictureNumber) settings.colours[i] = profile.SettingNumber(i);
    settings.backgroundNumber = profile.SettingNumber(kBackgroundPictureNumber);
    return settings;
}

// Writes the marks straight into the profile's bytes and the rest through its setters. The
// settings passed in are not altered, even where a limited value is stored.
void StoreHtmlSettings(const HtmlExportSettings& settings, tprofile& profile) {
    uint8_t* marks = profile.HtmlSettings();
    for (int i = 0; i < kHtmlDataEntries; ++i) marks[i] = settings.shown[i] ? 1 : 0;
    profile.SetOptionFlag(kDeleteOldFlag, settings.deleteOld);
    profile.SetOptionFlag(kReduceLivingFlag, settings.reduceLiving);
    profile.SetOptionFlag(kPicturesFlag, settings.includePictures);
    profile.SetOptionFlag(kIndexFlag, settings.buildIndex);
    profile.SetOptionFlag(kBackgroundPictureFlag, settings.backgroundPicture);
    profile.SetOptionFlag(kSortByLastNameFlag, settings.sortByLastName);
    profile.SetProfileString(kWebmasterString, settings.webmaster);
    profile.SetProfileString(kOwnTitleString, settings.ownTitle);
    profile.SetProfileString(kHomePageString, settings.homePage);
    profile.SetProfileString(kCategoriesString, settings.pictureCategories);
    // Limiting before the cast keeps the value within 16 bits: at most 200 here and 99 for the
    // persons per page.
    profile.SetSettingWord(kPictureSizeWord, static_cast<int16_t>(PictureSizeOf(settings.pictureSize)));
    profile.SetSettingWord(kPersonsPerPageWord, static_cast<int16_t>(PersonsPerPageOf(settings.personsPerPage)));
    profile.SetSettingWord(kTitleModeWord, static_cast<int16_t>(settings.titleMode));
    // Number 7 is skipped as in reading, since colours[7] is no colour; the picture number is
    // stored there afterwards.
    for (int i = kBackgroundColour; i <= kLastColour; ++i)
        if (i != kBackgroundPictureNumber) profile.SetSettingNumber(i, settings.colours[i]);
    profile.SetSettingNumber(kBackgroundPictureNumber, settings.backgroundNumber);
}

}  // namespace kinreed
