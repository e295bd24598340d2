// Form printing on the fake printer's paper (ten units to the millimetre, so a grid cell is
// 20 units): the form's region runs from row 3 to the stop row 100, so region row r of the
// first person prints at y = 20 r + 1; the footer's rows keep their distance from the
// bottom of the body (2300).
#include <algorithm>
#include <memory>

#include "designer/formentries.h"
#include "designer/formfile.h"
#include "report_fixture.h"

namespace kinreed::test {
namespace {

class FormPrintTest : public FamilyReportTest {
protected:
    FormPrintTest() {
        job.Kind = 11;
        form->Header.FirstRegionRow = 3;
        form->Header.StopRow = 100;
        form->Header.RowsBelowStop = 24;  // of the paper's 125 rows
        job.Form = form;
    }

    // Objects in a small font (18 units high, 9 a character), drawn from their top left.
    template <class Object>
    Object& Add(std::unique_ptr<Object> object, int column, int row, int width = 30, int height = 1) {
        object->Column = column;
        object->Row = row;
        object->Width = width;
        object->Height = height;
        object->Font.Size = 5;
        object->Font.Format = kFormatSingleLine;
        return static_cast<Object&>(form->Objects.Add(std::move(object)));
    }
    tpdatobject& Field(int code, int column, int row, int relative = 1) {
        auto& field = Add(std::make_unique<tpdatobject>(2, code, "field"), column, row);
        field.Font.Relative = relative;
        return field;
    }
    void Text(const std::string& text, int column, int row) { Add(std::make_unique<ttextobject>(text), column, row); }
    tlongobject& Long(const std::string& text, int column, int row, int width, int height = 1) {
        auto& object = Add(std::make_unique<tlongobject>(), column, row, width, height);
        object.SetTemplate(text);
        return object;
    }
    void Group(int startType, int startRow, int endRow) {
        auto& start = static_cast<tlinefreeobj&>(form->Objects.Add(NewFormObject(startType)));
        start.Row = startRow;
        start.Column = 0;
        form->Objects.Add(NewRepeatEnd(start)).Row = endRow;
    }
    void Print(std::initializer_list<tperson*> persons, int32_t limit = 20) {
        form->Objects.Sort();
        form->Objects.LinkRepeatPartners();
        Items(persons);
        Run(limit);
    }
    // The tops of every drawing of `text` on the page.
    std::vector<int> TopsOf(int32_t page, const std::string& text) const {
        std::vector<int> tops;
        for (const DrawnText& drawn : Page(page).texts)
            if (drawn.text == text) tops.push_back(drawn.y);
        return tops;
    }

