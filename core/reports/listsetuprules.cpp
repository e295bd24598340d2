/*
 * Turns the report setup's choices into a report job and keeps them between uses. A table with one
 * row per kind says which boxes and pages a kind offers, and the small rule functions answer from
 * it. ReadListSetup and StoreListSetup are mirror images that move the choices between the
 * dialog's form and the profile and database header. PrepareListJob applies the rules, fills the
 * job and has the persons collected. When FollowsWithClosingIndex says so, TurnIntoClosingIndex
 * afterwards reuses the same job for the name index.
 */
#include "reports/listsetuprules.h"

#include <algorithm>
#include <limits>

#include "app/profile.h"
#include "app/textutil.h"
#include "data/database.h"
#include "reports/jobpersons.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {

// Setting words of the setup.
constexpr int kMosaicCellWord = 16, kPreviewLimitWord = 25, kKindWord = 27, kSortWord = 28;
constexpr int kPictureSizeWord = 30, kScopeWord = 31, kFormWord = 32;
// Bytes of the profile's report settings: byte n is box d`n`; 34 and 35 the mosaic's
// person and family pictures left out; 36 every initial; 37..40 the header flags.
constexpr int kMosaicPersonsOffByte = 34, kMosaicFamiliesOffByte = 35, kAllNamesByte = 36;
constexpr int kHeaderTitleByte = 37, kHeaderPageByte = 38, kHeaderDateByte = 39, kClosingIndexByte = 40;
// A job option beyond the 33 boxes, set from allNames and not filtered by kind.
constexpr int kAllNamesOption = 36;
// Picture patterns of the database header.
constexpr int kPersonPatternSlot = 1, kFamilyPatternSlot = 3;
// Longer patterns are cut to this length before they are compared and stored.
constexpr size_t kPatternLength = 15;

constexpr int32_t kBlankSheetsKind = 6, kDescendantsKind = 8, kPlaceIndexKind = 12, kSharedDataKind = 15;
constexpr int32_t kSharedOverviewKind = 115;
constexpr int kAncestorNumberOption = 15, kAncestorSortChoice = 7, kGenerationSort = 6;
constexpr int kDefaultGenerationLimit = 99, kDefaultPreviewLimit = 100, kMaxPreviewLimit = 1000;
constexpr int kMinPictureSize = 30, kMaxPictureSize = 200;
// A side below 31 is replaced by 30, so 30 is in effect the smallest cell.
constexpr int kMinMosaicCell = 31, kDefaultMosaicCell = 30, kMaxMosaicCell = 150;

// Boxes d1..d33 as bits 1..33.
using OptionSet = uint64_t;
// Box n is bit n itself, leaving bit 0 unused; d32 and d33 are why the set needs 64 bits.
constexpr OptionSet Bit(int n) { return OptionSet{1} << n; }
// Both ends are included: Range(4, 6) sets bits 4, 5 and 6, which is 16 + 32 + 64 = 112.
constexpr OptionSet Range(int from, int to) {
    OptionSet set = 0;
    for (int n = from; n <= to; ++n) set |= Bit(n);
    return set;
}
constexpr OptionSet kAllOptions = Range(1, kContentsOptions);

// What one kind offers. The rows are found by position, so a new kind needs its row at kind - 2.
struct KindLayout {
    OptionSet options;
    ContentsPage contents;
    PersonsPage persons;
};

// Shared by kinds 14 and 15: of the first twenty boxes it leaves out d2, d3, d10 and d15.
constexpr OptionSet kPersonDetails = Bit(1) | Range(4, 9) | Range(11, 14) | Range(16, 20);

