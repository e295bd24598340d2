// The designer's operations on its form: dropping, moving, copying, resizing and deleting
// objects, the row commands, hit tests, saving and opening, and the page it paints.
#include <gtest/gtest.h>

#include "app/langtext.h"
#include "designer/formdesigner.h"
#include "designer/formpainting.h"
#include "recording_canvas.h"
#include "temp_folder.h"

namespace kinreed::test {
namespace {

// A page of 200 by 250 mm at ten printer pixels to the millimetre, shown 400 pixels wide:
// a cell is 4 screen pixels square; the region runs from row 3 to the stop row 40.
class FormDesignerTest : public ::testing::Test {
protected:
    // The page gives 125 rows of 2 mm. The stop row is held as a count from the bottom of the
    // page, so stop row 40 is set as 125 - 40 - 1 = 84 rows below it, and a different row count
    // would move it.
    FormDesignerTest() : designer({2000, 2500, 200.0, 250.0}, 400) {
        designer.form.Header.FirstRegionRow = 3;
        designer.form.Header.RowsBelowStop = 125 - 40 - 1;
    }

    // The entry takes the toolbar's font at the moment of the drop, so a test that wants another
    // relative or face must set toolbarFont first. The returned reference is to the object the
    // form now holds, and it dangles once that object is deleted.
    tmotherobject& DropEntry(FormSource source, const std::string& text, int column, int row) {
        return designer.Drop(NewObjectFromEntry(source, text, designer.toolbarFont), column, row);
    }
    // Keeps the order in which the shapes were drawn, so comparing the result with a list checks
    // the painting order as well as the rectangles.
    std::vector<CanvasRect> Fills(Rgb colour) const {
        std::vector<CanvasRect> fills;
        for (const DrawnShape& shape : screen.shapes)
            if (shape.kind == "fill" && shape.fill == colour) fills.push_back(shape.rect);
        return fills;
    }

