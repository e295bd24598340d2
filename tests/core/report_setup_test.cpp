/*
 * Checks how the choices made for a report become a job: which persons are collected, in what
 * order, with which numbers, options and sort. The fixture builds one small family, and its tests
 * either send a request straight to CollectJobPersons or go through PrepareListJob, which first
 * turns the choices into such a request. Both fill the shared job, which the tests then read. The
 * later tests need no family: they check the rule tables, the reading of typed numbers, and the
 * storing of choices and filter conditions in the profile.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/langtext.h"
#include "app/profile.h"
#include "data/filterrecord.h"
#include "data/personfields.h"
#include "person_fixture.h"
#include "reports/jobpersons.h"
#include "reports/listparm.h"
#include "reports/listsetuprules.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;

// Karl and Maria Berg have Anna (1900) and Emil (1902); Anna and Hans Schulz have Otto
// (1926) and Greta (1930); Otto and Ilse have Paul (1955). Hans's parents are Fritz and
// Berta Schulz. Zoe Adler belongs to nobody.
class ReportSetupTest : public test::PersonFixture {
protected:
    // The order of creation fixes the record numbers, from Karl as the lowest to Berta as the
    // highest, and the tests that sort by record number expect exactly this order. The order of
    // the children in each family fixes the order of the walks. Adding a person in the middle
    // would change many expected lists.
    void SetUp() override {
        PersonFixture::SetUp();
        karl = &NewPerson(db, "Karl", "Berg", true, "1870");
        maria = &NewPerson(db, "Maria", "Berg", false, "1872");
        anna = &NewPerson(db, "Anna", "Berg", false, "1900");
        emil = &NewPerson(db, "Emil", "Berg", true, "1902");
        hans = &NewPerson(db, "Hans", "Schulz", true, "1898");
        otto = &NewPerson(db, "Otto", "Schulz", true, "1926");
        greta = &NewPerson(db, "Greta", "Schulz", false, "1930");
        ilse = &NewPerson(db, "Ilse", "Roth", false, "1928");
        paul = &NewPerson(db, "Paul", "Schulz", true, "1955");
        zoe = &NewPerson(db, "Zoe", "Adler", false, "1950");
        fritz = &NewPerson(db, "Fritz", "Schulz", true, "1860");
        berta = &NewPerson(db, "Berta", "Schulz", false, "1862");
        NewFamily(db, karl, maria, {anna, emil});
        NewFamily(db, hans, anna, {otto, greta});
        NewFamily(db, otto, ilse, {paul});
        NewFamily(db, fritz, berta, {hans});
    }

    // Gives false when nobody was found. The result goes into the fixture's job, so a second call
    // in the same test starts from a job that has been used.
    bool Collect(const JobPersonRequest& request) { return CollectJobPersons(db, filters, request, job); }

    // An item without a person shows as "-", so blank sheets keep their place and can be counted.
    static std::vector<std::string> Names(const std::vector<JobItem>& items) {
        std::vector<std::string> names;
        for (const JobItem& item : items) names.emplace_back(item.Person ? item.Person->FirstName() : "-");
        return names;
    }
    std::vector<std::string> Names() const { return Names(job.Items); }

    // A filter is made of two conditions, kept as records 1 and 2 of the profile. Storing them
    // does not switch the filter on; the request has to ask for it.
    void Filter(const FilterRecord& first, const FilterRecord& second) {
        StoreFilterRecord(filters, 1, first);
        StoreFilterRecord(filters, 2, second);
    }

    tlistparm job;
    tprofile filters;
    tperson *karl, *maria, *anna, *emil, *hans, *otto, *greta, *ilse, *paul, *zoe, *fritz, *berta;
};

struct ScopeCase {
    const char* name;
    int32_t scope;
    // The start person counts as generation 1. A limit of 1 therefore gives Anna alone, and a
    // limit of 2 adds Otto and Greta but not Paul.
    int generationLimit;
    std::vector<std::string> expected;  // sorted by record number
};

// GoogleTest uses this to print the parameter of a failed case; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const ScopeCase& c) { return out << c.name; }

class ReportScopeTest : public ReportSetupTest, public ::testing::WithParamInterface<ScopeCase> {};

// Sorting by record number makes the expected lists independent of the order in which a scope
// walks the family. The start person goes in as a record number and comes back in the job as a
// pointer.
TEST_P(ReportScopeTest, CollectsThePersonsOfTheScopeFromAnna) {
    JobPersonRequest request;
    request.scope = GetParam().scope;
    request.sortCode = 5;  // record number
    request.generationLimit = GetParam().generationLimit;
    request.startPerson = anna->ID();
    ASSERT_TRUE(Collect(request));
    EXPECT_EQ(Names(), GetParam().expected);
    EXPECT_EQ(job.StartPerson, anna);
}

// From Anna, the ancestors' descendants bring in her brother Emil but not her own children. The
// two scopes of relatives differ by Fritz and Berta, the parents of her husband. The function at
// the end names each case, and GoogleTest needs these names to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Scopes, ReportScopeTest,
    ::testing::Values(
        ScopeCase{"StartPersonOnly", kScopeStartPerson, 99, {"Anna"}},
        ScopeCase{"AllPersons", kScopeAllPersons, 99,
                  {"Karl", "Maria", "Anna", "Emil", "Hans", "Otto", "Greta", "Ilse", "Paul", "Zoe", "Fritz", "Berta"}},
        ScopeCase{"Ancestors", kScopeAncestors, 99, {"Karl", "Maria", "Anna"}},
        ScopeCase{"AncestorsAndTheirDescendantsLeaveOutOwnChildren", kScopeAncestorsAndDescendants, 99,
                  {"Karl", "Maria", "Anna", "Emil"}},
        ScopeCase{"Descendants", kScopeDescendants, 99, {"Anna", "Otto", "Greta", "Paul"}},
        ScopeCase{"DescendantsTwoGenerations", kScopeDescendants, 2, {"Anna", "Otto", "Greta"}},
        ScopeCase{"Relatives", kScopeRelatives, 99, {"Anna", "Hans", "Otto", "Greta", "Ilse", "Paul"}},
        ScopeCase{"RelativesWithSpousesParents", kScopeRelativesWithSpouses, 99,
                  {"Anna", "Hans", "Otto", "Greta", "Ilse", "Paul", "Fritz", "Berta"}},
        ScopeCase{"OwnFamilies", kScopeOwnFamilies, 99, {"Anna", "Hans", "Otto", "Greta"}},
        ScopeCase{"AncestorsOneGenerationIsTheStartPerson", kScopeAncestors, 1, {"Anna"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Sort code 0 leaves the walk as it is: each child is followed by all of its own descendants
// before the next child comes. Paul therefore stands before Greta, and Emil, the second child of
// Karl, comes last.
TEST_F(ReportSetupTest, DescendantsListKeepsTheWalkOrderAndNumbersTheItems) {
    JobPersonRequest request{.kind = 8, .scope = kScopeDescendants, .sortCode = 0, .startPerson = karl->ID()};
    // Both numbers are left over from an earlier run. Anna is in the list, so her 77 is replaced
    // by her position 2; Zoe is not, so her 5 has to go back to 0.
    anna->Generation = 77;
    zoe->Generation = 5;
    ASSERT_TRUE(Collect(request));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Karl", "Anna", "Otto", "Paul", "Greta", "Emil"}));
    // For this kind Generation holds the position in the list, counted from 1, and not the depth
    // in the family: Emil gets 6 although he is a child of the start person.
    for (size_t i = 0; i < job.Items.size(); ++i) EXPECT_EQ(job.Items[i].Person->Generation, static_cast<int>(i + 1));
    EXPECT_EQ(zoe->Generation, 0) << "persons outside the list lose an old number";
}

// Within one surname the first names decide, so Berta Schulz comes before Fritz although her
// record is later.
TEST_F(ReportSetupTest, PersonListSortedBySurname) {
    JobPersonRequest request{.kind = 3, .scope = kScopeAllPersons, .sortCode = 2};
    ASSERT_TRUE(Collect(request));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Zoe", "Anna", "Emil", "Karl", "Maria", "Ilse", "Berta", "Fritz",
                                                 "Greta", "Hans", "Otto", "Paul"}));
    // The key starts with the surname, a comma and the first name. The 12 characters end at the
    // opening bracket, so what follows it is left open.
    EXPECT_EQ(job.Items.front().Key.substr(0, 12), "Adler, Zoe (");
}

TEST_F(ReportSetupTest, EqualKeysStayInCollectionOrder) {
    // Sorted by generation: Anna and Emil share generation 2, Otto and Greta generation 3.
    JobPersonRequest request{.kind = 3, .scope = kScopeDescendants, .sortCode = 6, .startPerson = karl->ID()};
    // The walk finds Karl, Anna, Otto, Paul, Greta, Emil. Sorting by generation moves Emil up
    // behind Anna and Paul to the end, while Anna and Otto stay ahead of those who share their
    // generation. A sort that is not stable could swap them.
    ASSERT_TRUE(Collect(request));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Karl", "Anna", "Emil", "Otto", "Greta", "Paul"}));
}

TEST_F(ReportSetupTest, AncestorWalkStartsAtTheStartNumber) {
    // An old number on somebody outside the walk, which must be cleared to 0.
    paul->AncestorNumber = 99;
    JobPersonRequest request{.kind = 3, .scope = kScopeAncestors, .sortCode = 7, .startNumber = 5,
                             .startPerson = anna->ID()};
    ASSERT_TRUE(Collect(request));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Karl", "Maria"}));
    // A father has twice the number of his child and a mother one more: from 5 this gives 2 * 5 =
    // 10 for Karl and 11 for Maria.
    EXPECT_EQ(anna->AncestorNumber, 5);
    EXPECT_EQ(karl->AncestorNumber, 10);
    EXPECT_EQ(maria->AncestorNumber, 11);
    EXPECT_EQ(paul->AncestorNumber, 0);
}

TEST_F(ReportSetupTest, MaleOrImpossibleConditionListsExactlyTheMen) {
    // Combination 1 accepts a person who meets either condition. Nobody meets the second, so the
    // six men have to come from the first; if both had to hold, the list would be empty.
    Filter({.field = 62, .comparison = 0, .combination = 1, .value = {}}, {.field = 1, .comparison = 2, .value = "Nobody"});
    JobPersonRequest request{.kind = 3, .scope = kScopeAllPersons, .sortCode = 5, .filter = true};
    ASSERT_TRUE(Collect(request));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Karl", "Emil", "Hans", "Otto", "Paul", "Fritz"}));
}

TEST_F(ReportSetupTest, FilterIsOnlyAppliedWhenAsked) {
    // The stored condition would shorten the list, but the request does not set filter, so all
    // twelve persons remain.
    Filter({.field = 62, .combination = 2, .value = {}}, {});
    JobPersonRequest request{.kind = 3, .scope = kScopeAllPersons, .sortCode = 5};
    ASSERT_TRUE(Collect(request));
    EXPECT_EQ(job.Items.size(), 12u);
}

TEST_F(ReportSetupTest, NothingToPrint) {
    // No start person for a walk.
    EXPECT_FALSE(Collect({.kind = 3, .scope = kScopeDescendants, .sortCode = 1}));
    EXPECT_TRUE(job.Items.empty());
    // A deleted start person counts as none.
    Database empty;
    tperson& gone = NewPerson(empty, "Gone", "Away", true);
    // The record still exists but its number is now 0, so asking for start person 1 finds a record
    // that no longer counts.
    gone.SetInt(kPersonID, 0);
    EXPECT_FALSE(CollectJobPersons(empty, filters, {.scope = kScopeStartPerson, .startPerson = 1}, job));
    // Everybody filtered out.
    Filter({.field = 1, .comparison = 2, .combination = 2, .value = "Nobody"}, {});
    // The scope takes in everybody and the condition lets nobody through. An empty result also
    // leaves no start person in the job.
    EXPECT_FALSE(Collect({.kind = 3, .scope = kScopeAllPersons, .sortCode = 1, .filter = true}));
    EXPECT_TRUE(job.Items.empty());
    EXPECT_EQ(job.StartPerson, nullptr);
}

// The scope would need a start person and none is given. The result is still ten items without a
// person, one for each sheet.
TEST_F(ReportSetupTest, BlankSheetsNeedNoPerson) {
    ASSERT_TRUE(Collect({.kind = 6, .scope = kScopeDescendants, .sortCode = 0}));
    EXPECT_EQ(Names(), std::vector<std::string>(10, "-"));
}

// Emil and Paul have neither children nor pictures and drop out. Greta has no children either and
// stays because of her picture.
TEST_F(ReportSetupTest, BookTakesPersonsWithChildrenOrPicturesByGeneration) {
    greta->Refs = {0, 12};  // a picture
    ListSetupChoices choices;
    choices.kind = kBookReport;
    choices.sortCode = 2;  // the book sorts by generation whatever was chosen
    ASSERT_EQ(PrepareListJob(db, filters, choices, karl->ID(), job), ListJobOutcome::OpenReport);
    EXPECT_EQ(job.Scope, kScopeDescendants);
    EXPECT_EQ(job.SortOrder, 6);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Karl", "Anna", "Otto", "Greta"}));
    // Again the position in the finished list and not the depth: Greta is in the third generation
    // but fourth in the list. Paul was left out and has 0.
    EXPECT_EQ(greta->Generation, 4);
    EXPECT_EQ(paul->Generation, 0);
}

TEST_F(ReportSetupTest, ClosingIndexListsEveryPrintedPersonOnceByName) {
    // Page numbers left from an earlier printing must be cleared, or the index could show pages of
    // another report.
    otto->PageStamp = 7;
    zoe->PageStamp = 3;
    Profile().SetOptionFlag(7, false);
    NewPerson(db, "Anna", "Berg", false, "1990");  // a namesake: both are listed
    // The report is sorted by code 4, but the index has its own order by name, so the two lists in
    // the job are independent.
    JobPersonRequest request{.kind = 3, .scope = kScopeAllPersons, .sortCode = 4, .closingIndex = true};
    ASSERT_TRUE(Collect(request));
    std::vector<std::string> keys;
    for (const JobItem& item : job.IndexItems) keys.push_back(item.Key);
    // Thirteen keys for the twelve persons of the fixture and the namesake. Equal keys are not
    // merged, since they belong to different persons.
    EXPECT_EQ(keys, (std::vector<std::string>{"Adler, Zoe", "Berg, Anna", "Berg, Anna", "Berg, Emil", "Berg, Karl",
                                              "Berg, Maria", "Roth, Ilse", "Schulz, Berta", "Schulz, Fritz",
                                              "Schulz, Greta", "Schulz, Hans", "Schulz, Otto", "Schulz, Paul"}));
    EXPECT_EQ(otto->PageStamp, 0);
    EXPECT_EQ(zoe->PageStamp, 0);

    // A copy is needed because the call below moves the index into Items and leaves IndexItems
    // empty.
    const std::vector<JobItem> index = job.IndexItems;
    job.Kind = 3;
    // The same job becomes the index report. The value returned is the kind set just above, which
    // the job itself no longer holds afterwards.
    EXPECT_EQ(TurnIntoClosingIndex(job), 3);
    EXPECT_EQ(job.Kind, kClosingIndexReport);
    EXPECT_EQ(job.Scope, kScopeNone);
    EXPECT_EQ(job.StartPerson, nullptr);
    EXPECT_EQ(Names(), Names(index));
    EXPECT_TRUE(job.IndexItems.empty());
}

TEST_F(ReportSetupTest, TheChosenClosingIndexReachesTheJob) {
    ListSetupChoices choices;
    choices.kind = kBookReport;
    // The same job is used for both rounds, so the second one also shows that a flag set by the
    // first is cleared.
    for (const bool chosen : {true, false}) {
        choices.closingIndex = chosen;
        ASSERT_EQ(PrepareListJob(db, filters, choices, karl->ID(), job), ListJobOutcome::OpenReport);
        EXPECT_EQ(job.ClosingIndex, chosen);  // the book gathers its index only when told
    }
}

// Even with closingIndex set, collecting the persons of a book gathers no index entries; for other
// kinds, such as kind 3 above, they are ready at this point.
TEST_F(ReportSetupTest, BookLeavesTheClosingIndexToItsPrinting) {
    ASSERT_TRUE(Collect({.kind = kBookReport, .scope = kScopeDescendants, .sortCode = 6,
                         .startPerson = karl->ID(), .closingIndex = true}));
    EXPECT_TRUE(job.IndexItems.empty());
}

// The start person is 0 throughout. Kind 12 opens without any persons, while kind 15 depends on
// whether the database holds shared data of the chosen kind.
TEST_F(ReportSetupTest, IndexesAndSharedDataNeedNoPersons) {
    ListSetupChoices choices;
    choices.kind = 12;
    // With allNames off, the two letters are passed on as the bounds of the index.
    choices.allNames = false;
    choices.lowerLetter = "C";
    choices.upperLetter = "D";
    ASSERT_EQ(PrepareListJob(db, filters, choices, 0, job), ListJobOutcome::OpenReport);
    EXPECT_EQ(job.Scope, kScopeNone);
    EXPECT_EQ(job.LowerLetters, "C");
    EXPECT_EQ(job.UpperLetters, "D");
    EXPECT_FALSE(job.Option(36));

    choices.kind = 15;
    choices.sharedKind = 2;
    EXPECT_EQ(PrepareListJob(db, filters, choices, 0, job), ListJobOutcome::NothingToPrint) << "no sources yet";
    // One source is enough to turn the same choices from nothing to print into a report.
    db.Shared.AppendShared(kSource, "Church book");
    choices.sharedOverview = true;
    choices.allShared = true;
    ASSERT_EQ(PrepareListJob(db, filters, choices, 0, job), ListJobOutcome::OpenReport);
    // The overview of shared data is a kind of its own: choosing it turns 15 into 115.
    EXPECT_EQ(job.Kind, 115);
    EXPECT_EQ(job.SharedDataKind, 2);
    EXPECT_TRUE(job.AllShared);
}

TEST_F(ReportSetupTest, JobTakesOnlyTheOptionsTheKindOffers) {
    ListSetupChoices choices;
    // Every option is ticked, so an option that is off in the job was held back by the rules for
    // the kind and scope.
    choices.options.fill(true);
    choices.kind = 3;
    choices.scopePosition = 0;  // the start person only
    choices.firstPage = "5";
    choices.headerTitle = true;
    choices.mosaicCell = "200";
    ASSERT_EQ(PrepareListJob(db, filters, choices, anna->ID(), job), ListJobOutcome::OpenReport);
    EXPECT_FALSE(job.Option(15)) << "the ancestor number needs the ancestor scope";
    EXPECT_FALSE(job.Option(17));
    EXPECT_TRUE(job.Option(16));
    EXPECT_EQ(job.FirstPageNumber, 5);
    EXPECT_TRUE(job.HeaderTitle);
    EXPECT_FALSE(job.HeaderDate);
    // The typed 200 is above the largest cell a run takes and is brought down to 150.
    EXPECT_EQ(job.MosaicCellMm, 150);

    // Nothing but the scope and the sort changes here, so option 15 comes on because of the
    // ancestor scope.
    choices.scopePosition = 2;  // ancestors
    choices.sortCode = 7;
    ASSERT_EQ(PrepareListJob(db, filters, choices, anna->ID(), job), ListJobOutcome::OpenReport);
    EXPECT_TRUE(job.Option(15));
    EXPECT_EQ(job.SortOrder, 7);
    EXPECT_EQ(job.Scope, kScopeAncestors);

    // The choices still hold sort 7 from the step before. This kind does not offer it, so the job
    // falls back to 1, while the choice itself stays as it was.
    choices.kind = 7;
    ASSERT_EQ(PrepareListJob(db, filters, choices, anna->ID(), job), ListJobOutcome::OpenReport);
    EXPECT_FALSE(job.Option(2)) << "the overview of missing data shows no sex";
    EXPECT_TRUE(job.Option(30));
    EXPECT_EQ(job.SortOrder, 1) << "the ancestor-number sort needs kind 3, 4 or 11";
}

// These rules depend on their arguments alone, so no database or profile is needed. Changing a
// scope, page or option of a kind means changing the matching line here.
TEST(ReportSetupTables, ScopesPagesAndSorting) {
    EXPECT_EQ(ScopesOfKind(8).size(), 1u);
    EXPECT_EQ(ScopesOfKind(14).front().code, kScopeDescendants);
    EXPECT_EQ(ScopesOfKind(12).front().code, kScopeAllPersons);
    const std::vector<ScopeEntry> scopes = ScopesOfKind(3);
    // The size is tested with ASSERT because the lines below read places 0 and 7, which a shorter
    // list would not have.
    ASSERT_EQ(scopes.size(), 8u);
    EXPECT_EQ(scopes[0].code, kScopeStartPerson);
    EXPECT_EQ(scopes[7].code, kScopeOwnFamilies);
    EXPECT_EQ(ContentsPageOfKind(10), ContentsPage::Mosaic);
    EXPECT_EQ(ContentsPageOfKind(11), ContentsPage::FormList);
    EXPECT_EQ(ContentsPageOfKind(15), ContentsPage::SharedData);
    EXPECT_EQ(ContentsPageOfKind(2), ContentsPage::Blank);
    EXPECT_EQ(PersonsPageOfKind(12), PersonsPage::Blank);
    EXPECT_EQ(PersonsPageOfKind(6), PersonsPage::Blank);
    EXPECT_EQ(PersonsPageOfKind(13), PersonsPage::Persons);
    EXPECT_TRUE(OptionEnabled(13, kScopeAllPersons, 16));
    EXPECT_FALSE(OptionEnabled(13, kScopeAllPersons, 1));
    EXPECT_TRUE(OptionEnabled(4, kScopeAncestors, 17));
    EXPECT_FALSE(OptionEnabled(9, kScopeStartPerson, 21));
    EXPECT_TRUE(OptionEnabled(9, kScopeStartPerson, 31));
    EXPECT_TRUE(SortChoiceEnabled(11, kScopeAncestors, 7));
    EXPECT_FALSE(SortChoiceEnabled(5, kScopeAncestors, 7));
    // Blank sheets have nobody to sort, and kind 8 depends on the order of its walk, so both
    // ignore the chosen code 3. Kind 2 keeps it.
    EXPECT_EQ(EffectiveSortCode(6, kScopeStartPerson, 3), 0);
    EXPECT_EQ(EffectiveSortCode(8, kScopeDescendants, 3), 0);
    EXPECT_EQ(EffectiveSortCode(2, kScopeStartPerson, 3), 3);
    EXPECT_TRUE(ScopeHasGenerationLimit(kScopeRelativesWithSpouses));
    EXPECT_FALSE(ScopeHasGenerationLimit(kScopeOwnFamilies));
    ListSetupChoices withIndex;
    withIndex.closingIndex = true;
    // The index is asked for every time, so the kind alone decides whether it follows the report.
    for (const auto& [kind, follows] : {std::pair{3, true}, {14, true}, {6, false}, {12, false}, {15, false}}) {
        withIndex.kind = kind;
        EXPECT_EQ(FollowsWithClosingIndex(withIndex), follows) << kind;
    }
    EXPECT_EQ(OptionCaption(8), -4);
    EXPECT_EQ(OptionCaption(33), 1675);
}

// Text that is no number gives the default of its field: 99 generations, or start number 1. Spaces
// around a number do no harm.
TEST(ReportSetupTables, NumbersThatAreNotNumbersFallBack) {
    EXPECT_EQ(GenerationLimitOf("x"), 99);
    EXPECT_EQ(GenerationLimitOf(" 3 "), 3);
    EXPECT_EQ(StartNumberOf(""), 1);
    EXPECT_EQ(StartNumberOf("12"), 12);
    EXPECT_EQ(FirstPageNumberOf("1a"), 1);
    tprofile profile;
    EXPECT_EQ(PreviewPageLimit(profile), 100);
    // A stored limit of 1001 is out of range and is replaced by the default 100 instead of being
    // cut to the nearest bound.
    profile.SetSettingWord(25, 1001);
    EXPECT_EQ(PreviewPageLimit(profile), 100);
    profile.SetSettingWord(25, 7);
    EXPECT_EQ(PreviewPageLimit(profile), 7);
}

// The choices are written to the profile and the database and read into a new object, so a field
// that either side forgets comes back with its default.
TEST(ReportSetupProfile, ChoicesComeBackAsStored) {
    tprofile profile;
    Database db;
    ListSetupChoices choices;
    choices.kind = 9;
    choices.scopePosition = 3;
    choices.formPosition = 2;
    choices.sortCode = 4;
    choices.options[1] = choices.options[17] = choices.options[33] = true;
    choices.allNames = false;
    choices.headerPageNumber = choices.closingIndex = true;
    choices.mosaicFamilies = false;
    choices.personPictures = "AB";
    choices.familyPictures = "*";
    choices.pictureSize = "80";
    choices.previewLimit = "250";
    choices.mosaicCell = "200";
    StoreListSetup(choices, profile, db);
    EXPECT_TRUE(db.Modified) << "the picture patterns belong to the database";

    const ListSetupChoices read = ReadListSetup(profile, db);
    EXPECT_EQ(read.kind, 9);
    EXPECT_EQ(read.scopePosition, 3);
    EXPECT_EQ(read.formPosition, 2);
    EXPECT_EQ(read.sortCode, 4);
    EXPECT_EQ(read.options, choices.options);
    EXPECT_FALSE(read.allNames);
    EXPECT_FALSE(read.headerTitle);
    EXPECT_TRUE(read.headerPageNumber);
    EXPECT_FALSE(read.headerDate);
    EXPECT_TRUE(read.closingIndex);
    EXPECT_TRUE(read.mosaicPersons);
    EXPECT_FALSE(read.mosaicFamilies);
    EXPECT_EQ(read.personPictures, "AB");
    EXPECT_EQ(read.familyPictures, "*");
    EXPECT_EQ(read.pictureSize, "80");
    EXPECT_EQ(read.previewLimit, "250");
    EXPECT_EQ(read.mosaicCell, "200") << "the cell size is kept as typed; a run takes at most 150";
    EXPECT_EQ(profile.SettingWord(28), 3) << "the sort is kept as its code less one";
    EXPECT_EQ(profile.SettingWord(27), 7) << "the kind is kept as its list position";
}

TEST(ReportSetupProfile, OutOfRangeEntriesAreNotKept) {
    tprofile profile;
    Database db;
    // A known value stands in the profile first, so that the refused "0" can be seen to leave it
    // alone.
    profile.SetSettingWord(25, 40);
    ListSetupChoices choices;
    choices.previewLimit = "0";
    // 201 and the cell size 20 below are both out of range. The settings keep the 30 that a new
    // profile gives for each.
    choices.pictureSize = "201";
    choices.mosaicCell = "20";
    // A pattern that is too long is cut and not refused: of these 19 letters the first 15 are
    // kept.
    choices.personPictures = "ABCDEFGHIJKLMNOPQRS";
    choices.familyPictures = db.Header.Pattern(3);
    StoreListSetup(choices, profile, db);
    EXPECT_EQ(profile.SettingWord(25), 40);
    EXPECT_EQ(profile.SettingWord(30), 30);
    EXPECT_EQ(profile.SettingWord(16), 30);
    EXPECT_EQ(db.Header.Pattern(1), "ABCDEFGHIJKLMNO");

    // Storing choices exactly as they were read must not mark the database as changed, since its
    // patterns are the same as before.
    Database unchanged;
    ListSetupChoices same = ReadListSetup(profile, unchanged);
    StoreListSetup(same, profile, unchanged);
    EXPECT_FALSE(unchanged.Modified);
}

TEST(FilterRecords, RoundTripAndFieldList) {
    tprofile profile;
    EXPECT_EQ(ReadFilterRecord(profile, 1).field, 1u) << "the default condition looks at the name";
    const FilterRecord record{.field = 53, .listPosition = 30, .comparison = 3, .combination = 1,
                              .value = std::string(50, 'x')};
    StoreFilterRecord(profile, 2, record);
    const FilterRecord read = ReadFilterRecord(profile, 2);
    EXPECT_EQ(read.field, 53u);
    EXPECT_EQ(read.listPosition, 30u);
    EXPECT_EQ(read.comparison, 3u);
    EXPECT_EQ(read.combination, 1u);
    EXPECT_EQ(read.value, std::string(40, 'x'));
    EXPECT_EQ(ReadFilterRecord(profile, 1).field, 1u) << "record 1 untouched";

    // The first three digits of a text are the field number and the rest is the label:
    // "053Spouse's name" gives field 53 and "Spouse's name".
    SetLanguageTexts({{336, "001Name"}, {337, "002Birth date"}, {384, "053Spouse's name"}});
    const std::vector<FilterField> fields = FilterFieldList();
    // The language texts are shared by all tests, so they are cleared before the first check that
    // could end this one. The labels must stay valid without them.
    SetLanguageTexts({});
    // That makes 38 entries with just three texts set, so a field without a text still keeps its
    // place in the list.
    ASSERT_EQ(fields.size(), 22u + 6u + 8u + 1u + 1u);
    EXPECT_EQ(fields[0].field, 1u);
    EXPECT_EQ(fields[0].label, "Name");
    EXPECT_EQ(fields[1].field, 2u);
    EXPECT_EQ(fields.back().field, 53u);
    EXPECT_EQ(fields.back().label, "Spouse's name");
}

}  // namespace
}  // namespace kinreed