// Kinds 2..15.
constexpr KindLayout kKindLayouts[] = {
    {0, ContentsPage::Blank, PersonsPage::Persons},                                              // 2
    {kAllOptions & ~Bit(17) & ~Bit(29), ContentsPage::MultipleData, PersonsPage::Persons},       // 3
    {kAllOptions & ~Bit(29), ContentsPage::MultipleData, PersonsPage::Persons},                  // 4
    {kAllOptions & ~Bit(17) & ~Bit(29), ContentsPage::MultipleData, PersonsPage::Persons},       // 5
    {kAllOptions & ~Bit(17) & ~Bit(29), ContentsPage::Blank, PersonsPage::Blank},                // 6
    {Bit(1) | Range(4, 14) | Bit(16) | Range(18, 20) | Bit(30), ContentsPage::MultipleData, PersonsPage::Persons},
    {Range(1, 9) | Range(11, 13) | Range(18, 21), ContentsPage::MultipleData, PersonsPage::Persons},  // 8
    {Range(1, 9) | Range(11, 13) | Range(18, 20) | Range(22, 29) | Bit(31), ContentsPage::MultipleData,
     PersonsPage::Persons},                                                                      // 9
    {0, ContentsPage::Mosaic, PersonsPage::Persons},                                             // 10
    {0, ContentsPage::FormList, PersonsPage::Persons},                                           // 11
    {0, ContentsPage::LetterLimits, PersonsPage::Blank},                                         // 12
    {Bit(16), ContentsPage::LetterLimits, PersonsPage::Persons},                                 // 13
    {kPersonDetails, ContentsPage::MultipleData, PersonsPage::Persons},                          // 14
    {kPersonDetails, ContentsPage::SharedData, PersonsPage::Blank},                              // 15
};

// Kinds outside the list take the nearest row: the shared overview, kind 115, is clamped to 15 and
// reads row 13, the one of the shared data.
const KindLayout& LayoutOf(int32_t kind) {
    const int32_t k = std::clamp(kind, kFirstSetupKind, kLastSetupKind);
    return kKindLayouts[k - kFirstSetupKind];
}

// Scope 3, ancestors together with descendants, does not qualify; the scope must be ancestors
// alone.
bool TakesAncestorNumber(int32_t kind, int32_t scope) {
    return scope == kScopeAncestors && (kind == 3 || kind == 4 || kind == 11);
}

// Box captions d1..d33: language texts, negative for database captions.
constexpr int kOptionCaptions[kContentsOptions] = {821, 822, 823, 824,  825, 826, 827, -4,  -5,   828,  829,
                                                   830, 831, 948, 833,  949, 835, -1,  -2,  -3,   181,  1015,
                                                   1016, -6, 948, 949, 828, 188, 835, 1059, 836, 1675, 1675};

// Callers that check a range afterwards pass 0 as fallback, which lies below their minimum, so
// unreadable text is handled like a number out of range.
int NumberOr(const std::string& text, int fallback) {
    int value = 0;
    return ParseInt(text, value) ? value : fallback;
}

bool SettingByte(tprofile& profile, int n) { return profile.ReportSettings()[n] != 0; }

// Limits the value to what a 16-bit setting holds: 40000 is stored as 32767 instead of wrapping
// round to -25536.
int16_t ToWord(int value) {
    return static_cast<int16_t>(std::clamp(value, int{std::numeric_limits<int16_t>::min()},
                                           int{std::numeric_limits<int16_t>::max()}));
}

}  // namespace

// The settings keep the position in this list, not the scope code, so reordering the entries would
// change what a stored choice means. No kind gets an empty list, which ListSetupChoices::Scope
// relies on.
std::vector<ScopeEntry> ScopesOfKind(int32_t kind) {
    if (kind == kDescendantsKind || kind == kBookReport) return {{1123, kScopeDescendants}};
    if (kind == kPlaceIndexKind) return {{1082, kScopeAllPersons}};
    return {{841, kScopeStartPerson},       {1082, kScopeAllPersons},   {1083, kScopeAncestors},
            {1084, kScopeAncestorsAndDescendants}, {1123, kScopeDescendants}, {1085, kScopeRelatives},
            {1086, kScopeRelativesWithSpouses}, {1087, kScopeOwnFamilies}};
}

ContentsPage ContentsPageOfKind(int32_t kind) { return LayoutOf(kind).contents; }
PersonsPage PersonsPageOfKind(int32_t kind) { return LayoutOf(kind).persons; }

bool OptionEnabled(int32_t kind, int32_t scope, int n) {
    if (n < 1 || n > kContentsOptions) return false;
    // Decided ahead of the table, whose rows know nothing of the scope. Kind 11 has no boxes in
    // its row and still offers d15 with the ancestor scope, while kind 3 has the bit set but loses
    // d15 with any other scope.
    if (n == kAncestorNumberOption) return TakesAncestorNumber(kind, scope);
    return (LayoutOf(kind).options & Bit(n)) != 0;
}

