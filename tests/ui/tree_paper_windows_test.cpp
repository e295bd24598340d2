// The tree settings and the tree print window on a small family: the kind's dependent
// controls, starting a tree on the screen or on paper, the previews, the sheet shown,
// and a PDF file with a page for every sheet.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../core/test_database.h"
#include "app/profile.h"
#include "app/windowopeners.h"
#include "entry/persgrid.h"
#include "modal.h"
#include "personedit_fixture.h"
#include "trees/directionbox.h"
#include "trees/tre5prnt.h"
#include "trees/treestup.h"
#include "trees/treestate.h"
#include "window_shot.h"

namespace kinreed::test {
namespace {

// Jens and Maren with Ole, whose children with Else are Poul and Kirsten.
class TreePaperWindowsTest : public PersonEditTest {
protected:
    void SetUp() override {
        PersonEditTest::SetUp();
        SetLanguageTexts({{48, "Information"}, {64, "Ancestors of "}, {69, " persons"}, {155, "Page "}, {251, " sheets"},
                          {77, "Descendant fan chart of "}});
        Database& db = DB();
        // Records are numbered in the order they are made, from Jens = 1 to Kirsten = 6, and the
        // families below and the tests rely on these numbers.
        NewPerson(db, "Jens", "Berg", true);
        NewPerson(db, "Maren", "Berg", false);
        NewPerson(db, "Ole", "Berg", true, "02-03-1901");
        NewPerson(db, "Else", "Dahl", false);
        NewPerson(db, "Poul", "Berg", true, "01-01-1930");
        NewPerson(db, "Kirsten", "Berg", false, "01-01-1932");
        NewFamily(db, db.Person(1), db.Person(2), {db.Person(3)});
        NewFamily(db, db.Person(3), db.Person(4), {db.Person(5), db.Person(6)});
        db.Index.RebuildIndex(db, 1);
    }
    void TearDown() override {
        // The boxes point at person records, so the tree is freed before the base class clears up.
        CurrentTree().FreeTree();
        RegisterWindow(QStringLiteral("Ttre5show_f"), {});
        RegisterWindow(QStringLiteral("Ttre5print_f"), {});
        PersonEditTest::TearDown();
    }

