// The search: names found in any letter case anywhere in them, the kinds of data tried
// in their order with the label of the first match, the three ways of combining two
// texts, families only when asked, the sorted hit texts, the caption, and the settings
// the window keeps in the profile.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/binaryio.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "check/search.h"
#include "check/searchsettings.h"
#include "check/textsearch.h"
#include "person_fixture.h"
#include "recording_canvas.h"
#include "test_database.h"

namespace kinreed::test {
namespace {

// Numbers of entries in the language texts, which SearchTest fills in. HitLabel returns these
// numbers, so the tests can compare labels without their wording.
constexpr int kNameLabel = 272, kBirthDateLabel = 273, kBirthPlaceLabel = 274, kOtherLabel = 281;
constexpr int kAddressLabel = 282, kNoteLabel = 283, kSourceLabel = 284, kFamilyLabel = 285, kYellowLabel = 287;

// The braces start with each kind off, and the loop then turns on the chosen ones. All() can do
// without them because fill writes the whole set.
SearchKinds Only(std::initializer_list<SearchKind> chosen) {
    SearchKinds kinds{};
    for (SearchKind kind : chosen) kinds[kind] = true;
    return kinds;
}

SearchKinds All() {
    SearchKinds kinds;
    kinds.fill(true);
    return kinds;
}

// The values must stay in the order of the members of SearchSettings: mode, first text, second
// text, kinds.
SearchSettings Search(int mode, std::string first, std::string second, SearchKinds kinds) {
    return {mode, std::move(first), std::move(second), kinds};
}

// Sets fixed label texts for tests that compare whole hit texts or captions. A new test that shows
// another label needs its text added in SetUp.
class SearchTest : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        // The count text begins with a space because HitCountText puts the number straight before
        // it, giving "12 hits".
        SetLanguageTexts({{252, " hits"}, {272, "Name"}, {273, "Birth date"}, {274, "Birth place"},
                          {281, "Other data"}, {282, "Address"}, {283, "Note"}, {284, "Source"},
                          {285, "Family data"}, {286, "Search: "}, {287, "Yellow note"}});
    }

    // Record numbers and labels of the hits, in list order.
    static std::vector<std::pair<int32_t, int>> Found(const SearchHits& hits) {
        std::vector<std::pair<int32_t, int>> found;
        for (const auto& hit : hits) found.emplace_back(hit->Record(), hit->Label());
        return found;
    }

    // Returns the number of the new shared record, which is what an event stores as its place.
    int32_t Place(const char* title) { return db.Shared.AppendShared(kPlace, title); }
};

