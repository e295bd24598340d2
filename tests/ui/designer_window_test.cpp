// The form designer as a new user meets it: a title, a name field, a birth date field, a
// repeat group of children and a frame dragged onto the page, the form saved, opened
// again and test-printed; the save question; objects dragged off the page.
#include <QFontInfo>

#include "app/qtext.h"
#include "app/windowopeners.h"
#include "data/personfields.h"
#include "designer/formfile.h"
#include "designer_fixture.h"
#include "reports/listparm.h"

namespace kinreed::test {
namespace {

TEST_F(DesignerWindowTest, AFormDesignedOnThePageIsSavedOpenedAndTestPrinted) {
    DragEntry(window->txtlist, "Name:", 2, 5);
    DragEntry(window->perlist, "Name", 12, 5);
    DragEntry(window->perlist, "Birth date", 12, 7);
    DragEntry(window->elelist, "Repeat for each child", 4, 9);
    DragEntry(window->elelist, "Rectangle", 1, 4);
    // The start and stop objects are there from the beginning, so dropped entries count from index
    // 2 in the order of the drags. The repeat group adds two objects, its start at 5 and its end
    // at 6, which puts the frame at 7.
    EXPECT_EQ(Types(), (std::vector<int>{kStartType, kStopType, kTextType, kDataType, kDataType, kChildRepeatType,
                                         kChildRepeatEndType, kFrameType}));
    const FormDesigner& designer = window->Designer();
    EXPECT_EQ(designer.form.Objects[3].Column, 12);
    EXPECT_EQ(designer.form.Objects[3].Row, 5);
    // Both fields are of kDataType, and the code tells the birth date from the name.
    EXPECT_EQ(designer.form.Objects[4].Code, 2);
    // The group was dropped at column 4 but is placed at column 0, with its end five rows further
    // down.
    EXPECT_EQ(designer.form.Objects[5].Column, 0);
    EXPECT_EQ(designer.form.Objects[6].Row, designer.form.Objects[5].Row + 5);
    EXPECT_TRUE(designer.modified);

    // The frame moves by its anchor cell.
    DragOnPage(1, 4, 1, 12);
    EXPECT_EQ(designer.form.Objects[7].Row, 12);

    QTest::mouseClick(window->savebut, Qt::LeftButton);
    EXPECT_FALSE(designer.modified);
    EXPECT_TRUE(designer.named);
    // askFileName gives a bare name, and the form is saved under it in the program folder.
    EXPECT_EQ(designer.fileName, ProgramDir() + "mine.KRF");

    // A second window, so that the eight objects must come from the saved file and not from the
    // first designer.
    auto reopened = Open();
    ASSERT_TRUE(reopened->Designer().Open(ProgramDir() + "mine.KRF").ok);
    EXPECT_EQ(reopened->Designer().form.Objects.Count(), 8u);

    int printedKind = 0;
    std::string printedPerson, printedForm;
    // Takes the place of the report window and records what the test print hands over, so nothing
    // is laid out or printed.
    RegisterWindow(QStringLiteral("Tlistwind5_f"), [&](QWidget*, int kind) {
        printedKind = kind;
        printedPerson = FullName(*Job().Items.at(0).Person);
        printedForm = Job().Form ? Job().Form->Header.Title : "";
    });
    // With a person already set, the test print need not ask for one in a modal dialog.
    reopened->testPerson = 1;
    QTest::mouseClick(reopened->testbut, Qt::LeftButton);
    // The recorder refers to locals of this test, so it must not stay registered after they are
    // gone.
    RegisterWindow(QStringLiteral("Tlistwind5_f"), {});
    EXPECT_EQ(printedKind, 11);
    EXPECT_EQ(printedPerson, "Anna Berg");
    EXPECT_EQ(printedForm, "?");
    EXPECT_EQ(Job().Kind, 11);
}

TEST_F(DesignerWindowTest, EntriesReleasedOffThePageAreDiscardedAndObjectsDraggedOffItDeleted) {
    // Released 20 pixels lower in the list itself, so the cell (0, 0) is not used and only the
    // start and stop objects remain.
    DragEntry(window->perlist, "Birth date", 0, 0, false);
    EXPECT_EQ(window->Designer().form.Objects.Count(), 2u);
    DragEntry(window->perlist, "Birth date", 10, 10);
    ASSERT_EQ(window->Designer().form.Objects.Count(), 3u);
    DragOnPage(10, 10, 0, 0, true);
    EXPECT_EQ(window->Designer().form.Objects.Count(), 2u);
}

TEST_F(DesignerWindowTest, CancellingTheSaveQuestionKeepsTheWindowAndItsForm) {
    DragEntry(window->txtlist, "Born:", 2, 2);
    ui.saveAnswer = Answer::Cancel;
    QTest::mouseClick(window->slutbut, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Designer().form.Objects.Count(), 3u);
    EXPECT_EQ(ui.saveQuestions, 1);
    // Yes saves under the name from askFileName and then lets the window close, where Cancel kept
    // it open with its three objects.
    ui.saveAnswer = Answer::Yes;
    QTest::mouseClick(window->slutbut, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(ProgramDir() + "mine.KRF")));
}

TEST_F(DesignerWindowTest, NewObjectsTakeTheProgramsFontNotTheFirstFaceOfTheList) {
    // QFontInfo gives the family really in use, which can differ from the one the default QFont
    // asks for.
    EXPECT_EQ(window->fontbar->fontbox->currentText(), QFontInfo(QFont()).family());
    DragEntry(window->txtlist, "Name:", 2, 5);
    const tformlist& objects = window->Designer().form.Objects;
    // A new object is appended, so the last one is the entry just dropped.
    EXPECT_EQ(objects[objects.Count() - 1].Font.Face, FromQ(QFontInfo(QFont()).family()));
}

TEST_F(DesignerWindowTest, APageWithoutAFormPaintsItsBandsAndGrid) {
    QImage page = window->pbox->grab().toImage();
    const DesignerGeometry& g = window->Designer().Geometry();
    // Both samples lie two pixels inside a cell, away from its corner. Row 0 is in the header and
    // row 5 in the region below it.
    EXPECT_EQ(page.pixelColor(g.X(20) + 2, g.Y(0) + 2), QColor(0, 0, 255));       // the header band
    EXPECT_EQ(page.pixelColor(g.X(20) + 2, g.Y(5) + 2), QColor(255, 255, 255));  // the region
}

}  // namespace
}  // namespace kinreed::test