    std::unique_ptr<Ttreesetup> OpenSetup() {
        auto window = std::make_unique<Ttreesetup>(nullptr, DB());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    std::unique_ptr<Ttre5print_f> OpenPrint(int32_t root, int32_t kind, int32_t mode) {
        // The parameters belong to the shared tree and not to the window, so they must be complete
        // before the window's constructor, which builds the tree from them.
        ttre2parm& parm = CurrentTree().Parm;
        parm.Kind = kind;
        parm.Generations = 5;
        parm.OutputMode = mode;
        parm.Direction = 3;
        parm.Options.fill(0);
        parm.Options[35] = 1;
        parm.Title = "Berg";
        auto window = std::make_unique<Ttre5print_f>(nullptr, DB(), CurrentTree(), *DB().Person(root));
        EXPECT_TRUE(window->Built());
        window->resize(800, 600);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

};

TEST_F(TreePaperWindowsTest, AFanKindSwitchesToPaperAndDisablesScreenAndPoster) {
    auto window = OpenSetup();
    // Starting from the poster makes the switch visible: the fan has to move the choice to paper
    // by itself.
    window->radio13->setChecked(true);
    EXPECT_EQ(window->OutputMode(), 20);
    window->kinds[4]->setChecked(true);  // the descendant fan
    EXPECT_TRUE(window->radio12->isChecked());
    EXPECT_FALSE(window->radio11->isEnabled());
    EXPECT_FALSE(window->radio13->isEnabled());
    EXPECT_FALSE(window->dirx->isVisible());
    // The same paper button stands for another mode with a fan: the descendant fan reports 30, the
    // mode that OpenPrint is given for that kind below.
    EXPECT_EQ(window->OutputMode(), 30);
    // The stored 4 is the button's index in kinds, one less than the kind number 5 that the tree
    // parameters use.
    EXPECT_EQ(Profile().SettingWord(26), 4);
    window->kinds[3]->setChecked(true);  // all relatives: no generations to choose
    EXPECT_FALSE(window->gennum->isEnabled());
    EXPECT_TRUE(window->radio11->isEnabled());
}

TEST_F(TreePaperWindowsTest, StartingOpensTheChosenWindowWithTheTreeOfTheGridsPerson) {
    int32_t opened = 0, kind = 0, generations = 0, root = 0;
    std::string title;
    // These openers replace the real windows and only note what they were given. No tree is built,
    // so the test sees just what the settings window hands over: the parameters, and the root as
    // the database's current person.
    RegisterWindow(QStringLiteral("Ttre5show_f"), [&](QWidget*, int) {
        opened = 1;
        kind = CurrentTree().Parm.Kind;
        generations = CurrentTree().Parm.Generations;
        title = CurrentTree().Parm.Title;
        root = DB().CurrentPerson;
    });
    RegisterWindow(QStringLiteral("Ttre5print_f"), [&](QWidget*, int) { opened = 2; });
    auto window = OpenSetup();
    window->grid->PositionOnPerson(3);
    window->kinds[0]->setChecked(true);
    window->fixtitle->setChecked(true);
    window->gennum->setText(QStringLiteral("4"));
    window->radio11->setChecked(true);
    SaveWindowShot(*window, "tree_settings");
    window->okbut->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(generations, 4);
    EXPECT_EQ(root, 3);
    // The title is language text 64 followed by the name of the person the grid stands on.
    EXPECT_EQ(title, "Ancestors of Ole Berg");
    EXPECT_EQ(Profile().SettingWord(24), 1);
    // Starting a tree did not end the settings window, so the same one starts the second tree with
    // only the output changed.
    window->radio12->setChecked(true);
    window->okbut->click();
    EXPECT_EQ(opened, 2);
    // Cleared so that the 2 from the previous start cannot be taken for a new window.
    opened = 0;
    window->gennum->setText(QStringLiteral("x"));
    window->okbut->click();
    EXPECT_EQ(opened, 0);  // not a number: nothing starts
}

TEST_F(TreePaperWindowsTest, APosterPreviewsAllSheetsThenOneAndSavesEverySheetAsAPdfPage) {
    auto window = OpenPrint(1, 2, 20);
    const ttre2parm& parm = CurrentTree().Parm;
    // Copied as a number, while parm still refers to the live parameters; the last check compares
    // them with this count after a save has failed.
    const int32_t sheets = parm.PagesAcross * parm.PagesDown;
    ASSERT_GE(sheets, 1);
    EXPECT_EQ(window->PreviewMode(), 1);
    EXPECT_TRUE(window->numpages->text().endsWith(QStringLiteral(" sheets")));
    window->repaint();
    SaveWindowShot(*window, "poster_preview");
    window->ShowSheet(1);
    window->repaint();
    EXPECT_EQ(window->PreviewMode(), 2);
    EXPECT_EQ(window->numpages->text(), QStringLiteral("Page 1/") + QString::number(sheets));
    SaveWindowShot(*window, "poster_sheet");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("tree.pdf"));
    ASSERT_TRUE(window->SaveAsPdf(file));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The character after "Page" matters: without it the count would include "/Type /Pages", the
    // node that holds the list of pages.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), sheets);
    // A folder that does not exist: told, nothing written, and the preview goes on.
    ui.messages.clear();
    // The subfolder "missing" is not created, so the file cannot be opened for writing.
    const QString nowhere = folder.filePath(QStringLiteral("missing/tree.pdf"));
    EXPECT_FALSE(window->SaveAsPdf(nowhere));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages.front().find("missing/tree.pdf"), std::string::npos) << ui.messages.front();
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_EQ(CurrentTree().Parm.PagesAcross * CurrentTree().Parm.PagesDown, sheets);
}

TEST_F(TreePaperWindowsTest, BothFansPreview) {
    {
        // The ancestor fan starts from Poul, who has two generations above him, and the descendant
        // fan from Jens, who has two below. The inner block destroys the first window before its
        // tree is freed and the parameters are set again.
        auto window = OpenPrint(5, 6, 40);
        EXPECT_FALSE(window->dirx->isVisible());
        window->repaint();
        SaveWindowShot(*window, "ancestor_fan");
    }
    CurrentTree().FreeTree();
    auto window = OpenPrint(1, 5, 30);
    window->repaint();
    SaveWindowShot(*window, "descendant_fan");
    EXPECT_GE(CurrentTree().Parm.PagesAcross, 1);
}

}  // namespace
}  // namespace kinreed::test