TEST_F(SearchTest, ANameIsFoundInAnyLetterCaseAtItsStartMiddleOrEnd) {
    const struct {
        const char* first;
        const char* last;
        bool found;
    } cases[] = {
        {"Annelise", "Berg", true},  // at the start
        {"Jo", "HANNASEN", true},    // in the middle, other case
        {"Marie", "Svann", true},    // at the end
        {"Bo", "Eng", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        // A database of its own keeps the person of one case out of the next.
        Database local;
        const tperson& person = NewPerson(local, c.first, c.last, true);
        EXPECT_EQ(PersonMatchesText(local, person, "anN", Only({kSearchNames})) != 0, c.found);
    }
}

// An empty text is contained in any text, so without a special rule it would match each record.
// The rule holds in the either mode too: "Anna" as second text would match the person, yet nothing
// is found.
TEST_F(SearchTest, AnEmptyFirstTextFindsNothing) {
    NewPerson(db, "Anna", "Berg", false);
    EXPECT_TRUE(SearchDatabase(db, Search(kFirstTextOnly, "", "", All())).empty());
    EXPECT_TRUE(SearchDatabase(db, Search(kEitherText, "", "Anna", All())).empty());
}

// No person passes the first search: the Annas lack "born", and Bodil, born in Bornholm, lacks
// "Anna". In the second, Anna Berg matches "anna" by name and "bergen" by birth place, and the hit
// carries the birth place label. Her surname does not help, since "Berg" does not contain
// "bergen".
TEST_F(SearchTest, BothTextsMustMatchAndTheSecondGivesTheLabel) {
    tperson& anna = NewPerson(db, "Anna", "Berg", false);
    anna.Events[kBirth].Place = Place("Bergen");
    NewPerson(db, "Anna", "Dal", false);  // no B anywhere in her birth place
    tperson& bodil = NewPerson(db, "Bodil", "Holm", false);
    bodil.Events[kBirth].Place = Place("Bornholm");

    const SearchHits hits = SearchDatabase(db, Search(kBothTexts, "Anna", "bOrN", Only({kSearchNames, kSearchPlaces})));
    EXPECT_EQ(Found(hits), (std::vector<std::pair<int32_t, int>>{}));
    const SearchHits bergen = SearchDatabase(db, Search(kBothTexts, "anna", "bergen", Only({kSearchNames, kSearchPlaces})));
    EXPECT_EQ(Found(bergen), (std::vector<std::pair<int32_t, int>>{{1, kBirthPlaceLabel}}));
}

// Anna matches both texts, "anholt" by place and "1900" by date, and is labelled by the first.
// Karl matches just the second, so his hit says birth date, and he drops out when only the first
// text counts. Record 2 comes first because hits are sorted by text and "Birth date" precedes
// "Birth place".
TEST_F(SearchTest, EitherTextLabelsByTheFirstWhenItMatchesAndFirstOnlyIgnoresTheSecond) {
    tperson& anna = NewPerson(db, "Anna", "Berg", false, "03-05-1900");
    anna.Events[kBirth].Place = Place("Anholt");
    NewPerson(db, "Karl", "Dahl", true, "1900");
    const SearchKinds kinds = Only({kSearchNames, kSearchDates, kSearchPlaces});

    EXPECT_EQ(Found(SearchDatabase(db, Search(kEitherText, "anholt", "1900", kinds))),
              (std::vector<std::pair<int32_t, int>>{{2, kBirthDateLabel}, {1, kBirthPlaceLabel}}));
    EXPECT_EQ(Found(SearchDatabase(db, Search(kFirstTextOnly, "anholt", "1900", kinds))),
              (std::vector<std::pair<int32_t, int>>{{1, kBirthPlaceLabel}}));
}

// The person has "lund" in each kind but dates, so the label shows which kind was tried first.
// Each case after the first leaves out the kinds that would have won before. Together they pin
// names first, then places before yellow notes, sources before address, address before notes,
// notes before other texts, and other texts before yellow notes.
TEST_F(SearchTest, TheKindsAreTriedInTheirOrderAndTheFirstMatchLabelsTheHit) {
    tperson& person = NewPerson(db, "Lund", "Lund", true);
    person.Events[kBirth].Place = Place("Lund");
    person.Texts[kYellowNote].Set("Lund");
    person.Texts[kAddress].Set("Lundgade 4");
    person.Texts[kPrivateNote].Set("Moved to Lund");
    person.Texts[kOccupation].Set("Lund farmer");
    const int source = db.Shared.AppendShared(kSource, "Lund church book");
    person.Events[kDeath].Source = source;

    const struct {
        SearchKinds kinds;
        int label;
    } cases[] = {
        {All(), kNameLabel},
        {Only({kSearchPlaces, kSearchYellowNotes}), kBirthPlaceLabel},
        {Only({kSearchSources, kSearchAddress}), kSourceLabel},
        {Only({kSearchAddress, kSearchNotes}), kAddressLabel},
        {Only({kSearchNotes, kSearchOtherTexts}), kNoteLabel},
        {Only({kSearchOtherTexts, kSearchYellowNotes}), kOtherLabel},
        {Only({kSearchYellowNotes}), kYellowLabel},
        {Only({kSearchDates}), 0},
    };
    // With dates alone nothing matches, and both the match and its label are 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(HitLabel(PersonMatchesText(db, person, "lund", c.kinds)), c.label);
    }
}

// The note is turned from RTF into its text before the comparison, so a control word such as
// \deff0 cannot give a hit.
TEST_F(SearchTest, NotesAreSearchedAsPlainText) {
    tperson& person = NewPerson(db, "Eva", "Vik", false);
    person.Texts[kPublicNote].Set("{\\rtf1\\ansi\\deff0 Emigrated to Boston\\par}");
    const SearchKinds notes = Only({kSearchNotes});
    EXPECT_EQ(PersonMatchesText(db, person, "boston", notes), kNoteMatch);
    EXPECT_EQ(PersonMatchesText(db, person, "deff0", notes), 0) << "the formatting is no text";
}

