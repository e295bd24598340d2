// libFuzzer target: any bytes as the settings profile, read as the program reads it at start-up and
// then handed to every window's settings reader and to the date rules. The profile must keep the
// bytes it read and the defaults behind them, every text taken from it must fit its field, and no
// setting, however wild, may reach past a table.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/dates.h"
#include "app/profile.h"
#include "app/settingsrules.h"
#include "check/datachecksettings.h"
#include "check/searchsettings.h"
#include "data/database.h"
#include "data/filterrecord.h"
#include "data/personfields.h"
#include "exchange/gedcommapping.h"
#include "exchange/htmlsettings.h"
#include "reports/listsetuprules.h"
#include "trees/treepresets.h"
#include "trees/treesetup.h"

namespace {

using namespace kinreed;

void Require(bool condition) {
    if (!condition) std::abort();
}

// The record as read: the file's bytes first, the defaults behind a shorter file, and the same
// bytes written out again.
void CheckImage(const tprofile& profile, std::string_view file) {
    const tprofile defaults;
    const size_t read = std::min(file.size(), tprofile::kSize);
    for (size_t i = 0; i < tprofile::kSize; ++i)
        Require(profile.Bytes()[i] == (i < read ? static_cast<uint8_t>(file[i]) : defaults.Bytes()[i]));
    std::ostringstream out;
    Require(profile.WriteProfile(out));
    const std::string written = out.str();
    Require(written.size() == tprofile::kSize);
    Require(std::equal(written.begin(), written.end(), profile.Bytes().begin(),
                       [](char out, uint8_t kept) { return static_cast<uint8_t>(out) == kept; }));
}

void CheckTexts(const tprofile& profile) {
    for (int k = 1; k <= 10; ++k) Require(profile.ProfileString(k).size() <= 100);
    Require(profile.AutoOpenName().size() <= 80);
    for (int entry = 1; entry <= 4; ++entry) Require(profile.RecentDatabase(entry).size() <= 128);
    for (int k = 0; k <= 30; ++k) Require(profile.FieldSymbol(k).size() <= 5);
    for (int i = 1; i <= 4; ++i) Require(profile.Font(i).name.size() <= 31);
    for (int a = 1; a <= 2; ++a) Require(ReadFilterRecord(profile, a).value.size() <= kFilterValueLength);
}

// Every reader of a window's settings, on a copy, since some read their region in place.
void ReadEverySetting(const tprofile& read) {
    tprofile profile = read;
    const SearchSettings search = LoadSearchSettings(profile);
    Require(search.First.size() <= SearchSettings::kMaxText && search.Second.size() <= SearchSettings::kMaxText);
    const TreeSetupChoices tree = ReadTreeSetup(profile);
    Require(tree.kind >= 1 && tree.kind <= 7);
    ProfileTreeDirection(profile);
    std::array<int32_t, kToolbarSlots> existing{};
    for (int k = 0; k < kToolbarSlots; ++k) existing[static_cast<size_t>(k)] = 100 + k;
    const ToolbarChoice toolbar = SplitToolbarButtons(profile, existing);
    Require(toolbar.used.size() + toolbar.available.size() <= 2 * existing.size());
    MappingFromProfile(profile);
    ReadHtmlSettings(profile);
    LoadDataCheckSettings(profile);
    PreviewPageLimit(profile);
    const Database db;
    const ListSetupChoices list = ReadListSetup(profile, db);
    Require(list.sortCode >= 1 && list.sortCode <= 7);
    RefreshFieldSymbols(profile);
}

// Dates are read and written in the profile's date format.
void UseDateFormat(const tprofile& read) {
    Profile() = read;
    for (const char* date : {"12.03.1890", "1890-03-12", "03/12/1890", "Abt 1890", "12 Mar 1890"}) {
        DateValueOf(date);
        YearOf(date);
    }
    DateToText(12, 3, 1890);
    Profile().SetDefaults();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    std::istringstream in{std::string(file)};
    tprofile profile;
    Require(profile.ReadProfile(in) == (size > 0));
    CheckImage(profile, file);
    CheckTexts(profile);
    ReadEverySetting(profile);
    UseDateFormat(profile);
    ResetFieldSymbols();
    return 0;
}
