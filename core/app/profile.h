#pragma once
// The settings profile: one fixed 3516-byte record kept exactly as stored, so
// that every byte read is written back unchanged; the accessors work in place.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace kinreed {

struct WindowRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const WindowRect&) const = default;
};

// A font as the core sees it; windows turn it into a real font.
struct FontDesc {
    int32_t colour = 0;
    int32_t height = 0;
    int32_t size = 0;
    std::string name;   // at most 31 characters
    uint8_t pitch = 0;  // 0 default, 1 variable, 2 fixed
    uint8_t style = 0;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    bool operator==(const FontDesc&) const = default;
};

enum FontStyleBits : uint8_t { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8 };

struct ScreenMetrics {
    int width = 1024;
    int height = 768;
    int printerPixelsPerInch = 600;
    double printerHeightFactor = -600.0 / 72.0;  // point size to printer font height
};

class tprofile {
public:
    static constexpr size_t kSize = 3516;

    explicit tprofile(const ScreenMetrics& screen = {});

    // Defaults, then the stored bytes over them; a shorter stream keeps the
    // defaults for the rest. Returns false when nothing could be read.
    bool ReadProfile(std::istream& in);
    bool WriteProfile(std::ostream& out) const;
    void SetDefaults();

    int16_t SettingWord(int n) const;
    void SetSettingWord(int n, int16_t value);
    int SortMode() const { return SettingWord(1); }
    int DateFormat() const { return SettingWord(5); }
    void SetDateFormat(int format) { SetSettingWord(5, static_cast<int16_t>(format)); }
    int AutoSaveCount() const { return SettingWord(6); }
    int TreeZoom() const { return SettingWord(8); }
    void SetTreeZoom(int zoom) { SetSettingWord(8, static_cast<int16_t>(zoom)); }
    int16_t GedcomWord(int k) const { return SettingWord(k + 8); }
    void SetGedcomWord(int k, int16_t value) { SetSettingWord(k + 8, value); }
    // The i in 1..3 whose setting word i + 1 is `code`, else 0.
    int FindImportCode(int code) const;
    // The last i in 1..2 whose setting word i + 8 is `code`, else 0.
    int FindImportCode2(int code) const;

    int32_t SettingNumber(int i) const;
    void SetSettingNumber(int i, int32_t value);

    bool OptionFlag(int i) const;
    void SetOptionFlag(int i, bool value);
    bool ShowRecordNumbers() const { return OptionFlag(7); }
    bool AlwaysSave() const { return OptionFlag(2); }
    bool AutoOpenFlag() const { return OptionFlag(3); }

    std::string ProfileString(int k) const;
    void SetProfileString(int k, const std::string& text);

    std::string AutoOpenName() const;
    void SetAutoOpenName(const std::string& path);
    std::string RecentDatabase(int entry) const;  // 1..4
    void SetRecentDatabase(int entry, const std::string& path);

    std::string FieldSymbol(int k) const;  // 0..30
    void SetFieldSymbol(int k, const std::string& symbol);

    WindowRect WindowSlot(int slot) const;  // 1..20
    bool WindowMaximized(int slot) const;
    // Remembers the state of a window: a maximized or minimized window keeps its last normal rectangle.
    void SaveWindowBounds(int slot, const WindowRect& rect, bool maximized, bool minimized);

    int32_t ButtonSlot(int k) const;  // 0..40, Tag or <= 0 for empty
    void SetButtonSlot(int k, int32_t tag);

    FontDesc Font(int i) const;  // 1..4
    // Sets font i, its descriptor and its printer font.
    void SetFont(int i, const FontDesc& font);

    // Regions handed to their owners, read and changed in place.
    uint8_t* FilterRecord(int a);  // 1, 2: 57 bytes
    uint8_t* SearchRecord();       // offset 114
    uint8_t* TreeSettings();       // 41 bytes
    uint8_t* ReportSettings();     // 41 bytes
    uint8_t* HtmlSettings();       // 41 bytes
    uint8_t* TreeArray(int i);     // 1, 2: 20 × uint16
    uint8_t* PrinterFont(int i);   // 1..4: 60-byte LOGFONT
    uint8_t* MarginRecord(int a);  // 1..3: 17 bytes
    const uint8_t* FilterRecord(int a) const;
    const uint8_t* TreeSettings() const;
    const uint8_t* PrinterFont(int i) const;

    const std::array<uint8_t, kSize>& Bytes() const { return bytes_; }

private:
    uint8_t* At(size_t offset) { return bytes_.data() + offset; }
    const uint8_t* At(size_t offset) const { return bytes_.data() + offset; }

    ScreenMetrics screen_;
    std::array<uint8_t, kSize> bytes_{};
};

// The program's profile.
tprofile& Profile();

// The profile file of this installation: the program folder's "KNRDPROF.632",
// or the user's configuration folder when the program folder is not writable.
std::string ProfileFilePath();
// Reads the profile at start-up; a missing file leaves the defaults.
void LoadProfileFile(tprofile& profile);
// Writes the profile when the program closes; false when it could not be written.
bool SaveProfileFile(const tprofile& profile);
// Reads the shipped copy "prof632.org" keeping the language choice (profile string 1).
void ResetProfileToShipped(tprofile& profile);

}  // namespace kinreed
