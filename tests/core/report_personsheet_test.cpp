// The person sheet (kinds 1 and 4) and the person list (kind 3): the lines of a person
// in their order and columns, what each option adds, notes that run over a page break,
// the title box and the pictures of the sheet.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "report_fixture.h"

namespace kinreed {
namespace {

using test::NewPerson;

// The sheet and list tests run on the fixture's family, set options and items, call Run and then
// read back what the recording canvas holds. Profile setting 30, the picture size in millimetres,
// outlives a single test, so the old value is taken on construction and put back on destruction.
// That happens after a failed assertion too, and a test may therefore change the setting freely.
class PersonSheetTest : public test::FamilyReportTest {
protected:
    PersonSheetTest() : savedPictureSize_(Profile().SettingWord(30)) {}
    ~PersonSheetTest() override { Profile().SetSettingWord(30, savedPictureSize_); }

    int16_t savedPictureSize_;
};

// The columns in numbers: 200 + 30 = 230 for the name, 260 for the labels, 260 + 11 * 25 = 535 for
// the values and 535 + 375 = 910 for what follows a date. The source takes two lines, the record's
// title and its text, and comes right after the event it belongs to. Death has neither place nor
// source here, and nothing is printed for them.
TEST_F(PersonSheetTest, PersonListShowsEachLineInItsColumnsBelowTheShadedName) {
    job.Kind = 3;
    Options({2, 4, 6, 10, 12, 21, 22, 28, 31});
    Items({&anna});
    Run();
    // Columns: 0 at 3 mm, 1 3 mm further, 2 after "ABCDEFGHIJK", 3 after a date's width.
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"Anna Berg@230",
                                                  "Sex@260 Female@535",
                                                  "Born@260 01-02-1900@535 Berlin@910",
                                                  "Source@260 Church book@535",
                                                  "Entry 12@535",
                                                  "Died@260 03-04-1970@535",
                                                  "Occupation@260 Teacher@535",
                                                  "Father:@260 Karl Berg@535",
                                                  "Mother:@260 Maria Berg@535",
                                                  "Marriage@260 Hans Schulz@535",
                                                  "05-06-1925@535 Hamburg@910",
                                                  "Children@260 07-08-1926@535 Otto Schulz@910"}));
    const test::RecordingCanvas& page = Page(1);
    ASSERT_FALSE(page.shapes.empty());
    EXPECT_EQ(page.shapes[0].kind, "roundrect");
    EXPECT_EQ(page.shapes[0].rect, (CanvasRect{230, 200, 1870, 260}));
    EXPECT_EQ(Find(1, "Anna Berg")->font.style, kFontBold);
    EXPECT_EQ(Find(1, "Karl Berg")->font.style, kFontBold);
    EXPECT_EQ(Find(1, "Otto Schulz")->font.style, kFontBold);
    // The spouse is set in the normal font, unlike the parents and children around him.
    EXPECT_EQ(Find(1, "Hans Schulz")->font.style, 0);
    EXPECT_EQ(Find(1, "Born")->font.style, kFontBold);
    // A dotted rule below the line before the spouse.
    EXPECT_NE(std::find(page.log.begin(), page.log.end(), "line 260," + std::to_string(Find(1, "Hans Schulz")->y - 1) +
                                                              "-1870," + std::to_string(Find(1, "Hans Schulz")->y - 1) +
                                                              " dotted"),
              page.log.end());
    EXPECT_EQ(anna.PageStamp, 1);
}

struct OptionCase {
    int option;
    std::vector<std::string> lines;  // after the name
};

// Anna gets data for many options at once while each case switches on just one. A line that
// appears without its own option therefore fails the comparison, as does one that is missing.
class PersonOptionTest : public PersonSheetTest, public ::testing::WithParamInterface<OptionCase> {
protected:
    PersonOptionTest() {
        anna.Texts[kReligiousName].Set("Lutheran");
        anna.Texts[kRefNumber].Set("R-7");
        anna.Texts[kUserText1].Set("Tall");
        anna.Texts[kPrivateNote].Set("Secret");
        anna.Texts[kPublicNote].Set("Kind");
        anna.Texts[kAddress].Set("Main street 1");
        anna.Events[kChristening].Date.Set("09-02-1900");
        anna.Events[kBurial].Date.Set("06-04-1970");
        anna.Events[kUserEvent1].Date.Set("1920");
        // Slot 1 is filled without touching slot 0, and option 32 still has to print the note.
        anna.SharedNotes[1] = db.Shared.AppendShared(kNote, "Emigration");
        anna.AncestorNumber = 5;
        // Adoption is recorded with the child, as the ID of the adoptive parent. Anna is thus the
        // adopted child of Hans here, and further down the adoptive mother of Ida.
        anna.SetInt(kPersonAdoptiveFather, hans.ID());
        // Captions label the user's own fields: caption 1 names the first user text, caption 4 the
        // first user event.
        db.Header.SetCaption(1, "Height");
        db.Header.SetCaption(4, "Confirmed");
        tperson& adopted = NewPerson(db, "Ida", "Berg", false, "02-02-1950");
        // Nothing is stored with Anna herself, so option 28 has to find Ida from the child's side.
        adopted.SetInt(kPersonAdoptiveMother, anna.ID());
    }
};