bool SortChoiceEnabled(int32_t kind, int32_t scope, int n) {
    if (n < 1 || n > kSortChoices) return false;
    return n != kAncestorSortChoice || TakesAncestorNumber(kind, scope);
}

// Relies on the walks being numbered without a gap from 1 to 5; own families (6), all persons (14)
// and the start person (15) fall outside.
bool ScopeHasGenerationLimit(int32_t scope) { return scope >= kScopeDescendants && scope <= kScopeRelativesWithSpouses; }

// With kind 3, choice 7 stays 7 for the ancestor scope but becomes 1 for descendants. The fixed
// kinds are settled first, so the choice has no effect on them.
int32_t EffectiveSortCode(int32_t kind, int32_t scope, int32_t chosen) {
    if (kind == kBlankSheetsKind || kind == kDescendantsKind) return 0;
    if (kind == kBookReport) return kGenerationSort;
    return SortChoiceEnabled(kind, scope, chosen) ? chosen : 1;
}

// Box 8, for example, gives -4, the database's caption 4. A number outside 1..33 gives 0.
int OptionCaption(int n) { return n >= 1 && n <= kContentsOptions ? kOptionCaptions[n - 1] : 0; }

int GenerationLimitOf(const std::string& text) { return NumberOr(text, kDefaultGenerationLimit); }
int64_t StartNumberOf(const std::string& text) { return NumberOr(text, 1); }
int32_t FirstPageNumberOf(const std::string& text) { return NumberOr(text, 1); }

// A value out of range is replaced, not clamped: 1500 gives 100, not 1000.
int32_t PreviewPageLimit(const tprofile& profile) {
    const int limit = profile.SettingWord(kPreviewLimitWord);
    return limit >= 1 && limit <= kMaxPreviewLimit ? limit : kDefaultPreviewLimit;
}

// A position kept from a kind with a longer list may not exist here: position 4 under kind 8,
// whose list has one entry, gives descendants.
int32_t ListSetupChoices::Scope() const {
    const std::vector<ScopeEntry> scopes = ScopesOfKind(kind);
    return scopePosition >= 0 && scopePosition < static_cast<int>(scopes.size()) ? scopes[scopePosition].code
                                                                                 : scopes.front().code;
}

ListSetupChoices ReadListSetup(tprofile& profile, const Database& db) {
    ListSetupChoices choices;
    // The word holds the position in the kind list, so 1 means kind 3; a word beyond either end is
    // pulled back to kind 2 or 15.
    choices.kind = std::clamp<int32_t>(profile.SettingWord(kKindWord) + kFirstSetupKind, kFirstSetupKind, kLastSetupKind);
    choices.scopePosition = std::max<int>(0, profile.SettingWord(kScopeWord));
    choices.formPosition = std::max<int>(0, profile.SettingWord(kFormWord));
    // Stored from 0 but used from 1: word 6 is sort choice 7.
    choices.sortCode = std::clamp(profile.SettingWord(kSortWord) + 1, 1, kSortChoices);
    for (int n = 1; n <= kContentsOptions; ++n) choices.options[n] = SettingByte(profile, n);
    choices.allNames = SettingByte(profile, kAllNamesByte);
    choices.headerTitle = SettingByte(profile, kHeaderTitleByte);
    choices.headerPageNumber = SettingByte(profile, kHeaderPageByte);
    choices.headerDate = SettingByte(profile, kHeaderDateByte);
    choices.closingIndex = SettingByte(profile, kClosingIndexByte);
    // These two bytes mean "left out", the reverse of the choices, so zero bytes show both sorts
    // of pictures.
    choices.mosaicPersons = !SettingByte(profile, kMosaicPersonsOffByte);
    choices.mosaicFamilies = !SettingByte(profile, kMosaicFamiliesOffByte);
    // The picture patterns belong to the database, unlike the other choices, which come from the
    // profile.
    choices.personPictures = db.Header.Pattern(kPersonPatternSlot);
    choices.familyPictures = db.Header.Pattern(kFamilyPatternSlot);
    const int pictureSize = profile.SettingWord(kPictureSizeWord);
    choices.pictureSize = IntText(pictureSize >= kMinPictureSize && pictureSize <= kMaxPictureSize ? pictureSize
                                                                                                     : kMinPictureSize);
    choices.previewLimit = IntText(PreviewPageLimit(profile));
    const int cell = profile.SettingWord(kMosaicCellWord);
    choices.mosaicCell = IntText(cell >= kMinMosaicCell ? cell : kDefaultMosaicCell);
    return choices;
}

