// Every tree kind started as a user starts it: the main window's Trees command on the
// demonstration family, the tree settings with a root, a kind and an output, and the tree
// window or the tree print window that opens, on the screen and on paper.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/database.h"
#include "data/personfields.h"
#include "entry/persgrid.h"
#include "exchange/gedcomimport.h"
#include "main_window.h"
#include "trees/tre5prnt.h"
#include "trees/tre5show.h"
#include "trees/treestate.h"
#include "trees/treestup.h"
#include "window_shot.h"

namespace kinreed::test {
namespace {

constexpr int kTreesButton = 471;
// Demonstration records: Anders, the eldest ancestor; Erik, in the middle; Clara, the youngest.
constexpr int32_t kAnders = 1, kErik = 37, kClara = 59;

// Runs `open`, which shows a modal window other than `besides`, and calls `answer` with it
// from inside that window's event loop; false when no such window opened.
bool AnswerModal(QWidget* besides, const std::function<void()>& open, const std::function<void(QWidget*)>& answer) {
    // A modal window blocks the code that opens it, so the answer has to come from a timer that
    // fires within the window's own event loop.
    bool answered = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // While the settings window waits for the tree window it is itself the active modal
        // window; passing it as `besides` keeps the timer from answering the wrong one.
        if (answered || !modal || modal == besides || !modal->isVisible()) return;
        // Set before `answer` runs, because `answer` may start another event loop, as StartTree
        // does, and this timer must not answer a second time there.
        answered = true;
        poll.stop();
        answer(modal);
    });
    poll.start();
    // Returns only when the modal window has closed, so `answer` must close it or the test hangs
    // here.
    open();
    return answered;
}

class TreeKindsWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        Database demo;
        ASSERT_EQ(ImportGedcomFile(demo, KINREED_SOURCE_DIR "/demo/demo-family.ged").status,
                  GedcomImportResult::Status::Imported);
        // The constants above are record numbers given by the import; this stops the test if
        // number 59 is no longer Clara. A result of 0 from rfind with position 0 means that the
        // name starts with the text.
        ASSERT_EQ(FullName(*demo.Person(kClara)).rfind("Clara ", 0), 0u);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test starts the program on it.
        std::ofstream(databasePath_, std::ios::binary | std::ios::trunc) << WriteDatabaseBytes(demo);
        RegisterTreeSetupWindow();
        RegisterTreeWindow();
        RegisterTreePrintWindow();
    }
    void TearDown() override {
        // The openers are registered for the whole process, so they are emptied here to keep them
        // from reaching later tests.
        for (const char* window : {"Ttreesetup", "Ttre5show_f", "Ttre5print_f"}) RegisterWindow(QString::fromLatin1(window), {});
    }

    struct Opened {
        QString window;
        int32_t boxes = 0;
        int32_t sheets = 0;
        bool pdfWritten = false;
    };

    // Trees button, then the settings with root, kind, output and five generations, then Start.
    Opened StartTree(TMainform_f& main, int32_t root, int32_t kind, int output, const char* shot) {
        Opened opened;
        const bool setupOpened = AnswerModal(
            nullptr, [&] { QTest::mouseClick(main.ToolbarButton(kTreesButton), Qt::LeftButton); },
            [&](QWidget* modal) {
                auto* setup = dynamic_cast<Ttreesetup*>(modal);
                ASSERT_NE(setup, nullptr);
                setup->grid->PositionOnPerson(root);
                // Kinds count from 1 and the buttons from 0, so kind 5 is kinds[4]. The kind goes
                // before the output because choosing a fan changes the output buttons.
                setup->kinds[static_cast<size_t>(kind - 1)]->setChecked(true);
                (output == 20 ? setup->radio13 : output == 10 ? setup->radio12 : setup->radio11)->setChecked(true);
                setup->gennum->setText(QStringLiteral("5"));
                setup->fixtitle->setChecked(true);
                SaveWindowShot(*setup, "demo_tree_settings");
                const bool treeOpened = AnswerModal(setup, [&] { setup->okbut->click(); },
                                                    [&](QWidget* window) { opened = Look(*window, shot); });
                EXPECT_TRUE(treeOpened) << "no tree window for kind " << kind << ", output " << output;
                // The settings window is still open after the tree window has closed; rejecting it
                // ends the outer event loop and lets the click on the toolbar return.
                setup->reject();
            });
        EXPECT_TRUE(setupOpened);
        return opened;
    }

    Opened Look(QWidget& window, const char* shot) {
        Opened opened;
        // This name is kept only for a window of an unexpected type, so that the failure shows
        // what opened.
        opened.window = QString::fromLatin1(window.metaObject()->className());
        // The tree's figures are read before the reject below, since closing the window empties
        // the tree.
        opened.boxes = CurrentTree().PersonCount;
        if (auto* paper = dynamic_cast<Ttre5print_f*>(&window)) {
            opened.window = QStringLiteral("Ttre5print_f");
            opened.sheets = CurrentTree().Parm.PagesAcross * CurrentTree().Parm.PagesDown;
            paper->repaint();
            SaveWindowShot(*paper, shot);
            paper->ShowSheet(1);
            paper->repaint();
            SaveWindowShot(*paper, (std::string(shot) + "_sheet1").c_str());
            const std::string pdf = program.folder.File("tree.pdf");
            // The size is asked only after a successful save, because file_size throws when the
            // file does not exist.
            opened.pdfWritten = paper->SaveAsPdf(QString::fromStdString(pdf)) && std::filesystem::file_size(pdf) > 0;
            // Without the removal a later case could find this case's file and pass with it.
            std::filesystem::remove(pdf);
        } else if (dynamic_cast<Ttre5show_f*>(&window)) {
            opened.window = QStringLiteral("Ttre5show_f");
            window.repaint();
            SaveWindowShot(window, shot);
        }
        static_cast<QDialog&>(window).reject();
        return opened;
    }

    std::string databasePath_ = program.folder.File("Lindaker.ge6");
};

