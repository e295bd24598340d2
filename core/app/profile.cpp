/*
 * Keeps the settings in one byte array and reads or changes them in place at fixed offsets, so
 * loading and saving are a single block read and write. SetDefaults fills the array first; stored
 * bytes then replace it from the front, and a short file leaves the tail at its defaults. The
 * accessors turn a numbered setting into an offset and go through the binaryio helpers. The
 * functions after the class pick the file: in the program folder if a file can be created there,
 * else in the user's configuration folder.
 */
#include "app/profile.h"

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "app/binaryio.h"
#include "app/programdir.h"

namespace kinreed {

namespace {

// The offsets are the file layout and the regions adjoin: two filter records of 57 bytes end at
// 114, four recent entries of 129 run from 281 to 797, and three margin records of 17 end at 3516,
// the record's size. Moving one would change what existing files mean.
constexpr size_t kFilterRecords = 0;
constexpr size_t kFilterRecordSize = 57;
constexpr size_t kSearchRecord = 114;
constexpr size_t kAutoOpenName = 200;
constexpr size_t kRecentDatabases = 281;
constexpr size_t kRecentSize = 129;
constexpr size_t kWindowSlots = 797;
constexpr size_t kMaximizedFlags = 1117;
constexpr size_t kProfileStrings = 1137;
constexpr size_t kProfileStringSize = 101;
constexpr size_t kFieldSymbols = 2147;
constexpr size_t kTreeSettings = 2333;
constexpr size_t kReportSettings = 2374;
constexpr size_t kHtmlSettings = 2415;
constexpr size_t kButtonSlots = 2456;
constexpr size_t kOptionFlags = 2620;
// The base lies one element before the first, since words count from 1: word 1 is at 2661, right
// behind the 41 option flags. The next two bases work the same way, with number 1 at 2761 and
// array 1 at 2961.
constexpr size_t kSettingWordBase = 2659;    // word n at base + 2n
constexpr size_t kSettingNumberBase = 2757;  // number i at base + 4i
constexpr size_t kTreeArrayBase = 2921;      // array i at base + 40i
constexpr size_t kPrinterFonts = 3041;
constexpr size_t kLogFontSize = 60;
constexpr size_t kFontDescriptors = 3281;
constexpr size_t kFontDescriptorSize = 46;
constexpr size_t kMarginRecords = 3465;
constexpr size_t kMarginRecordSize = 17;

// LOGFONT fields.
constexpr size_t kLfHeight = 0, kLfWeight = 16, kLfItalic = 20, kLfUnderline = 21, kLfFaceName = 28;

// Box styles of trees on the screen and on paper (palette indices, then the switches
// shadow, fixed size, frame in connector colour, rounded corners and the frame style):
// dark names on white boxes, men navy and women maroon, connectors in five colours. All
// zeros would be black text in black boxes.
constexpr uint16_t kScreenBoxStyle[17] = {7, 4, 1, 0, 2, 0, 4, 1, 2, 6, 0, 19, 1, 0, 0, 1, 1};
constexpr uint16_t kPaperBoxStyle[17] = {19, 4, 1, 0, 2, 0, 4, 1, 2, 6, 0, 19, 0, 0, 0, 0, 1};

// Writes 17 words, 34 bytes, into a 40-byte tree array; the last three words keep what they had,
// which is zero after SetDefaults.
void SetBoxStyle(uint8_t* style, const uint16_t (&entries)[17]) {
    for (size_t i = 0; i < 17; ++i) PutUInt16(style + 2 * i, entries[i]);
}

// Clears the whole 60-byte LOGFONT first, so that fields not set here are zero and nothing of an
// earlier, longer face name stays behind.
void SetPrinterFont(uint8_t* lf, int32_t height, bool italic, bool underline, const std::string& face) {
    std::fill(lf, lf + kLogFontSize, 0);
    PutInt32(lf + kLfHeight, height);
    PutInt32(lf + kLfWeight, 400);
    lf[kLfItalic] = italic;
    lf[kLfUnderline] = underline;
    PutZeroString(lf + kLfFaceName, 32, face);
}

}  // namespace

tprofile::tprofile(const ScreenMetrics& screen) : screen_(screen) { SetDefaults(); }

void tprofile::SetDefaults() {
    // Clearing comes first: the settings below are the exceptions to zero, and a repeated call
    // must not keep earlier values.
    bytes_.fill(0);
    for (int a = 1; a <= 2; ++a) PutInt32(FilterRecord(a), 1);
    PutInt32(At(kWindowSlots + 0), 60);
    PutInt32(At(kWindowSlots + 4), 60);
    PutInt32(At(kWindowSlots + 8), 548);
    PutInt32(At(kWindowSlots + 12), 340);
    // Slot 1 has its own rectangle above; the others fill the screen less 20 pixels a side, which
    // is 20, 20, 1004, 748 on the default 1024 by 768.
    for (int slot = 2; slot <= 20; ++slot) {
        uint8_t* p = At(kWindowSlots + 16 * (slot - 1));
        PutInt32(p, 20);
        PutInt32(p + 4, 20);
        PutInt32(p + 8, screen_.width - 20);
        PutInt32(p + 12, screen_.height - 20);
    }
    SetProfileString(1, "k6");
    for (int k = 0; k <= 30; ++k) SetFieldSymbol(k, "  ");
    uint8_t* tree = TreeSettings();
    tree[1] = tree[2] = tree[6] = 1;
    SetOptionFlag(7, true);
    SetSettingWord(1, 1);
    SetSettingWord(8, 50);
    SetSettingWord(15, 50);
    // Ten points in printer pixels, negative as LOGFONT wants for a character height: at 600 per
    // inch 10 * 600 / 72 = 83.3, stored as -83.
    const int32_t height = -static_cast<int32_t>(std::lround(10.0 * screen_.printerPixelsPerInch / 72.0));
    SetPrinterFont(PrinterFont(1), height, false, false, "Arial");
    SetPrinterFont(PrinterFont(2), height, false, false, "Arial");
    SetBoxStyle(TreeArray(1), kScreenBoxStyle);
    SetBoxStyle(TreeArray(2), kPaperBoxStyle);
}

bool tprofile::ReadProfile(std::istream& in) {
    SetDefaults();
    in.read(reinterpret_cast<char*>(bytes_.data()), kSize);
    // gcount tells how many bytes arrived even though the read itself fails on a shorter file.
    std::streamsize got = in.gcount();
    if (got < static_cast<std::streamsize>(kSize)) {
        // Keep the defaults behind what the file held.
        tprofile defaults(screen_);
        // With 3000 bytes read, bytes 3000 to 3515 come from the defaults.
        std::copy(defaults.bytes_.begin() + got, defaults.bytes_.end(), bytes_.begin() + got);
    }
    return got > 0;
}

bool tprofile::WriteProfile(std::ostream& out) const {
    out.write(reinterpret_cast<const char*>(bytes_.data()), kSize);
    return static_cast<bool>(out);
}

// n runs from 1 to 50; index 51 would already be the first setting number, so the range is
// asserted here and in the setter.
int16_t tprofile::SettingWord(int n) const {
    assert(n >= 1 && n <= 50);
    return GetInt16(At(kSettingWordBase + 2 * n));
}
void tprofile::SetSettingWord(int n, int16_t value) {
    assert(n >= 1 && n <= 50);
    PutInt16(At(kSettingWordBase + 2 * n), value);
}

int tprofile::FindImportCode(int code) const {
    for (int i = 1; i <= 3; ++i)
        if (SettingWord(i + 1) == code) return i;
    return 0;
}

// Runs through words 9 and 10 without leaving early, so when both hold the code the result is 2,
// where FindImportCode would stop at the first match. GedcomWord(1) and GedcomWord(2) read the
// same two words.
int tprofile::FindImportCode2(int code) const {
    int found = 0;
    for (int i = 1; i <= 2; ++i)
        if (SettingWord(i + 8) == code) found = i;
    return found;
}

int32_t tprofile::SettingNumber(int i) const {
    assert(i >= 1 && i <= 50);
    return GetInt32(At(kSettingNumberBase + 4 * i));
}
void tprofile::SetSettingNumber(int i, int32_t value) {
    assert(i >= 1 && i <= 50);
    PutInt32(At(kSettingNumberBase + 4 * i), value);
}

// A nonzero byte from a file counts as set; the setter stores just 0 or 1.
bool tprofile::OptionFlag(int i) const {
    assert(i >= 0 && i <= 40);
    return *At(kOptionFlags + i) != 0;
}
void tprofile::SetOptionFlag(int i, bool value) {
    assert(i >= 0 && i <= 40);
    *At(kOptionFlags + i) = value ? 1 : 0;
}

// A string slot takes 101 bytes, one more than the 100 characters allowed: string 3 starts at 1137
// + 202 = 1339.
std::string tprofile::ProfileString(int k) const {
    assert(k >= 1 && k <= 10);
    return GetShortString(At(kProfileStrings + kProfileStringSize * (k - 1)), 100);
}
void tprofile::SetProfileString(int k, const std::string& text) {
    assert(k >= 1 && k <= 10);
    PutShortString(At(kProfileStrings + kProfileStringSize * (k - 1)), 100, text);
}

std::string tprofile::AutoOpenName() const { return GetShortString(At(kAutoOpenName), 80); }
void tprofile::SetAutoOpenName(const std::string& path) { PutShortString(At(kAutoOpenName), 80, path); }

std::string tprofile::RecentDatabase(int entry) const {
    assert(entry >= 1 && entry <= 4);
    return GetShortString(At(kRecentDatabases + kRecentSize * (entry - 1)), 128);
}
void tprofile::SetRecentDatabase(int entry, const std::string& path) {
    assert(entry >= 1 && entry <= 4);
    PutShortString(At(kRecentDatabases + kRecentSize * (entry - 1)), 128, path);
}

std::string tprofile::FieldSymbol(int k) const {
    assert(k >= 0 && k <= 30);
    return GetShortString(At(kFieldSymbols + 6 * k), 5);
}
void tprofile::SetFieldSymbol(int k, const std::string& symbol) {
    assert(k >= 0 && k <= 30);
    PutShortString(At(kFieldSymbols + 6 * k), 5, symbol);
}

WindowRect tprofile::WindowSlot(int slot) const {
    assert(slot >= 1 && slot <= 20);
    const uint8_t* p = At(kWindowSlots + 16 * (slot - 1));
    return {GetInt32(p), GetInt32(p + 4), GetInt32(p + 8), GetInt32(p + 12)};
}

bool tprofile::WindowMaximized(int slot) const {
    assert(slot >= 1 && slot <= 20);
    return *At(kMaximizedFlags + slot - 1) != 0;
}

void tprofile::SaveWindowBounds(int slot, const WindowRect& rect, bool maximized, bool minimized) {
    assert(slot >= 1 && slot <= 20);
    *At(kMaximizedFlags + slot - 1) = maximized ? 1 : 0;
    // The flag is stored before this return, so a window that is minimized but not maximized
    // clears it while its rectangle stays as last saved.
    if (maximized || minimized) return;
    uint8_t* p = At(kWindowSlots + 16 * (slot - 1));
    PutInt32(p, rect.left);
    PutInt32(p + 4, rect.top);
    PutInt32(p + 8, rect.right);
    PutInt32(p + 12, rect.bottom);
}

int32_t tprofile::ButtonSlot(int k) const {
    assert(k >= 0 && k <= 40);
    return GetInt32(At(kButtonSlots + 4 * k));
}
void tprofile::SetButtonSlot(int k, int32_t tag) {
    assert(k >= 0 && k <= 40);
    PutInt32(At(kButtonSlots + 4 * k), tag);
}

// A descriptor is 46 bytes: three 32-bit numbers, a name slot of 32 bytes at 12, then pitch at 44
// and style at 45.
FontDesc tprofile::Font(int i) const {
    assert(i >= 1 && i <= 4);
    const uint8_t* p = At(kFontDescriptors + kFontDescriptorSize * (i - 1));
    return {GetInt32(p), GetInt32(p + 4), GetInt32(p + 8), GetShortString(p + 12, 31), p[44], p[45]};
}

void tprofile::SetFont(int i, const FontDesc& font) {
    assert(i >= 1 && i <= 4);
    uint8_t* p = At(kFontDescriptors + kFontDescriptorSize * (i - 1));
    PutInt32(p, font.colour);
    PutInt32(p + 4, font.height);
    PutInt32(p + 8, font.size);
    PutShortString(p + 12, 31, font.name);
    p[44] = font.pitch;
    p[45] = font.style;
    // The printer height comes from the point size, not from the screen height: 12 points at the
    // default factor of -600 / 72 give -100. Both records change together, or paper and screen
    // would show different fonts.
    SetPrinterFont(PrinterFont(i), static_cast<int32_t>(std::lround(font.size * screen_.printerHeightFactor)),
                   font.style & kFontItalic, font.style & kFontUnderline, font.name.substr(0, 31));
}

// Returns a pointer into the profile's own bytes, so what is written through it is saved with the
// profile. It is valid only as long as this object, and SetDefaults or ReadProfile change what it
// points at.
uint8_t* tprofile::FilterRecord(int a) {
    assert(a == 1 || a == 2);
    return At(kFilterRecords + kFilterRecordSize * (a - 1));
}
const uint8_t* tprofile::FilterRecord(int a) const {
    assert(a == 1 || a == 2);
    return At(kFilterRecords + kFilterRecordSize * (a - 1));
}
uint8_t* tprofile::SearchRecord() { return At(kSearchRecord); }
uint8_t* tprofile::TreeSettings() { return At(kTreeSettings); }
const uint8_t* tprofile::TreeSettings() const { return At(kTreeSettings); }
uint8_t* tprofile::ReportSettings() { return At(kReportSettings); }
uint8_t* tprofile::HtmlSettings() { return At(kHtmlSettings); }
uint8_t* tprofile::TreeArray(int i) {
    assert(i == 1 || i == 2);
    return At(kTreeArrayBase + 40 * i);
}
uint8_t* tprofile::PrinterFont(int i) {
    assert(i >= 1 && i <= 4);
    return At(kPrinterFonts + kLogFontSize * (i - 1));
}
const uint8_t* tprofile::PrinterFont(int i) const {
    assert(i >= 1 && i <= 4);
    return At(kPrinterFonts + kLogFontSize * (i - 1));
}
uint8_t* tprofile::MarginRecord(int a) {
    assert(a >= 1 && a <= 3);
    return At(kMarginRecords + kMarginRecordSize * (a - 1));
}

// Created on the first call with the default ScreenMetrics, so its window and printer defaults are
// based on 1024 by 768 and 600 pixels per inch.
tprofile& Profile() {
    static tprofile profile;
    return profile;
}

namespace {

constexpr const char* kProfileFileName = "KNRDPROF.632";
constexpr const char* kShippedProfileName = "prof632.org";

// Finds out by creating a file, which also covers read-only volumes, and removes it again. An
// empty folder name means the current folder, and a failed removal does not change the answer.
bool FolderWritable(const std::string& dir) {
    std::filesystem::path probe = std::filesystem::path(dir.empty() ? "." : dir) / ".kinreed-write-probe";
    std::ofstream out(probe, std::ios::binary);
    if (!out) return false;
    out.close();
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return true;
}

// XDG_CONFIG_HOME wins if set and not empty, then .config under HOME, then .config under the
// current folder: HOME=/home/user gives /home/user/.config/kinreed/.
std::string UserConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.config";
    return base + PathSeparator + "kinreed" + PathSeparator;
}

// True means that the file could be opened, not that it held anything: an empty one leaves the
// defaults in place and still ends the search in LoadProfileFile.
bool ReadProfileFrom(tprofile& profile, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    profile.ReadProfile(in);
    return true;
}

}  // namespace