void StoreListSetup(const ListSetupChoices& choices, tprofile& profile, Database& db) {
    // Cut before the comparison, so the extra characters of an overlong pattern do not by
    // themselves count as a change.
    const std::string personPattern = choices.personPictures.substr(0, kPatternLength);
    const std::string familyPattern = choices.familyPictures.substr(0, kPatternLength);
    // Without this test, confirming the dialog with the same patterns would mark the database as
    // changed.
    if (personPattern != db.Header.Pattern(kPersonPatternSlot) || familyPattern != db.Header.Pattern(kFamilyPatternSlot)) {
        db.Header.SetPattern(kPersonPatternSlot, personPattern);
        db.Header.SetPattern(kFamilyPatternSlot, familyPattern);
        db.Modified = true;
    }
    // Points into the profile's own settings, so each assignment below changes the profile
    // directly. Byte n belongs to box n, and byte 0 is not touched.
    uint8_t* bytes = profile.ReportSettings();
    for (int n = 1; n <= kContentsOptions; ++n) bytes[n] = choices.options[n] ? 1 : 0;
    bytes[kAllNamesByte] = choices.allNames ? 1 : 0;
    bytes[kHeaderTitleByte] = choices.headerTitle ? 1 : 0;
    bytes[kHeaderPageByte] = choices.headerPageNumber ? 1 : 0;
    bytes[kHeaderDateByte] = choices.headerDate ? 1 : 0;
    bytes[kClosingIndexByte] = choices.closingIndex ? 1 : 0;
    bytes[kMosaicPersonsOffByte] = choices.mosaicPersons ? 0 : 1;
    bytes[kMosaicFamiliesOffByte] = choices.mosaicFamilies ? 0 : 1;
    // The offsets taken off here are the ones ReadListSetup adds, so both must change together:
    // kind 3 is stored as 1, sort code 1 as 0.
    profile.SetSettingWord(kKindWord, ToWord(choices.kind - kFirstSetupKind));
    profile.SetSettingWord(kScopeWord, ToWord(choices.scopePosition));
    profile.SetSettingWord(kFormWord, ToWord(choices.formPosition));
    profile.SetSettingWord(kSortWord, ToWord(choices.sortCode - 1));
    const int preview = NumberOr(choices.previewLimit, 0);
    // A limit that is unreadable or out of range leaves the earlier setting in place, whereas the
    // picture size and the mosaic cell below go back to their defaults.
    if (preview >= 1 && preview <= kMaxPreviewLimit) profile.SetSettingWord(kPreviewLimitWord, ToWord(preview));
    const int pictureSize = NumberOr(choices.pictureSize, 0);
    // "250" and text that is no number are both stored as 30.
    profile.SetSettingWord(kPictureSizeWord, ToWord(pictureSize >= kMinPictureSize && pictureSize <= kMaxPictureSize
                                                        ? pictureSize
                                                        : kMinPictureSize));
    const int cell = NumberOr(choices.mosaicCell, 0);
    // Has no upper limit here; PrepareListJob applies the 150 mm maximum when it fills the job.
    profile.SetSettingWord(kMosaicCellWord, ToWord(cell >= kMinMosaicCell ? cell : kDefaultMosaicCell));
}