// The first fields map one to one, label = 271 + field: 1 gives 272 and 9 gives 280. From 10 on,
// several fields share a label, for example 10, 15, 30 and 36 the one for other data. Field 16 has
// none and gives 0.
TEST_F(SearchTest, EveryMatchFieldHasItsLabel) {
    const struct {
        int field;
        int label;
    } cases[] = {{1, 272},  {2, 273},  {5, 276},  {9, 280},  {10, 281}, {15, 281}, {30, 281}, {36, 281},
                 {17, 282}, {18, 283}, {19, 284}, {25, 284}, {40, 285}, {43, 285}, {44, 287}, {16, 0}};
    for (const auto& c : cases) EXPECT_EQ(HitLabel(c.field), c.label) << "field " << c.field;
}

TEST_F(SearchTest, FamiliesAreSearchedOnlyWithTheirBoxAndLabelledAsFamilyData) {
    tperson& ole = NewPerson(db, "Ole", "Holm", true);
    tperson& kari = NewPerson(db, "Kari", "Holm", false);
    tfamily& family = NewFamily(db, &ole, &kari);
    family.Events[kMarriage].Place = Place("Holmsland");

    // Both partners match by surname, but the family stays out of the list until its own box is
    // set below, although its marriage place contains "holm" and places are searched.
    SearchKinds kinds = Only({kSearchNames, kSearchPlaces});
    EXPECT_EQ(Found(SearchDatabase(db, Search(kFirstTextOnly, "holm", "", kinds))),
              (std::vector<std::pair<int32_t, int>>{{2, kNameLabel}, {1, kNameLabel}}));
    kinds[kSearchFamilies] = true;
    const SearchHits hits = SearchDatabase(db, Search(kFirstTextOnly, "holm", "", kinds));
    ASSERT_EQ(hits.size(), 3u);
    // The family leads because the list is sorted by text and "Family data" comes before "Name".
    // The text is the label, three spaces and the name with its record number.
    EXPECT_FALSE(hits[0]->IsPerson());
    EXPECT_EQ(hits[0]->Text(), "Family data   Ole Holm (1) / Kari Holm (2)");
    EXPECT_EQ(hits[1]->Text(), "Name   Kari Holm (2)");
    EXPECT_EQ(hits[2]->Text(), "Name   Ole Holm (1)");
}

// The end date, the source and the private note all contain "19", so the match number shows the
// order: dates before sources before notes. The last case leaves out those three kinds and finds
// nothing.
TEST_F(SearchTest, FamilyKindsGiveTheirMatchNumbers) {
    tfamily& family = NewFamily(db, &NewPerson(db, "Ole", "Holm", true), nullptr);
    family.EndDate.Set("1931");
    family.Events[kPreMarriage].Source = db.Shared.AppendShared(kSource, "Banns 1929");
    family.Texts[kFamilyPrivateNote].Set("Separated 1931");
    const struct {
        SearchKinds kinds;
        int match;
    } cases[] = {
        {All(), kFamilyDatesMatch},
        {Only({kSearchSources, kSearchNotes}), kFamilySourcesMatch},
        {Only({kSearchNotes}), kNoteMatch},
        {Only({kSearchNames, kSearchPlaces, kSearchYellowNotes}), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FamilyMatchesText(db, family, "19", c.kinds), c.match);
    // Persons and families share this match number, so such a hit is labelled "Note" and not
    // "Family data".
    EXPECT_EQ(HitLabel(kNoteMatch), kNoteLabel) << "a family's notes are labelled as notes";
}

TEST_F(SearchTest, HitsAreSortedByTheirTextIgnoringCaseAndDeletedRecordsAreSkipped) {
    // With option flag 7 off the expected texts have no record number, unlike the "(1)" in other
    // tests here.
    Profile().SetOptionFlag(7, false);
    NewPerson(db, "bo", "Winther", true);
    NewPerson(db, "Bent", "Winther", true);
    NewPerson(db, "Arne", "Winther", true);
    // The empty person keeps slot 3 in use, so the search has to recognise and skip it. Otherwise
    // Arne would come first in the list.
    db.Persons.Put(3, std::make_unique<tperson>());  // Arne deleted
    const SearchHits hits = SearchDatabase(db, Search(kFirstTextOnly, "winther", "", Only({kSearchNames})));
    std::vector<std::string> texts;
    for (const auto& hit : hits) texts.push_back(hit->Text());
    // Sorting has changed the order, since bo was added before Bent.
    EXPECT_EQ(texts, (std::vector<std::string>{"Name   Bent Winther", "Name   bo Winther"}));
}

TEST_F(SearchTest, TheCaptionNamesTheSecondTextOnlyWhenItCounts) {
    EXPECT_EQ(SearchCaption(Search(kBothTexts, "Anna", "Bergen", {})), "Search: Anna / Bergen");
    // An empty second text still gets its slash when the mode uses it. The mode decides, not the
    // text.
    EXPECT_EQ(SearchCaption(Search(kEitherText, "Anna", "", {})), "Search: Anna / ");
    EXPECT_EQ(SearchCaption(Search(kFirstTextOnly, "Anna", "Bergen", {})), "Search: Anna");
    EXPECT_EQ(HitCountText(12), "12 hits");
}

// The column of names is placed by the widest label, not by the one drawn, so names line up from
// hit to hit. Measured by "Address" (7 characters) it would start at 65 instead of 85.
TEST_F(SearchTest, TheLabelAndTheNameAreDrawnInTwoColumns) {
    NewPerson(db, "Anna", "Berg", false);
    const tsearchitem hit(db, true, 1, kAddressLabel);
    RecordingCanvas canvas;
    canvas.SetFont({"Arial", -10});  // 5 pixels a character
    hit.Draw(canvas, {20, 40, 400, 56});
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].text, "Address");
    // The left edge 20 plus a margin of 5.
    EXPECT_EQ(canvas.texts[0].x, 25);
    EXPECT_EQ(canvas.texts[1].text, "Anna Berg (1)");
    // The widest label, "Family data" and "Yellow note" (11 characters), ends 5 pixels before the names.
    EXPECT_EQ(canvas.texts[1].x, 20 + 5 + 55 + 5);
    EXPECT_EQ(canvas.texts[1].y, 40);
}