TEST_P(PersonOptionTest, EachOptionAddsItsLines) {
    job.Kind = 3;
    job.SetOption(GetParam().option, true);
    Items({&anna});
    Run();
    // The name comes first whatever the option, so the cases list only what follows it.
    std::vector<std::string> expected = {"Anna Berg@230"};
    expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
    EXPECT_EQ(Texts(1), expected);
}

// Options 9, 10 and 19 add nothing by themselves; 10, for one, prints a source only below an event
// that another option shows. Option 21 alone gives the spouse without date and place. Option 28
// alone lists the adopted child but not Otto, the child of the marriage, who appears in the full
// list above where 21 is on too. The age is counted from 1900 to 1970 and gives 70.
INSTANTIATE_TEST_SUITE_P(
    Options, PersonOptionTest,
    ::testing::Values(OptionCase{2, {"Sex@260 Female@535"}}, OptionCase{3, {"Age@260 70@535"}},
                      OptionCase{4, {"Born@260 01-02-1900@535 Berlin@910"}},
                      OptionCase{5, {"Christened@260 09-02-1900@535"}}, OptionCase{6, {"Died@260 03-04-1970@535"}},
                      OptionCase{7, {"Buried@260 06-04-1970@535"}}, OptionCase{8, {"Confirmed@260 1920@535"}},
                      OptionCase{9, {}}, OptionCase{10, {}}, OptionCase{11, {"Religion@260 Lutheran@535"}},
                      OptionCase{12, {"Occupation@260 Teacher@535"}}, OptionCase{13, {"Ref.@260 R-7@535"}},
                      OptionCase{14, {"Note@260", "Kind@290"}}, OptionCase{15, {"Ancestor no.@260 5@535"}},
                      OptionCase{16, {"Private@260", "Secret@290"}}, OptionCase{18, {"Height@260 Tall@535"}},
                      OptionCase{19, {}}, OptionCase{21, {"Marriage@260 Hans Schulz@535"}},
                      OptionCase{28, {"Adopted@260 02-02-1950@535 Ida Berg@910"}},
                      OptionCase{30, {"Address@260", "Main street 1@290"}},
                      OptionCase{31, {"Father:@260 Karl Berg@535", "Mother:@260 Maria Berg@535",
                                      "Adoptive father@260 Hans Schulz@535"}},
                      OptionCase{32, {"Shared note@260 Emigration@535"}}));

TEST_F(PersonSheetTest, NumbersFollowNamesWithTheFirstOption) {
    job.Kind = 3;
    Options({1, 31});
    Items({&anna});
    Run();
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"Anna Berg (1)@230", "Father:@260 Karl Berg (2)@535",
                                                  "Mother:@260 Maria Berg (3)@535"}));
}

// The label column is 260 in the list and 240 in the sheet. The list sets a note 30 to the right
// of its label, at 290; the sheet uses its value column, 240 + 275 = 515.
struct SheetKindCase {
    int32_t kind;
    std::string placeOfOwnEvent;
    int noteX;
    int labelX;
};

class SheetKindTest : public PersonSheetTest, public ::testing::WithParamInterface<SheetKindCase> {};

// The list shows the places of the user's own events without their identifiers and its
// notes further in; the sheet has its columns 1 mm from the margin.
TEST_P(SheetKindTest, PlacesOfOwnEventsAndNotesAsTheKindHasThem) {
    const SheetKindCase& c = GetParam();
    job.Kind = c.kind;
    const int32_t rome = db.Shared.FindOrAddShared("Rome", kPlace);
    db.Shared.SetSharedText(rome, 2, "Eternal city");
    anna.Events[kUserEvent1].Place = rome;
    anna.Texts[kPublicNote].Set("Kind");
    Options({8, 14});
    Items({&anna});
    Run();
    const test::DrawnText* place = Find(1, c.placeOfOwnEvent);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(Find(1, "Kind")->x, c.noteX);
    EXPECT_EQ(Find(1, "Note")->x, c.labelX);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SheetKindTest,
                         ::testing::Values(SheetKindCase{3, "Rome", 290, 260}, SheetKindCase{4, "Rome (A3)", 515, 240},
                                           SheetKindCase{1, "Rome (A3)", 515, 240}));