TEST_F(TreeKindsWindowTest, EveryKindStartsFromTheTreesCommandOnTheScreenAndOnPaper) {
    // One main window serves all the cases, so each must leave no modal window and no tree behind
    // for the next.
    auto main = Start({QString::fromStdString(databasePath_)});
    ASSERT_TRUE(DB().Person(kClara) && DB().Person(kClara)->InUse());
    const struct {
        int32_t kind, root;
        int output;
        const char* shot;
    } cases[] = {
        {1, kClara, 0, "screen_ancestors"},         {1, kClara, 10, "paper_ancestors"},
        {2, kAnders, 0, "screen_descendants"},      {2, kAnders, 10, "paper_descendants"},
        {2, kAnders, 20, "poster_descendants"},     {3, kErik, 0, "screen_hourglass"},
        {3, kErik, 10, "paper_hourglass"},          {4, kErik, 0, "screen_all_relatives"},
        {4, kErik, 20, "poster_all_relatives"},     {5, kAnders, 10, "demo_descendant_fan"},
        {6, kClara, 10, "demo_ancestor_fan"},            {7, kErik, 0, "screen_blood_relatives"},
        {7, kErik, 10, "paper_blood_relatives"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        const Opened opened = StartTree(*main, c.root, c.kind, c.output, c.shot);
        // The two fans, kinds 5 and 6, open in the print window whatever output is asked for.
        const bool paper = c.output != 0 || c.kind == 5 || c.kind == 6;
        EXPECT_EQ(opened.window, paper ? QStringLiteral("Ttre5print_f") : QStringLiteral("Ttre5show_f"));
        EXPECT_GE(opened.boxes, 5);  // five generations of the family around the root
        if (paper) {
            EXPECT_GE(opened.sheets, 1);
            EXPECT_TRUE(opened.pdfWritten);
        }
        EXPECT_EQ(CurrentTree().Roots.Count(), 0);  // the closed window left no tree
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

}  // namespace
}  // namespace kinreed::test
