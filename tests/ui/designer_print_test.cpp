// A form made in the designer from start to paper, as a new user makes it: a title typed in the
// text editor, a name and a birth date field, a repeat group of children and a frame placed on
// the page; saved, opened again through the form list, test-printed through the report window
// and saved from there as PDF, which shows the person's data where the form put it.
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "app/qtext.h"
#include "app/windowopeners.h"
#include "data/personfields.h"
#include "designer/formfile.h"
#include "designer/formhead.h"
#include "designer/formopen.h"
#include "designer/frmtxted.h"
#include "designer_fixture.h"
#include "entry/persgrid.h"
#include "entry/persslctall.h"
#include "modal.h"
#include "poppler.h"
#include "reports/listparm.h"
#include "reports/listwind5.h"
#include "window_shot.h"

namespace kinreed::test {
namespace {

class DesignerPrintTest : public DesignerWindowTest {
protected:
    void SetUp() override {
        DesignerWindowTest::SetUp();
        tperson& anna = *DB().Person(1);
        // Windows-1252, as the program keeps its texts.
        tperson& husband = NewPerson(DB(), "S\xF8ren", "Lindqvist", true, "03 Mar 1898");
        first = &NewPerson(DB(), "\xC5se", "Lindqvist", false, "12 Apr 1925");
        second = &NewPerson(DB(), "Bj\xF6rn", "Lindqvist", true, "30 Sep 1927");
        NewFamily(DB(), &husband, &anna, {first, second});
        DB().Index.RebuildIndex(DB(), 1);
        fileName = "family.KRF";
        RegisterReportWindow();
    }
    void TearDown() override {
        RegisterWindow(QStringLiteral("Tlistwind5_f"), {});
        DesignerWindowTest::TearDown();
    }

    // Answers the next modal dialog of type `Dialog`; fails the test when another one opens.
    template <class Dialog>
    static void WhenOpens(std::function<void(Dialog&)> answer) {
        WhenModalOpens([answer = std::move(answer)](QWidget* modal) {
            auto* dialog = dynamic_cast<Dialog*>(modal);
            ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
            answer(*dialog);
        });
    }
    QPoint CellPoint(int column, int row) const {
        const DesignerGeometry& g = window->Designer().Geometry();
        return {g.X(column) + 2, g.Y(row) + 2};
    }
    // Drags the corner (last cell) of an object to another cell.
    void Resize(int column, int row, int toColumn, int toRow) {
        const QPoint from = CellPoint(column, row), to = CellPoint(toColumn, toRow);
        QTest::mousePress(window->pbox, Qt::LeftButton, {}, from);
        QTest::mouseMove(window->pbox, from + QPoint(8, 8));
        QTest::mouseMove(window->pbox, to);
        QTest::mouseRelease(window->pbox, Qt::LeftButton, {}, to);
    }
    const tmotherobject* ObjectOfType(int type) const {
        for (const auto& object : window->Designer().form.Objects)
            if (object->TypeCode() == type) return object.get();
        return nullptr;
    }

