#pragma once
// The form designer opened on a one-person database in a program folder of its own, with the
// gestures a user makes on it: list entries dragged onto the page, objects dragged about.
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../core/test_database.h"
#include "designer/designer.h"
#include "designer/formpagewidget.h"
#include "editing_fixture.h"
#include "program_folder.h"
#include "test_ui.h"

namespace kinreed::test {

class DesignerAnswers : public TestUserInterface {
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

    DesignerAnswers ui;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<Tdesigner_f> window;
    std::string fileName = "mine.KRF";
};

}  // namespace kinreed::test