// The sheet starts a page for each person, even when a single line is printed, and repeats header
// and title box there. The page stamps follow: 1 for Anna, 2 for Karl.
TEST_F(PersonSheetTest, SheetHasOnePersonAPageUnderATitleBox) {
    job.Kind = 4;
    job.HeaderTitle = true;
    job.Scope = 14;
    Options({2});
    Items({&anna, &karl});
    Run();
    ASSERT_EQ(PagesBuilt(), 2);
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"Person sheet for all@790", "Anna Berg@790", "Sex@240 Female@515"}));
    EXPECT_EQ(Texts(2), (std::vector<std::string>{"Person sheet for all@790", "Karl Berg@790", "Sex@240 Male@515"}));
    const test::DrawnText* name = Find(1, "Anna Berg");
    EXPECT_EQ(name->font.height, -100);
    // The box runs from 300 to 480, three lines of 60. Letters 100 high leave 80 free, half of it
    // above the name: 300 + 40 = 340.
    EXPECT_EQ(name->y, 340);  // centred in the box of three lines from 10 mm below the top margin
    const test::RecordingCanvas& page = Page(1);
    ASSERT_EQ(page.shapes.size(), 1u);
    EXPECT_EQ(page.shapes[0].kind, "roundrect");
    EXPECT_EQ(page.shapes[0].rect, (CanvasRect{210, 300, 1820, 480}));
    EXPECT_EQ(Find(1, "Sex")->y, 540);  // a line left free below the box
    EXPECT_EQ(anna.PageStamp, 1);
    EXPECT_EQ(karl.PageStamp, 2);
}

TEST_F(PersonSheetTest, ANoteLongerThanThePageGoesOnBelowTheNextHeaderAndTheNextPersonFollows) {
    job.Kind = 3;
    job.HeaderTitle = true;
    std::vector<std::string> words;
    std::string note;
    // Numbered words make a loss, a repetition or a change of order at the page break visible. At
    // 700 words the note has to run on to the second page, but not to a third.
    for (int word = 1; word <= 700; ++word) {
        words.push_back("w" + std::to_string(word));
        note += words.back() + " ";
    }
    anna.Texts[kPublicNote].Set(note);
    Options({14});
    Items({&anna, &karl});
    Run();
    ASSERT_EQ(PagesBuilt(), 2);
    // The words of the note on a page, and where the first of them stands.
    auto noteOn = [&](int32_t page, int& firstY) {
        std::vector<std::string> onPage;
        firstY = 0;
        for (const test::DrawnText& text : Page(page).texts) {
            // Only texts of a "w" followed by a digit belong to the note, which leaves out header,
            // label and names. The cast is needed because isdigit is undefined for negative char
            // values.
            if (text.text.size() < 2 || text.text[0] != 'w' || !std::isdigit(static_cast<unsigned char>(text.text[1])))
                continue;
            if (onPage.empty()) {
                firstY = text.y;
                EXPECT_EQ(text.x, 290);
            }
            // A drawn text can hold several words of a wrapped line, so it is split before the
            // comparison.
            std::istringstream split(text.text);
            for (std::string word; split >> word;) onPage.push_back(word);
        }
        return onPage;
    };
    int firstY1 = 0, firstY2 = 0;
    std::vector<std::string> printed = noteOn(1, firstY1);
    const std::vector<std::string> onSecond = noteOn(2, firstY2);
    ASSERT_FALSE(onSecond.empty());
    printed.insert(printed.end(), onSecond.begin(), onSecond.end());
    // Both pages joined must give the note exactly, so no word may be dropped or printed twice
    // where the page ends.
    EXPECT_EQ(printed, words);
    EXPECT_EQ(Texts(2).front(), "Person list @900");
    EXPECT_GE(firstY2, 265);  // below the header
    EXPECT_EQ(Find(2, "Anna Berg"), nullptr);  // the name is not repeated
    EXPECT_EQ(Texts(2).back(), "Karl Berg@230");
    // The text drawn just before Karl's name is the last of the note. The list goes on below it on
    // the same page, where the sheet would begin a new one.
    EXPECT_GT(Find(2, "Karl Berg")->y, Page(2).texts[Page(2).texts.size() - 2].y);
}