// Probes the folder anew at each call, so the answer follows its present permissions.
std::string ProfileFilePath() {
    if (FolderWritable(ProgramDir())) return ProgramDir() + kProfileFileName;
    return UserConfigFolder() + kProfileFileName;
}

void LoadProfileFile(tprofile& profile) {
    // Needed for the case that neither file opens, since ReadProfile is then not reached.
    profile.SetDefaults();
    // A user's own copy wins; the shipped file in the program folder serves until there is one.
    if (!ReadProfileFrom(profile, ProfileFilePath())) ReadProfileFrom(profile, ProgramDir() + kProfileFileName);
}

bool SaveProfileFile(const tprofile& profile) {
    const std::string path = ProfileFilePath();
    std::error_code ec;
    // The user's folder may not exist yet. Errors are not checked here: if the folder is still
    // missing, the open below fails and the result is false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // flush pushes the buffered bytes out now, so a full disk shows in the result instead of going
    // unnoticed in the destructor.
    return out && profile.WriteProfile(out) && out.flush();
}

void ResetProfileToShipped(tprofile& profile) {
    const std::string language = profile.ProfileString(1);
    // Reads into a copy, so that a missing shipped file leaves the caller's profile untouched; the
    // copy also brings along the screen metrics that the defaults need.
    tprofile shipped = profile;
    if (!ReadProfileFrom(shipped, ProgramDir() + kShippedProfileName)) return;
    profile = shipped;
    // The shipped bytes have replaced string 1, so the user's language goes back in last.
    profile.SetProfileString(1, language);
}

}  // namespace kinreed