    tperson* first = nullptr;
    tperson* second = nullptr;
};

TEST_F(DesignerPrintTest, TheTestPrintShowsWhatWasDesignedWithThePersonsData) {
    const std::string title = "The Lindqvist family";
    // The person region starts below a header of four rows, which gets the title.
    DragOnPage(0, 0, 0, 3);
    EXPECT_EQ(window->Designer().form.Header.FirstRegionRow, 4);
    DragEntry(window->txtlist, "Name:", 2, 1);
    WhenOpens<Tfrmtxted_f>([&](Tfrmtxted_f& editor) {
        editor.Edit1->setText(ToQ(title));
        editor.fontbar->sizebox->setCurrentText(QStringLiteral("14"));
        editor.fontbar->bobut->click();
        SaveWindowShot(editor, "frmtxted");
        editor.okbut->click();
    });
    QTest::mouseDClick(window->pbox, Qt::LeftButton, {}, CellPoint(2, 1));
    // A frame around the name and the birth date, stretched from its corner.
    DragEntry(window->elelist, "Rectangle", 1, 5);
    Resize(8, 7, 50, 10);
    DragEntry(window->txtlist, "Name:", 2, 6);
    DragEntry(window->perlist, "Name", 12, 6);
    DragEntry(window->txtlist, "Born:", 2, 8);
    DragEntry(window->perlist, "Birth date", 12, 8);
    // One row for each child: the group's end pulled up to the row below the child's name.
    DragEntry(window->txtlist, "Children:", 2, 12);
    DragEntry(window->elelist, "Repeat for each child", 4, 13);
    DragOnPage(0, 18, 0, 15);
    DragEntry(window->perlist, "Name", 12, 14);
    DragEntry(window->perlist, "Birth date", 40, 14);

    const FormDesigner& designer = window->Designer();
    const auto* frame = ObjectOfType(kFrameType);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(std::make_pair(frame->Width, frame->Height), std::make_pair(50, 6));
    const auto* heading = ObjectOfType(kTextType);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(static_cast<const ttextobject*>(heading)->Text(), title);
    EXPECT_EQ(heading->Font.Weight, kBoldWeight);
    EXPECT_EQ(ObjectOfType(kChildRepeatType)->Row, 13);
    EXPECT_EQ(ObjectOfType(kChildRepeatEndType)->Row, 15);
    EXPECT_EQ(designer.form.Objects.Count(), 13u);
    SaveWindowShot(*window, "designer");

    QTest::mouseClick(window->savebut, Qt::LeftButton);
    EXPECT_FALSE(designer.modified);
    QTest::mouseClick(window->slutbut, Qt::LeftButton);
    EXPECT_EQ(ui.saveQuestions, 0);

    // Opened again through the list of forms, and printed for Anna, chosen when asked for.
    window = Open();
    WhenOpens<Tformopen_f>([](Tformopen_f& list) {
        ASSERT_EQ(list.list->count(), 1);
        EXPECT_EQ(list.list->item(0)->text(), QStringLiteral("family.KRF/?"));
        list.okbut->click();
    });
    QTest::mouseClick(window->openbut, Qt::LeftButton);
    EXPECT_EQ(window->Designer().form.Objects.Count(), 13u);
    EXPECT_TRUE(window->Designer().named);

    const std::string pdf = folder->folder.File("family.pdf");
    std::string error;
    WhenOpens<Tpersslctall>([&](Tpersslctall& picker) {
        picker.grid->PositionOnPerson(1);
        WhenOpens<Tlistwind5_f>([&](Tlistwind5_f& report) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !report.Building(); }, 60000));
            SaveWindowShot(report, "testprint");
            EXPECT_TRUE(report.SavePdf(pdf, &error)) << error;
            report.close();
        });
        picker.okbut->click();
    });
    QTest::mouseClick(window->testbut, Qt::LeftButton);
    EXPECT_EQ(window->testPerson, 1);

    ASSERT_EQ(PdfPages(pdf), 1) << "pdfinfo (poppler-utils) reads the file";
    const QString text = PdfText(pdf);
    const tperson& anna = *DB().Person(1);
    const auto at = [&](const std::string& shown) { return text.indexOf(ToQ(shown)); };
    const auto lineOf = [&](const std::string& shown) { return text.left(at(shown)).count(QLatin1Char('\n')); };
    // Everything the form holds, in the order of its rows; the name and the birth date on their rows.
    const std::vector<std::string> expected = {title,
                                               FullName(anna),
                                               PersonFieldText(DB(), anna, 2, false),
                                               FullName(*first),
                                               PersonFieldText(DB(), *first, 2, false),
                                               FullName(*second),
                                               PersonFieldText(DB(), *second, 2, false)};
    int previous = -1;
    for (const std::string& shown : expected) {
        ASSERT_GE(at(shown), 0) << shown << " is not in\n" << text.toStdString();
        EXPECT_GE(lineOf(shown), previous) << shown;
        previous = lineOf(shown);
    }
    EXPECT_EQ(lineOf(FullName(*first)), lineOf(PersonFieldText(DB(), *first, 2, false)));
    EXPECT_LT(lineOf(FullName(*first)), lineOf(FullName(*second))) << "each child has a row of its own";
    EXPECT_EQ(text.count(ToQ(FullName(anna))), 1);
    EXPECT_EQ(text.count(QStringLiteral("Children:")), 1) << "only the group repeats";
}

TEST_F(DesignerPrintTest, ALandscapeFormIsTestPrintedOnLandscapePages) {
    WhenOpens<Tformhead_f>([](Tformhead_f& header) {
        header.landscape->setChecked(true);
        header.endbut->click();
    });
    QTest::mouseClick(window->setupbut, Qt::LeftButton);
    DragEntry(window->perlist, "Name", 60, 4);  // beyond the width of a portrait page
    window->testPerson = 1;
    const std::string pdf = folder->folder.File("wide.pdf");
    WhenOpens<Tlistwind5_f>([&](Tlistwind5_f& report) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !report.Building(); }, 60000));
        std::string error;
        EXPECT_TRUE(report.SavePdf(pdf, &error)) << error;
        report.close();
    });
    QTest::mouseClick(window->testbut, Qt::LeftButton);
    const QString info = Poppler(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+)")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Anna Berg")));
    EXPECT_FALSE(Job().Form) << "the report window lets go of the form";
}

}  // namespace
}  // namespace kinreed::test