    FormDesigner designer;
    RecordingCanvas printer{254};
    RecordingCanvas screen{96};
};

// 400 pixels over 100 columns make 4 a cell, and 250 mm at the same scale make 500 pixels, or 125
// rows. A pixel on a cell's edge belongs to the cell that starts there: 12 / 4 is row 3, while 9 /
// 4 rounds down to column 2.
TEST_F(FormDesignerTest, GeometryMakesSquareCellsAndRefusesHugePages) {
    const DesignerGeometry& g = designer.Geometry();
    EXPECT_EQ(g.rowsPerPage, 125);
    EXPECT_DOUBLE_EQ(g.screenPerColumn, 4);
    EXPECT_DOUBLE_EQ(g.screenPerRow, 4);
    EXPECT_EQ(g.pageHeight, 500);
    EXPECT_EQ(g.ColumnAt(9), 2);
    EXPECT_EQ(g.RowAt(12), 3);
    EXPECT_FALSE(DesignerGeometry::Of({70000, 2500, 200.0, 250.0}, 400));
    EXPECT_FALSE(designer.Layout({2000, 2500, 200.0, 65536.0}, 400));
    EXPECT_EQ(designer.Geometry().rowsPerPage, 125);  // the old geometry stays
}

TEST_F(FormDesignerTest, AFamilyRepeatDroppedInTheRegionGetsItsEndAndALimeBand) {
    // The drop aims at column 7, but a repeat marker goes to column 0 and keeps just the row it
    // was dropped on.
    tmotherobject& start = DropEntry(FormSource::Elements, "393Repeat for each marriage", 7, 10);
    EXPECT_EQ(start.Column, 0);
    EXPECT_EQ(start.Row, 10);
    // A new form already holds its start and stop markers, so the repeat is object 2 and its end,
    // added after it, object 3.
    ASSERT_EQ(designer.form.Objects.Count(), 4u);
    const auto& end = designer.form.Objects[3];
    EXPECT_EQ(end.TypeCode(), kFamilyRepeatEndType);
    EXPECT_EQ(end.Row, 15);
    EXPECT_TRUE(designer.modified);
    PaintFormPage(screen, printer, designer, 400, 500);
    // The band includes the row of the end marker: rows 10 to 15 run from 10 * 4 = 40 to 16 * 4 =
    // 64.
    EXPECT_EQ(Fills(0x00FF00), std::vector<CanvasRect>{(CanvasRect{0, 40, 400, 64})});
    EXPECT_EQ(Fills(PaletteRgb(2)), (std::vector<CanvasRect>{{0, 40, 4, 44}, {0, 60, 4, 64}}));
    // The header band above row 3 and the footer band from the stop row are blue.
    EXPECT_EQ(Fills(0x0000FF), (std::vector<CanvasRect>{{0, 0, 400, 12}, {0, 160, 400, 496}}));
}

TEST_F(FormDesignerTest, DataFieldsPaintInTheirKindsColourWithTheirRelative) {
    designer.toolbarFont.Relative = 2;
    // The fixed width keeps the last cell apart from the anchor, so the two give separate fills in
    // the kind's colour.
    DropEntry(FormSource::PersonData, "002Birth date", 5, 6).Width = 10;
    PaintFormPage(screen, printer, designer, 400, 500);
    ASSERT_FALSE(screen.texts.empty());
    EXPECT_EQ(screen.texts.back().text, "Birth date (2)");
    EXPECT_EQ(Fills(kSilver).size(), 1u);
    EXPECT_EQ(Fills(PaletteRgb(2)).size(), 2u);  // kind 2: the anchor and the last cell
}

TEST_F(FormDesignerTest, HitsFindAnchorCornerAndInside) {
    tmotherobject& frame = DropEntry(FormSource::Elements, "387Rectangle", 10, 10);  // 8 by 3 cells
    EXPECT_EQ(designer.HitTest(41, 41, printer).kind, FormHit::Anchor);
    // The frame covers columns 10 to 17 and rows 10 to 12, so its corner cell is (17, 12). The
    // added 1 puts the point inside the cell and not on its edge.
    const FormHitResult corner = designer.HitTest(4 * 17 + 1, 4 * 12 + 1, printer);
    EXPECT_EQ(corner.kind, FormHit::Corner);
    EXPECT_EQ(corner.object, &frame);
    EXPECT_EQ(designer.HitTest(4 * 13 + 1, 4 * 11 + 1, printer).kind, FormHit::Inside);
    EXPECT_EQ(designer.HitTest(300, 300, printer).kind, FormHit::None);
    // A hit test records the row under the pointer even when it finds no object: 300 / 4 = 75. The
    // row commands depend on this.
    EXPECT_EQ(designer.hitRow, 75);
    // The markers are picked up by their cells at column 0.
    EXPECT_EQ(designer.HitTest(1, 4 * 2 + 1, printer).object->TypeCode(), kStartType);
    EXPECT_EQ(designer.HitTest(1, 4 * 40 + 1, printer).object->TypeCode(), kStopType);
}

TEST_F(FormDesignerTest, ResizingAFrameToOneCellGivesTwoByOne) {
    tmotherobject& frame = DropEntry(FormSource::Elements, "387Rectangle", 10, 10);
    // The target cell is the anchor itself, which would make the frame one cell square; the width
    // is held at a minimum of 2.
    designer.Resize(frame, 10, 10);
    EXPECT_EQ(frame.Width, 2);
    EXPECT_EQ(frame.Height, 1);
    designer.Resize(frame, 5, 20);  // above or left of the anchor: nothing changes
    EXPECT_EQ(frame.Width, 2);
}

TEST_F(FormDesignerTest, ACopyStaysBesideTheOriginalWithTheToolbarsRelative) {
    tmotherobject& text = DropEntry(FormSource::FixedTexts, "Born:", 2, 5);
    // Set after the drop, so the original keeps relative 1 and the copy's 4 can have come from the
    // toolbar alone.
    designer.toolbarFont.Relative = 4;
    tmotherobject* copy = designer.Copy(text, 20, 8);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(text.Column, 2);
    EXPECT_EQ(text.Font.Relative, 1);
    EXPECT_EQ(copy->Column, 20);
    EXPECT_EQ(copy->Row, 8);
    EXPECT_EQ(copy->Font.Relative, 4);
    EXPECT_EQ(static_cast<ttextobject&>(*copy).Text(), "Born:");
    EXPECT_EQ(designer.Copy(designer.form.Objects[0], 3, 3), nullptr);  // markers are not copied
}

// The page has three bands here: header rows 0 to 2, region rows 3 to 39 and the footer from row
// 40. A row command shifts the objects of the band that was hit and leaves the other bands in
// place.
TEST_F(FormDesignerTest, RemovingAHeaderRowMovesOnlyHeaderObjectsBelowIt) {
    tmotherobject& above = DropEntry(FormSource::FixedTexts, "a", 1, 0);
    tmotherobject& header = DropEntry(FormSource::FixedTexts, "h", 1, 2);
    tmotherobject& region = DropEntry(FormSource::FixedTexts, "r", 1, 10);
    tmotherobject& footer = DropEntry(FormSource::FixedTexts, "f", 1, 50);
    // RemoveRow and InsertRow take no row of their own but work on the one from the last hit test,
    // so this call must come first.
    designer.HitTest(1, 4 * 1 + 1, printer);  // row 1
    designer.RemoveRow();
    EXPECT_EQ(above.Row, 0);
    EXPECT_EQ(header.Row, 1);
    EXPECT_EQ(region.Row, 10);
    EXPECT_EQ(footer.Row, 50);
    designer.HitTest(1, 4 * 5 + 1, printer);  // a region row
    designer.InsertRow();
    EXPECT_EQ(region.Row, 11);
    EXPECT_EQ(footer.Row, 50);
    EXPECT_EQ(header.Row, 1);
}

TEST_F(FormDesignerTest, DeletingKeepsTheRegionMarkersAndTakesARepeatsPartner) {
    EXPECT_FALSE(designer.Delete(&designer.form.Objects[0]));
    EXPECT_FALSE(designer.Delete(&designer.form.Objects[1]));
    tmotherobject& start = DropEntry(FormSource::Elements, "394Repeat for each child", 0, 12);
    // Removes the end marker too, leaving the two region markers. The start reference must not be
    // used after this.
    EXPECT_TRUE(designer.Delete(&start));
    EXPECT_EQ(designer.form.Objects.Count(), 2u);
}

TEST_F(FormDesignerTest, SavedFormsOpenAsTheyWereDesigned) {
    TempFolder folder;
    designer.toolbarFont.Face = "Courier";
    DropEntry(FormSource::FixedTexts, "Title", 2, 0);
    DropEntry(FormSource::PersonData, "001Name", 2, 5);
    DropEntry(FormSource::PersonData, "002Birth date", 2, 7);
    tmotherobject& group = DropEntry(FormSource::Elements, "394Repeat for each child", 0, 9);
    // The end was placed five rows below the start, at row 14. Moving it to 12 makes the file
    // carry a distance that reading could not get from the default.
    designer.Move(*static_cast<tlinefreeobj&>(group).Partner, 0, 12);
    DropEntry(FormSource::PersonData, "001Name", 2, 10);
    DropEntry(FormSource::Elements, "387Rectangle", 1, 4);
    designer.fileName = folder.File("mine.KRF");
    ASSERT_TRUE(designer.Save().ok);
    EXPECT_FALSE(designer.modified);
    const std::string saved = folder.Read("mine.KRF");

    // This designer does not get the fixture's region settings, so the stop row of 40 checked
    // below has to come from the file.
    FormDesigner reopened({2000, 2500, 200.0, 250.0}, 400);
    ASSERT_TRUE(reopened.Open(folder.File("mine.KRF")).ok);
    EXPECT_TRUE(reopened.named);
    EXPECT_EQ(reopened.toolbarFont.Face, "Courier");
    EXPECT_EQ(reopened.form.Header.StopRow, 40);
    // Seven objects from the drops, counting the repeat's end, and the two region markers.
    EXPECT_EQ(reopened.form.Objects.Count(), 9u);
    reopened.fileName = folder.File("again.KRF");
    ASSERT_TRUE(reopened.Save().ok);
    // Equal bytes show that opening and saving again lose nothing, including fields this test does
    // not compare one by one.
    EXPECT_EQ(folder.Read("again.KRF"), saved);

    // A file that cannot be read leaves the designer's form as it was.
    folder.Write("bad.KRF", "nonsense");
    EXPECT_FALSE(reopened.Open(folder.File("bad.KRF")).ok);
    EXPECT_EQ(reopened.form.Objects.Count(), 9u);
    EXPECT_EQ(reopened.fileName, folder.File("again.KRF"));
}

// Starting over drops the objects and the name but carries the region's rows across, so the first
// region row is still 3 and the stop row still 40.
TEST_F(FormDesignerTest, ANewFormKeepsTheRegionsRows) {
    DropEntry(FormSource::FixedTexts, "x", 1, 1);
    designer.NewForm();
    EXPECT_EQ(designer.form.Objects.Count(), 2u);
    EXPECT_EQ(designer.form.Header.Title, "Ikke navngivet");
    EXPECT_EQ(designer.form.Header.FirstRegionRow, 3);
    EXPECT_EQ(designer.StopRow(), 40);
    EXPECT_FALSE(designer.named);
}

}  // namespace
}  // namespace kinreed::test