class SearchSettingsTest : public ::testing::Test {
protected:
    tprofile profile;
};

TEST_F(SearchSettingsTest, TheRecordAndTheFlagsKeepWhatTheWindowStores) {
    // 45 characters are more than the field holds: 41 bytes, of which one is the terminator.
    SearchSettings settings = Search(kEitherText, std::string(45, 'x'), "Bergen", Only({kSearchDates, kSearchYellowNotes}));
    StoreSearchSettings(profile, settings);

    // The record starts at byte 114 of the profile: the mode in 4 bytes, the first text at 4 and
    // the second at 4 + 41 = 45. The kinds are not in it but among the option flags.
    const uint8_t* record = profile.Bytes().data() + 114;
    EXPECT_EQ(GetInt32(record), 1);
    EXPECT_EQ(GetZeroString(record + 4, 41), std::string(40, 'x')) << "texts are cut to 40 characters";
    EXPECT_EQ(GetZeroString(record + 45, 41), "Bergen");
    // The two chosen kinds turn on flags 24 and 31, while 23 belongs to none of them and stays
    // off.
    EXPECT_TRUE(profile.OptionFlag(24));
    EXPECT_TRUE(profile.OptionFlag(31));
    EXPECT_FALSE(profile.OptionFlag(23));

    const SearchSettings loaded = LoadSearchSettings(profile);
    EXPECT_EQ(loaded.Mode, kEitherText);
    EXPECT_EQ(loaded.First, std::string(40, 'x'));
    EXPECT_EQ(loaded.Second, "Bergen");
    EXPECT_EQ(loaded.Kinds, settings.Kinds);
}

// Found by the profile reader fuzzer: a text filling its 41 bytes gave 41 characters.
TEST_F(SearchSettingsTest, TextsWithoutTheirTerminatorAreReadAsFortyCharacters) {
    // Skips the mode and fills both texts, so neither has a terminator. A read without a bound
    // would run from the first text into the second.
    std::memset(profile.SearchRecord() + 4, 'y', 2 * 41);
    const SearchSettings loaded = LoadSearchSettings(profile);
    EXPECT_EQ(loaded.First, std::string(40, 'y'));
    EXPECT_EQ(loaded.Second, std::string(40, 'y'));
}

TEST_F(SearchSettingsTest, StoringTheTextsLeavesTheFlags) {
    profile.SetOptionFlag(23, true);
    // The settings passed in have no kind chosen. Storing them whole, as StoreSearchSettings does,
    // would write the flags as well.
    StoreSearchTexts(profile, Search(kFirstTextOnly, "Anna", "", {}));
    EXPECT_TRUE(profile.OptionFlag(23));
    EXPECT_EQ(LoadSearchSettings(profile).First, "Anna");
    EXPECT_EQ(LoadSearchSettings(profile).Mode, kFirstTextOnly);
}

}  // namespace
}  // namespace kinreed::test