ListJobOutcome PrepareListJob(Database& db, const tprofile& profile, const ListSetupChoices& choices,
                              int32_t startPerson, tlistparm& job) {
    // Settled first, because the sort code and the boxes below depend on it.
    const int32_t scope = choices.Scope();
    job.Kind = choices.kind;
    job.Scope = scope;
    job.SortOrder = EffectiveSortCode(choices.kind, scope, choices.sortCode);
    job.FirstPageNumber = FirstPageNumberOf(choices.firstPage);
    // Writes all 33 boxes, so none stays set from an earlier run. A checked box the kind does not
    // offer is off in the job but stays checked in the choices: d17 has no effect with kind 3 and
    // counts again with kind 4.
    for (int n = 1; n <= kContentsOptions; ++n) job.SetOption(n, choices.options[n] && OptionEnabled(job.Kind, scope, n));
    job.SetOption(kAllNamesOption, choices.allNames);
    job.HeaderTitle = choices.headerTitle;
    job.HeaderPageNumber = choices.headerPageNumber;
    job.HeaderDate = choices.headerDate;
    job.ClosingIndex = choices.closingIndex;
    // Keeps the first character of each limit; an empty one stays empty.
    job.LowerLetters = choices.lowerLetter.substr(0, 1);
    job.UpperLetters = choices.upperLetter.substr(0, 1);
    const int cell = NumberOr(choices.mosaicCell, 0);
    // An entry of 200 becomes 150, and one of 20 becomes 30.
    job.MosaicCellMm = std::min(cell >= kMinMosaicCell ? cell : kDefaultMosaicCell, kMaxMosaicCell);
    job.MosaicPersonPictures = choices.mosaicPersons;
    job.MosaicFamilyPictures = choices.mosaicFamilies;
    // Emptied ahead of the early returns below, so a place index or shared-data report does not
    // carry persons from the previous list.
    job.Items.clear();
    job.IndexItems.clear();
    tperson* start = db.Person(startPerson);
    // A number without a person in use leaves the job without a start person.
    job.StartPerson = start && start->InUse() ? start : nullptr;

    // The place index works without chosen persons, so nothing is collected and the report can
    // open at once.
    if (job.Kind == kPlaceIndexKind) {
        job.Scope = kScopeNone;
        return ListJobOutcome::OpenReport;
    }
    if (job.Kind == kSharedDataKind) {
        job.Scope = kScopeNone;
        job.AllShared = choices.allShared;
        job.SharedDataKind = std::clamp<int32_t>(choices.sharedKind, 1, 3);
        // Changed after the boxes were filtered, so the overview keeps those allowed for kind 15.
        if (choices.sharedOverview) job.Kind = kSharedOverviewKind;
        // Whether there is anything to print depends on the titles of the chosen shared kind;
        // allShared plays no part in this test.
        return db.Shared.TitleList(static_cast<uint16_t>(job.SharedDataKind)).empty() ? ListJobOutcome::NothingToPrint
                                                                                      : ListJobOutcome::OpenReport;
    }
    JobPersonRequest request;
    request.kind = job.Kind;
    request.scope = scope;
    // The effective sort code, not the chosen one, so a choice the kind does not offer cannot
    // reach the collection.
    request.sortCode = job.SortOrder;
    request.filter = choices.filter;
    request.generationLimit = GenerationLimitOf(choices.generationLimit);
    request.startNumber = StartNumberOf(choices.startNumber);
    request.startPerson = startPerson;
    request.closingIndex = choices.closingIndex;
    // Reached by the person reports alone; a false result means there is nobody to print.
    return CollectJobPersons(db, profile, request, job) ? ListJobOutcome::OpenReport : ListJobOutcome::NothingToPrint;
}

// Looks at the chosen kind, not the job's: the shared overview turns the job into kind 115, but
// the choice remains 15 and is still excluded here.
bool FollowsWithClosingIndex(const ListSetupChoices& choices) {
    return choices.closingIndex && choices.kind != kBlankSheetsKind && choices.kind != kPlaceIndexKind &&
           choices.kind != kSharedDataKind;
}

int32_t TurnIntoClosingIndex(tlistparm& job) {
    // Saved before it is overwritten below, so that the caller can restore it.
    const int32_t kind = job.Kind;
    // The printed list's items are replaced, not added to. The explicit clear afterwards is needed
    // because a moved-from vector is not guaranteed to be empty.
    job.Items = std::move(job.IndexItems);
    job.IndexItems.clear();
    job.StartPerson = nullptr;
    job.Kind = kClosingIndexReport;
    job.Scope = kScopeNone;
    return kind;
}

}  // namespace kinreed