// The title box belongs to the start of a person: the page that carries on the note has only the
// header, and Karl gets a box again on page 3, however much room page 2 has left.
TEST_F(PersonSheetTest, ASheetLongerThanAPageGoesOnBelowTheHeaderWithoutATitleBox) {
    job.Kind = 4;
    job.HeaderPageNumber = true;
    std::string note;
    for (int word = 1; word <= 700; ++word) note += "w" + std::to_string(word) + " ";
    anna.Texts[kPublicNote].Set(note);
    Options({14});
    Items({&anna, &karl});
    Run();
    ASSERT_EQ(PagesBuilt(), 3);
    EXPECT_TRUE(Shapes(2, "roundrect").empty());
    EXPECT_EQ(Find(2, "Anna Berg"), nullptr);
    const std::vector<std::string> second = Texts(2);
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[0], "Page 2@1720");
    EXPECT_EQ(Lines(2)[1].texts.begin()->first, 515);  // the note goes on at its column
    EXPECT_NE(Find(3, "Karl Berg"), nullptr);  // the next sheet on a page of its own
    EXPECT_EQ(Shapes(3, "roundrect").size(), 1u);
}

TEST_F(PersonSheetTest, PicturesOfTheSheetStandSideBySideAndTheSamePersonAgainGetsTheirLines) {
    job.Kind = 4;
    Profile().SetSettingWord(30, 40);
    db.Header.SetPattern(1, "P");
    // Pattern "P" lets through the pictures whose letter matches, so 9 with its "X" is passed over
    // although it comes first among the references.
    pictures.typeLetter = [](int32_t number) { return number == 9 ? 'X' : 'P'; };
    anna.Refs = {9, 7, 8};
    drawable = {7, 8};
    Options({2, 17});
    // The same person twice in a row: the second sheet draws no pictures but keeps their room
    // free.
    Items({&anna, &anna});
    Run();
    ASSERT_EQ(PagesBuilt(), 2);
    const test::RecordingCanvas& page = Page(1);
    ASSERT_EQ(page.pictures.size(), 2u);
    EXPECT_EQ(page.pictures[0].number, 7);
    // Setting 30 at 40 mm makes the picture 400 units wide and high; its frame lies 20 outside on
    // each side, 460 to 900.
    EXPECT_EQ(page.pictures[0].rect, (CanvasRect{480, 590, 880, 990}));
    EXPECT_EQ(page.pictures[1].number, 8);
    EXPECT_EQ(page.pictures[1].rect, (CanvasRect{1150, 590, 1550, 990}));
    EXPECT_EQ(Shapes(1, "rectangle"), (std::vector<CanvasRect>{{460, 570, 900, 1010}, {1130, 570, 1570, 1010}}));
    // The text would start at 540 without pictures. The frames end at 1010, and rounding up to
    // whole lines of 60 gives eight: 540 + 480 = 1020.
    EXPECT_EQ(Find(1, "Sex")->y, 1020);  // below the frames
    EXPECT_TRUE(Page(2).pictures.empty());
    EXPECT_EQ(Find(2, "Sex")->y, 1020);  // as many lines as the pictures took
}

// With the star only the first reference is tried; 8 does not step in when 7 cannot be drawn. The
// canvas records the attempt, hence one picture in the list, but there is no frame and no lines
// are taken, so the text stays at 540.
TEST_F(PersonSheetTest, OnlyTheFirstPictureForTheStarAndNoneWhenItCannotBeDrawn) {
    job.Kind = 1;
    Profile().SetSettingWord(30, 40);
    db.Header.SetPattern(1, "*");
    anna.Refs = {7, 8};
    Options({2, 17});
    Items({&anna});
    Run();
    const test::RecordingCanvas& page = Page(1);
    ASSERT_EQ(page.pictures.size(), 1u);
    EXPECT_EQ(page.pictures[0].number, 7);
    EXPECT_TRUE(Shapes(1, "rectangle").empty());
    EXPECT_EQ(Find(1, "Sex")->y, 540);  // the layout does not change
}

// With one person a page, two preview pages are used up by Anna and Karl. Maria is not reached,
// and her stamp stays 0.
TEST_F(PersonSheetTest, TheLastPreviewPageEndsTheSheets) {
    job.Kind = 4;
    Options({2});
    Items({&anna, &karl, &maria});
    Run(2);
    EXPECT_EQ(PagesBuilt(), 2);
    EXPECT_EQ(maria.PageStamp, 0);
}

}  // namespace
}  // namespace kinreed
