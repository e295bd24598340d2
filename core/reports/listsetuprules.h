#pragma once
// The report setup's choices: which report, which persons, which contents, how sorted
// and headed, as the settings keep them from one use to the next; what each report
// kind offers; and the OK step that turns the choices into the report job.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kinreed {

class Database;
class tprofile;
struct tlistparm;

// The kinds of the setup's kind list: kind = list position + 2.
inline constexpr int32_t kFirstSetupKind = 2;
inline constexpr int32_t kLastSetupKind = 15;
inline constexpr int kContentsOptions = 33;  // d1..d33
inline constexpr int kSortChoices = 7;       // s1..s7

// Scope codes of the person choice.
enum ScopeCode : int32_t {
    kScopeDescendants = 1,
    kScopeAncestors = 2,
    kScopeAncestorsAndDescendants = 3,
    kScopeRelatives = 4,
    kScopeRelativesWithSpouses = 5,
    kScopeOwnFamilies = 6,
    kScopeAllPersons = 14,
    kScopeStartPerson = 15,
    kScopeNone = 99,  // the report does not work on chosen persons
};

// The contents page a kind shows, and its persons page.
enum class ContentsPage { MultipleData, FormList, Mosaic, LetterLimits, Blank, SharedData };
enum class PersonsPage { Persons, Blank };

struct ScopeEntry {
    int text = 0;  // language text of the entry
    int32_t code = 0;
};

// The scope list of a kind, in list order.
std::vector<ScopeEntry> ScopesOfKind(int32_t kind);
ContentsPage ContentsPageOfKind(int32_t kind);
PersonsPage PersonsPageOfKind(int32_t kind);
// Whether box d`n` (1..33) counts for a kind and scope; the ancestor number needs the ancestor scope.
bool OptionEnabled(int32_t kind, int32_t scope, int n);
// Whether sort choice s`n` (1..7) can be chosen; the ancestor number needs the ancestor scope.
bool SortChoiceEnabled(int32_t kind, int32_t scope, int n);
// The generation limit counts for the walks of scopes 1 to 5.
bool ScopeHasGenerationLimit(int32_t scope);
// The sort code a run uses: kinds 6 and 8 keep the collection order, the book sorts by generation,
// a choice the kind and scope do not offer falls back to the full name.
int32_t EffectiveSortCode(int32_t kind, int32_t scope, int32_t chosen);

// The language text on box d`n`, or (negative) the database caption of that number.
int OptionCaption(int n);

// Numbers typed into the dialog: what is not a number falls back to the default.
int GenerationLimitOf(const std::string& text);  // 99
int64_t StartNumberOf(const std::string& text);  // 1
int32_t FirstPageNumberOf(const std::string& text);  // 1
// The preview page limit of the settings, 1..1000; 100 when the settings hold none.
int32_t PreviewPageLimit(const tprofile& profile);

struct ListSetupChoices {
    int32_t kind = 3;
    int scopePosition = 0;  // position in the kind's scope list
    int formPosition = 0;
    int32_t sortCode = 1;   // 1..7
    std::array<bool, kContentsOptions + 1> options{};  // 1..33
    bool allNames = true;   // the indexes of kinds 12 and 13 list every initial
    bool headerTitle = false, headerPageNumber = false, headerDate = false, closingIndex = false;
    bool filter = false;    // only persons passing the profile's person filter
    std::string generationLimit = "99";
    std::string startNumber = "1";
    std::string firstPage = "1";
    std::string personPictures;  // picture patterns, at most 15 characters each
    std::string familyPictures;
    std::string pictureSize = "30";
    std::string previewLimit = "100";
    std::string mosaicCell = "30";
    bool mosaicPersons = true, mosaicFamilies = true;
    std::string lowerLetter = "A", upperLetter = "Z";
    int32_t sharedKind = 1;       // 1 places, 2 sources, 3 notes
    bool sharedOverview = false;  // the index of the shared records instead of their details
    bool allShared = false;       // also the records without contents

    // The scope code of the chosen position, the kind's first when the position is not in its list.
    int32_t Scope() const;
};

// The choices as the dialog opens: the kept ones from the settings and the database,
// the others at their defaults.
ListSetupChoices ReadListSetup(tprofile& profile, const Database& db);
// Keeps the choices; a picture pattern that changes marks the database changed.
void StoreListSetup(const ListSetupChoices& choices, tprofile& profile, Database& db);

// What the OK step came to.
enum class ListJobOutcome {
    OpenReport,     // the job is ready for the report window
    NothingToPrint, // no person chosen, nobody left, or no shared records: language text 27
};

// The OK step: fills the job from the choices and collects the persons from the start person
// (0 = none chosen). With a closing index, `job.IndexItems` holds its persons afterwards.
ListJobOutcome PrepareListJob(Database& db, const tprofile& profile, const ListSetupChoices& choices,
                              int32_t startPerson, tlistparm& job);

// A list of persons with the closing index checked is followed by the index of the persons it printed.
bool FollowsWithClosingIndex(const ListSetupChoices& choices);

// After the list's window: the job becomes the closing name index of the persons it printed.
// Returns the kind to restore afterwards.
int32_t TurnIntoClosingIndex(tlistparm& job);

}  // namespace kinreed
