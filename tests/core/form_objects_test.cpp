// Form objects in the designer's hands: made from the source lists, placed on the grid
// by their rules, copied and removed.
#include <gtest/gtest.h>

#include "designer/formentries.h"
#include "designer/formfile.h"
#include "designer/formgrid.h"
#include "recording_canvas.h"

namespace kinreed::test {
namespace {

constexpr int kRowsPerPage = 148;

// A form whose region runs from row 3 to the stop row 40.
FormHeader RegionThreeToForty() {
    // With 148 rows to the page this stores 107 rows below the stop, and 148 - 107 - 1 gives row
    // 40 again.
    FormHeader header;
    header.FirstRegionRow = 3;
    header.RowsBelowStop = kRowsPerPage - 40 - 1;
    return header;
}

// The first digit plus 2 is the kind, the digits after it are the code, and the rest is the label.
// So "2511Family shared note 1" gives kind 4 and code 511, and "488Picture of the person" gives
// kind 6 and code 88. Codes can have two or three digits, so the label starts at the first
// character that is not a digit.
TEST(FormObjects, ListEntriesGiveKindCodeAndLabel) {
    struct Case {
        std::string text;
        int kind, code;
        std::string label;
    };
    for (const Case& c : std::vector<Case>{{"0140First name", 2, 140, "First name"},
                                           {"2511Family shared note 1", 4, 511, "Family shared note 1"},
                                           {"488Picture of the person", 6, 88, "Picture of the person"},
                                           {"591Long text", 7, 91, "Long text"},
                                           {"686Page number", 8, 86, "Page number"}}) {
        const auto entry = ParseFormEntry(1, c.text);
        ASSERT_TRUE(entry) << c.text;
        EXPECT_EQ(entry->Kind(), c.kind) << c.text;
        EXPECT_EQ(entry->code, c.code) << c.text;
        EXPECT_EQ(entry->label, c.label) << c.text;
    }
    // Text without leading digits gives no entry, nor does a single digit, which leaves nothing
    // for the code.
    EXPECT_FALSE(ParseFormEntry(1, "Bas mitzvah (BASM)"));
    EXPECT_FALSE(ParseFormEntry(1, "7"));
}

TEST(FormObjects, EntriesMakeTheirObjects) {
    FormFont font;
    font.Face = "Toolbar";
    font.Relative = 3;
    struct Case {
        FormSource source;
        std::string text;
        int type;
    };
    for (const Case& c : std::vector<Case>{{FormSource::FixedTexts, "Born:", kTextType},
                                           {FormSource::PersonData, "002Birth date", kDataType},
                                           {FormSource::FamilyData, "255Marriage date", kDataType},
                                           {FormSource::Elements, "387Rectangle", kFrameType},
                                           {FormSource::Elements, "389Line", kFrameType},
                                           {FormSource::Elements, "392Hide row", kLineFreeType},
                                           {FormSource::Elements, "393Each marriage", kFamilyRepeatType},
                                           {FormSource::Elements, "394Each child", kChildRepeatType},
                                           {FormSource::Elements, "490Logo", kLogoType},
                                           {FormSource::Elements, "591Long text", kLongType},
                                           {FormSource::Elements, "685Today", kDataType}}) {
        const auto object = NewObjectFromEntry(c.source, c.text, font);
        ASSERT_TRUE(object) << c.text;
        EXPECT_EQ(object->TypeCode(), c.type) << c.text;
        // Checks both directions at once: an object that is not a marker must have the toolbar's
        // face, and a marker must not have it.
        EXPECT_EQ(object->Font.Face == "Toolbar", !object->IsMarker()) << c.text;
    }
    const auto field = NewObjectFromEntry(FormSource::PersonData, "002Birth date", font);
    EXPECT_EQ(field->Kind, 2);
    EXPECT_EQ(field->Code, 2);
    EXPECT_EQ(field->Font.Relative, 3);
    const auto picture = NewObjectFromEntry(FormSource::PersonData, "488Picture", font);
    // A picture field shows a star in place of its label.
    EXPECT_EQ(static_cast<ttextobject&>(*picture).Text(), "*");
    EXPECT_EQ(picture->Font.Format, 37);
    const auto frame = NewObjectFromEntry(FormSource::Elements, "387Rectangle", font);
    // A frame gets a size of its own when made, since it has no text to measure.
    EXPECT_EQ(frame->Width, 8);
    EXPECT_EQ(frame->Height, 3);
    EXPECT_EQ(frame->Font.Weight, kStretchWeight);
    EXPECT_EQ(frame->Font.LineWidth, 1);
}

TEST(FormObjects, ARepeatGroupDroppedInTheRegionGetsItsEndFiveRowsLower) {
    FormHeader header = RegionThreeToForty();
    FormDocument form;
    auto start = NewObjectFromEntry(FormSource::Elements, "393Each marriage", {});
    auto& group = static_cast<tlinefreeobj&>(form.Objects.Add(std::move(start)));
    group.MoveTo(7, 10, header, kRowsPerPage);
    // The end is made after the move because its row is taken from the start's row at that moment:
    // 10 + 5 = 15. NewRepeatEnd also links the two partners, and the list then owns both.
    form.Objects.Add(NewRepeatEnd(group));
    EXPECT_EQ(group.Column, 0);
    EXPECT_EQ(group.Row, 10);
    ASSERT_NE(group.Partner, nullptr);
    EXPECT_EQ(group.Partner->Row, 15);
    EXPECT_EQ(group.Partner->Column, 0);
    EXPECT_EQ(group.Partner->Partner, &group);
}

TEST(FormObjects, MarkersKeepToTheirRows) {
    struct Case {
        std::string name;
        int type;
        int row;
        int expectRow;
        int expectEndRow;  // of the partner, for a start; the start's own row for an end
    };
    // The start stands at row 5 and its end at 10, or at 12 in the third case. Rows are held
    // between 3, the first region row, and 39, the last before the stop row. A start moved past
    // its end pushes the end to two rows below itself: 20 gives 22. A start aimed at 40 stops at
    // 36, which leaves room for the end at 38. An end moved above its start stops two rows below
    // it, at 7.
    for (const Case& c : std::vector<Case>{{"start above the region", kFamilyRepeatType, 1, 3, 10},
                                           {"start at the stop row", kFamilyRepeatType, 40, 36, 38},
                                           {"start below its end", kChildRepeatType, 20, 20, 22},
                                           {"end at the stop row", kFamilyRepeatEndType, 45, 39, 5},
                                           {"end above its start", kChildRepeatEndType, 4, 7, 5}}) {
        FormHeader header = RegionThreeToForty();
        tformlist list;
        auto start = NewFormObject(c.type == kFamilyRepeatEndType ? kFamilyRepeatType
                                   : c.type == kChildRepeatEndType ? kChildRepeatType : c.type);
        auto& group = static_cast<tlinefreeobj&>(list.Add(std::move(start)));
        group.Row = 5;
        tlinefreeobj& end = static_cast<tlinefreeobj&>(list.Add(NewRepeatEnd(group)));
        end.Row = c.name == "start below its end" ? 12 : 10;
        // The case's type tells which of the pair is moved; the other is then checked through
        // Partner.
        tlinefreeobj& moved = (c.type == group.TypeCode()) ? group : end;
        moved.MoveTo(9, c.row, header, kRowsPerPage);
        EXPECT_EQ(moved.Row, c.expectRow) << c.name;
        EXPECT_EQ(moved.Column, 0) << c.name;
        EXPECT_EQ(moved.Partner->Row, c.expectEndRow) << c.name;
    }
}

TEST(FormObjects, RegionMarkersMoveTheRegionNotThemselves) {
    FormHeader header = RegionThreeToForty();
    tstartobject start;
    tstopobject stop;
    start.MoveTo(0, 6, header, kRowsPerPage);
    // The start marker is shown on the last header row, so dropping it on row 6 makes the region
    // begin at row 7. Its own Row stays 0, and the hit test works out the cell from the header.
    EXPECT_EQ(header.FirstRegionRow, 7);
    EXPECT_EQ(start.Row, 0);
    EXPECT_TRUE(start.HitAt(0, 6, header, kRowsPerPage));
    stop.MoveTo(0, 50, header, kRowsPerPage);
    // Moving the stop marker changes the count from the bottom, 148 - 50 - 1 = 97, while the
    // object's own Row stays at its fixed value. That row is therefore not where the marker is
    // found on the page.
    EXPECT_EQ(header.RowsBelowStop, kRowsPerPage - 50 - 1);
    EXPECT_EQ(header.StopRowFor(kRowsPerPage), 50);
    EXPECT_EQ(stop.Row, kStopMarkerCell);
    EXPECT_TRUE(stop.HitAt(0, 50, header, kRowsPerPage));
    EXPECT_FALSE(stop.HitAt(1, 50, header, kRowsPerPage));
    // The region never turns inside out.
    start.MoveTo(0, 90, header, kRowsPerPage);
    EXPECT_LE(header.FirstRegionRow, header.StopRowFor(kRowsPerPage));
}

TEST(FormObjects, TextsMeasureOnThePrinterWhenTheyHaveNoSize) {
    RecordingCanvas printer(254);  // 10 units to the millimetre
    const FormGrid grid = FormGrid::Of({2000, 2500, 200.0, 250.0});
    ttextobject text("Name:");
    text.Font.Size = 10;  // 35 units high, 17 a character
    // A grid cell is 20 printer units each way. Five characters of 17 make 85 units, and 85 / 20 +
    // 1 is 5 columns; 35 / 20 + 1 is 2 rows. The added 1 covers the part of a cell that the
    // division drops.
    EXPECT_EQ(text.GetExtent(printer, grid), (GridExtent{5 * 17 / 20 + 1, 35 / 20 + 1}));
    text.Width = 12;
    text.Height = 3;
    // A width and height that are set take the place of the measured text.
    EXPECT_EQ(text.GetExtent(printer, grid), (GridExtent{12, 3}));
    tpdatobject picture(6, kPersonPictureCode, "Picture");
    EXPECT_EQ(picture.GetExtent(printer, grid), (GridExtent{10, 10}));
    tframeobject frame(5, kRectangleCode, "Rectangle");
    // A size of zero means none is set, so the frame falls back to 8 by 3, as the picture above
    // does to 10 by 10.
    frame.Width = frame.Height = 0;
    EXPECT_EQ(frame.GetExtent(printer, grid), (GridExtent{8, 3}));
    EXPECT_EQ(tstartobject().GetExtent(printer, grid), (GridExtent{1, 1}));
    EXPECT_EQ(grid.rowsPerPage, 125);
    EXPECT_EQ(grid.ColumnX(3), 60);
}

TEST(FormObjects, CopiesKeepEverythingButMarkersHaveNone) {
    tlongobject text;
    text.SetTemplate("\\1\\");
    text.Font.Relative = 5;
    text.Width = 30;
    const auto copy = text.Clone();
    ASSERT_TRUE(copy);
    EXPECT_EQ(static_cast<tlongobject&>(*copy).Template(), "\\1\\");
    EXPECT_EQ(copy->Width, 30);
    EXPECT_EQ(copy->Font.Relative, 5);
    tlogoobject logo;
    logo.Picture = 12;
    EXPECT_EQ(static_cast<tlogoobject&>(*logo.Clone()).Picture, 12);
    // Markers give a null pointer, so a caller has to test the result of Clone before using it.
    EXPECT_EQ(tlinefreeobj().Clone(), nullptr);
    EXPECT_EQ(tstartobject().Clone(), nullptr);
}

TEST(FormObjects, RemovingARepeatStartTakesItsEnd) {
    tformlist list = tformlist::NewForm();
    auto& start = static_cast<tlinefreeobj&>(list.Add(std::make_unique<tcrepeatobject>()));
    list.Add(NewRepeatEnd(start));
    list.Add(std::make_unique<ttextobject>("x"));
    // Five objects are in the list before this call: two region markers, the pair and the text.
    // The start and its end go, which leaves three, and the start reference is no longer valid.
    list.Remove(&start);
    ASSERT_EQ(list.Count(), 3u);
    for (const auto& object : list) EXPECT_NE(object->Kind, kRepeatEndKind);
}

}  // namespace
}  // namespace kinreed::test