    std::shared_ptr<FormDocument> form = std::make_shared<FormDocument>();
};

TEST_F(FormPrintTest, ChildRepeatGroupsPrintOnceForEachChildAndMoveTheRowsBelow) {
    Group(kChildRepeatType, 10, 12);
    Field(1, 2, 11);  // inside the group: the child's name
    Text("after", 2, 20);
    tperson& ida = NewPerson(db, "Ida", "Schulz", false, "01-01-1928");
    tperson& max = NewPerson(db, "Max", "Schulz", true, "01-01-1930");
    struct Case {
        std::string name;
        tperson* person;
        std::vector<tperson*> more;
        std::vector<std::string> children;
        int afterY;
    };
    for (const Case& c : std::vector<Case>{
             {"no child: the group's rows but two go", &otto, {}, {}, 20 * 19 + 1},
             {"one child", &anna, {}, {"Otto Schulz"}, 20 * 20 + 1},
             {"three children", &anna, {&ida, &max}, {"Otto Schulz", "Ida Schulz", "Max Schulz"}, 20 * 26 + 1}}) {
        for (tperson* child : c.more) AddChildTo(marriage, *child);
        Print({c.person});
        std::vector<std::string> names;
        for (size_t k = 0; k < c.children.size(); ++k) {
            EXPECT_EQ(TopsOf(1, c.children[k]), std::vector<int>{20 * (11 + 3 * static_cast<int>(k)) + 1}) << c.name;
        }
        EXPECT_EQ(TopsOf(1, "after"), std::vector<int>{c.afterY}) << c.name;
        EXPECT_EQ(Page(1).texts.size(), c.children.size() + 1) << c.name;
    }
}

TEST_F(FormPrintTest, AFamilyRepeatPrintsEachMarriageWithItsSpouse) {
    tperson& paul = NewPerson(db, "Paul", "Lang", true);
    tperson& emil = NewPerson(db, "Emil", "Roth", true);
    NewFamily(db, &paul, &anna).Events[kMarriage].Date.Set("01-01-1950");
    NewFamily(db, &emil, &anna);
    Group(kFamilyRepeatType, 10, 13);  // four rows
    Field(1, 2, 11);                    // the spouse
    Field(55, 2, 12);                   // the marriage date
    Text("after", 2, 20);
    Print({&anna});
    EXPECT_EQ(TopsOf(1, "Hans Schulz"), std::vector<int>{221});
    EXPECT_EQ(TopsOf(1, "05-06-1925"), std::vector<int>{241});
    EXPECT_EQ(TopsOf(1, "Paul Lang"), std::vector<int>{301});
    EXPECT_EQ(TopsOf(1, "01-01-1950"), std::vector<int>{321});
    EXPECT_EQ(TopsOf(1, "Emil Roth"), std::vector<int>{381});
    EXPECT_EQ(TopsOf(1, "after"), std::vector<int>{20 * 28 + 1});  // eight rows lower
    Print({&otto});  // no marriage: the group's four rows go
    EXPECT_EQ(TopsOf(1, "after"), std::vector<int>{20 * 16 + 1});
}

TEST_F(FormPrintTest, ALineFreeRowPrintsOnlyWhenOneOfItsFieldsHasAValue) {
    form->Objects.Add(std::make_unique<tlinefreeobj>()).Row = 5;
    form->Objects[form->Objects.Count() - 1].Column = 0;
    Text("Occupation:", 2, 5);
    Field(11, 20, 5);
    Text("next", 2, 6);
    Print({&anna});
    EXPECT_EQ(TopsOf(1, "Occupation:"), std::vector<int>{101});
    EXPECT_EQ(TopsOf(1, "Teacher"), std::vector<int>{101});
    EXPECT_EQ(TopsOf(1, "next"), std::vector<int>{121});
    Print({&otto});
    EXPECT_TRUE(TopsOf(1, "Occupation:").empty());
    EXPECT_EQ(TopsOf(1, "next"), std::vector<int>{101});  // moved up into the dropped row
}

TEST_F(FormPrintTest, ALongTextCrossingTheRegionEndGoesOnOnTheNextPage) {
    Text("Head", 2, 0);
    Text("Foot", 2, 110);
    // Two words a line in 5 columns (100 units); four lines of 18 units from y 1761.
    Long("aaaa bbbb cccc dddd eeee ffff gggg hhhh", 2, 88, 5);
    Text("below", 2, 89);
    Print({&anna});
    ASSERT_EQ(PagesBuilt(), 2);
    EXPECT_EQ(TopsOf(1, "aaaa bbbb"), std::vector<int>{1761});
    EXPECT_EQ(TopsOf(1, "cccc dddd"), std::vector<int>{1779});
    EXPECT_EQ(TopsOf(1, "eeee ffff"), std::vector<int>{1797});
    EXPECT_TRUE(TopsOf(1, "gggg hhhh").empty());  // it would end below the region's bottom, 1820
    EXPECT_TRUE(TopsOf(1, "below").empty());
    // The next page goes on at the line that did not fit; "below" moved down by the text's extra rows.
    EXPECT_EQ(TopsOf(2, "gggg hhhh"), std::vector<int>{61});
    EXPECT_EQ(TopsOf(2, "below"), std::vector<int>{60 + 1780 - 1754 + 1});
    EXPECT_TRUE(TopsOf(2, "aaaa bbbb").empty());
    for (int32_t page : {1, 2}) {
        EXPECT_EQ(TopsOf(page, "Head"), std::vector<int>{0}) << page;
        EXPECT_EQ(TopsOf(page, "Foot"), std::vector<int>{20 * (110 - 100 + 115 - 24)}) << page;
    }
    EXPECT_EQ(anna.PageStamp, 1);
}

TEST_F(FormPrintTest, BracedPartsOfALongTextNeedAllTheirFields) {
    SetLanguageTexts({{108, "He"}, {109, "She"}, {157, "Male"}, {158, "Female"}});
    Long("Born{ on \\2\\ in \\3\\}. \\41\\ was \\27\\.", 2, 5, 80);
    Print({&anna});
    EXPECT_EQ(Page(1).Texts(), std::vector<std::string>{"Born on 01-02-1900 in Berlin. She was Female."});
    Print({&otto});  // a birth date but no place: the braces go entirely
    EXPECT_EQ(Page(1).Texts(), std::vector<std::string>{"Born. He was Male."});
}

TEST_F(FormPrintTest, RelativesParentsAndListsOfMarriagesAndChildren) {
    Field(1, 2, 5, 2);   // the father
    Field(1, 40, 5, 3);  // the mother
    Field(1, 2, 6, 4);   // the father's father: none
    Field(62, 2, 7);     // the father's name, as a field of the person
    Field(58, 2, 8);     // one line per child
    Field(53, 40, 8);    // one line per marriage
    Text("after", 2, 9);
    tperson& ida = NewPerson(db, "Ida", "Schulz", false);
    AddChildTo(marriage, ida);
    Print({&anna});
    EXPECT_EQ(TopsOf(1, "Karl Berg"), (std::vector<int>{101, 141}));
    EXPECT_EQ(TopsOf(1, "Maria Berg"), std::vector<int>{101});
    EXPECT_EQ(TopsOf(1, "Otto Schulz"), std::vector<int>{161});
    EXPECT_EQ(TopsOf(1, "Ida Schulz"), std::vector<int>{181});
    EXPECT_EQ(TopsOf(1, "Hans Schulz"), std::vector<int>{161});
    EXPECT_EQ(TopsOf(1, "after"), std::vector<int>{201});  // below the second child
    EXPECT_EQ(Page(1).texts.size(), 7u);
}

TEST_F(FormPrintTest, PersonsFollowEachOtherWhenTheFormRunsOn) {
    form->Header.Continuous = true;
    Field(1, 2, 3);
    Field(2, 2, 4);
    Print({&anna, &otto, &hans});
    ASSERT_EQ(PagesBuilt(), 1);
    EXPECT_EQ(TopsOf(1, "Anna Berg"), std::vector<int>{61});
    EXPECT_EQ(TopsOf(1, "Otto Schulz"), std::vector<int>{102});
    EXPECT_EQ(TopsOf(1, "Hans Schulz"), std::vector<int>{143});
    form->Header.Continuous = false;
    for (tperson* person : {&anna, &otto, &hans}) person->PageStamp = 0;  // a page stamp once set stays
    Print({&anna, &otto, &hans});
    ASSERT_EQ(PagesBuilt(), 3);
    EXPECT_EQ(TopsOf(3, "Hans Schulz"), std::vector<int>{61});
    EXPECT_EQ(hans.PageStamp, 3);
}

TEST_F(FormPrintTest, AFieldNeverSizedShowsItsWholeValueOneSizedIsCutToItsWidth) {
    anna.Texts[kFirstName].Set("Anna Katharina Wilhelmine");
    const std::string name = FullName(anna);  // 29 characters, 261 units: far wider than the label
    struct Case {
        const char* what;
        int width;
        int format;
        bool whole;
    };
    for (const Case& c : {Case{"dropped and never sized", 0, kFormatSingleLine, true},
                          Case{"sized by the user to 5 cells", 5, kFormatSingleLine, false},
                          Case{"never sized, right-aligned on its label", 0, kFormatSingleLine | kFormatRight, false}}) {
        SCOPED_TRACE(c.what);
        form->Objects = tformlist::NewForm();
        tpdatobject& field = Field(1, 2, 5);
        field.Width = c.width;
        field.Height = 0;
        field.Font.Format = static_cast<int16_t>(c.format);
        Print({&anna});
        ASSERT_EQ(PagesBuilt(), 1);
        const auto drawn = std::find_if(Page(1).texts.begin(), Page(1).texts.end(),
                                        [&](const DrawnText& text) { return text.text == name; });
        ASSERT_NE(drawn, Page(1).texts.end());
        ASSERT_TRUE(drawn->clip);
        const bool whole = drawn->clip->left <= drawn->x && drawn->clip->right >= drawn->x + 9 * static_cast<int>(name.size());
        EXPECT_EQ(whole, c.whole) << "clip " << drawn->clip->left << ".." << drawn->clip->right << ", text at " << drawn->x;
    }
}

TEST_F(FormPrintTest, ObjectsOffThePaperAreClippedToIt) {
    Text("far right", 150, 0);          // 3000 units in: beyond the paper's 2000
    Text("far down", 2, 4000);          // a footer row far below the paper
    Add(std::make_unique<tframeobject>(5, kRectangleCode, "Frame"), 90, 5, 20, 2000);  // taller than any page
    Print({&anna});
    ASSERT_EQ(PagesBuilt(), 1);
    for (const DrawnText& text : Page(1).texts) {
        ASSERT_TRUE(text.clip) << text.text;
        EXPECT_TRUE(text.clip->IsEmpty() || (text.clip->right <= 2000 && text.clip->bottom <= 2500)) << text.text;
    }
    for (const DrawnLine& line : Page(1).lines) {
        EXPECT_LE(std::max(line.fromY, line.toY), 1820);
        EXPECT_GE(std::min(line.fromY, line.toY), 60);
    }
    EXPECT_FALSE(Page(1).lines.empty());
}

TEST_F(FormPrintTest, AStretchFrameEnclosesTheRowsItsContentGrewBy) {
    auto& frame = Add(std::make_unique<tframeobject>(5, kRectangleCode, "Frame"), 1, 5, 20, 2);
    frame.Font.LineWidth = 0;  // a hairline of one unit
    Long("aaaa bbbb cccc dddd eeee ffff", 2, 5, 5);  // three lines: 54 units, three rows
    Text("after", 2, 8);
    Print({&anna});
    // The frame from row 5 to below row 6, which the text pushed down by two rows: y 101 to 101 + 4 rows.
    std::vector<int> ys;
    for (const DrawnLine& line : Page(1).lines) ys.push_back(std::max(line.fromY, line.toY));
    EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 101 + 80 - 1);
    EXPECT_EQ(TopsOf(1, "after"), std::vector<int>{20 * 10 + 1});
}

TEST_F(FormPrintTest, ThePageNumberAndTodayPrintWithoutAPerson) {
    job.FirstPageNumber = 7;
    Field(86, 2, 0, 31);  // relative 31 does not exist: the page number prints all the same
    Field(85, 20, 0, 31);
    Field(1, 40, 0, 31);
    Print({&anna});
    EXPECT_EQ(Page(1).Texts(), (std::vector<std::string>{"7", "01-02-2003"}));
    EXPECT_EQ(anna.PageStamp, 7);
}

}  // namespace
}  // namespace kinreed::test
