// The form designer as a new user meets it: a title, a name field, a birth date field, a
// repeat group of children and a frame dragged onto the page, the form saved, opened
// again and test-printed; the save question; objects dragged off the page.
#include <QDir>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <memory>

#include "../core/test_database.h"
#include "app/windowopeners.h"
#include "data/personfields.h"
#include "designer/designer.h"
#include "designer/formfile.h"
#include "designer/formpagewidget.h"
#include "editing_fixture.h"
#include "program_folder.h"
#include "reports/listparm.h"
#include "test_ui.h"

namespace kinreed::test {
namespace {

class AnsweringUi : public TestUserInterface {
public:
    Answer AskSaveChanges() override {
        ++saveQuestions;
        return saveAnswer;
    }
    Answer saveAnswer = Answer::No;
    int saveQuestions = 0;
};

class DesignerWindowTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        folder = std::make_unique<ProgramFolder>();
        ASSERT_TRUE(LoadLanguageFile(ProgramDir() + "k6englis.lan"));
        InstallUserInterface(&ui);
        NewPerson(DB(), "Anna", "Berg", false, "01 Feb 1900");
        window = Open();
    }
    void TearDown() override {
        window.reset();
        InstallUserInterface(nullptr);
        folder.reset();
        EditingTest::TearDown();
    }

    std::unique_ptr<Tdesigner_f> Open() {
        auto designer = std::make_unique<Tdesigner_f>(nullptr, DB());
        designer->askFileName = [this]() -> std::optional<std::string> { return fileName; };
        designer->resize(1100, 800);
        designer->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
        return designer;
    }

    // Drags the list entry shown as `text` to cell (column, row) of the page, or to a point of the list itself.
    void DragEntry(QListWidget* list, const QString& text, int column, int row, bool ontoPage = true) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->scrollToItem(found[0]);
        const QPoint from = list->visualItemRect(found[0]).center();
        const DesignerGeometry& g = window->Designer().Geometry();
        const QPoint onPage = window->pbox->mapToGlobal(QPoint(g.X(column) + 2, g.Y(row) + 2));
        const QPoint to = ontoPage ? list->viewport()->mapFromGlobal(onPage) : from + QPoint(0, 20);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(list->viewport(), from + QPoint(10, 10));
        QTest::mouseMove(list->viewport(), to);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
    }
    // Drags what lies at the anchor cell to another cell of the page, or off it.
    void DragOnPage(int column, int row, int toColumn, int toRow, bool offPage = false) {
        const DesignerGeometry& g = window->Designer().Geometry();
        const QPoint from(g.X(column) + 2, g.Y(row) + 2);
        const QPoint to = offPage ? window->pbox->mapFromGlobal(window->txtlist->mapToGlobal(QPoint(5, 5)))
                                  : QPoint(g.X(toColumn) + 2, g.Y(toRow) + 2);
        QTest::mousePress(window->pbox, Qt::LeftButton, {}, from);
        QTest::mouseMove(window->pbox, from + QPoint(8, 8));
        QTest::mouseMove(window->pbox, to);
        QTest::mouseRelease(window->pbox, Qt::LeftButton, {}, to);
    }
    std::vector<int> Types() const {
        std::vector<int> types;
        for (const auto& object : window->Designer().form.Objects) types.push_back(object->TypeCode());
        return types;
    }
    void Screenshot(QWidget* widget, const char* name) {
        const QByteArray dir = qgetenv("KINREED_SCREENSHOTS");
        if (!dir.isEmpty()) widget->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
    }

    AnsweringUi ui;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<Tdesigner_f> window;
    std::string fileName = "mine.KRF";
};

TEST_F(DesignerWindowTest, AFormDesignedOnThePageIsSavedOpenedAndTestPrinted) {
    DragEntry(window->txtlist, "Name:", 2, 5);
    DragEntry(window->perlist, "Name", 12, 5);
    DragEntry(window->perlist, "Birth date", 12, 7);
    DragEntry(window->elelist, "Repeat for each child", 4, 9);
    DragEntry(window->elelist, "Rectangle", 1, 4);
    EXPECT_EQ(Types(), (std::vector<int>{kStartType, kStopType, kTextType, kDataType, kDataType, kChildRepeatType,
                                         kChildRepeatEndType, kFrameType}));
    const FormDesigner& designer = window->Designer();
    EXPECT_EQ(designer.form.Objects[3].Column, 12);
    EXPECT_EQ(designer.form.Objects[3].Row, 5);
    EXPECT_EQ(designer.form.Objects[4].Code, 2);
    EXPECT_EQ(designer.form.Objects[5].Column, 0);
    EXPECT_EQ(designer.form.Objects[6].Row, designer.form.Objects[5].Row + 5);
    EXPECT_TRUE(designer.modified);
    Screenshot(window.get(), "designer.png");

    // The frame moves by its anchor cell.
    DragOnPage(1, 4, 1, 12);
    EXPECT_EQ(designer.form.Objects[7].Row, 12);

    QTest::mouseClick(window->savebut, Qt::LeftButton);
    EXPECT_FALSE(designer.modified);
    EXPECT_TRUE(designer.named);
    EXPECT_EQ(designer.fileName, ProgramDir() + "mine.KRF");

    auto reopened = Open();
    ASSERT_TRUE(reopened->Designer().Open(ProgramDir() + "mine.KRF").ok);
    EXPECT_EQ(reopened->Designer().form.Objects.Count(), 8u);

    int printedKind = 0;
    std::string printedPerson, printedForm;
    RegisterWindow(QStringLiteral("Tlistwind5_f"), [&](QWidget*, int kind) {
        printedKind = kind;
        printedPerson = FullName(*Job().Items.at(0).Person);
        printedForm = Job().Form ? Job().Form->Header.Title : "";
    });
    reopened->testPerson = 1;
    QTest::mouseClick(reopened->testbut, Qt::LeftButton);
    RegisterWindow(QStringLiteral("Tlistwind5_f"), {});
    EXPECT_EQ(printedKind, 11);
    EXPECT_EQ(printedPerson, "Anna Berg");
    EXPECT_EQ(printedForm, "?");
    EXPECT_EQ(Job().Kind, 11);
}

TEST_F(DesignerWindowTest, EntriesReleasedOffThePageAreDiscardedAndObjectsDraggedOffItDeleted) {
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
    ui.saveAnswer = Answer::Yes;
    QTest::mouseClick(window->slutbut, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(ProgramDir() + "mine.KRF")));
}

TEST_F(DesignerWindowTest, APageWithoutAFormPaintsItsBandsAndGrid) {
    QImage page = window->pbox->grab().toImage();
    const DesignerGeometry& g = window->Designer().Geometry();
    EXPECT_EQ(page.pixelColor(g.X(20) + 2, g.Y(0) + 2), QColor(0, 0, 255));       // the header band
    EXPECT_EQ(page.pixelColor(g.X(20) + 2, g.Y(5) + 2), QColor(255, 255, 255));  // the region
}

}  // namespace
}  // namespace kinreed::test
