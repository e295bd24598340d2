/*
 * Drives the main window's toolbar buttons and menu items by their tag numbers and checks which
 * window a command opens or what it changes. FakeWindow objects take the place of the real command
 * windows and add their names to opened, so a test can compare that list with the expected
 * openings in order. The fakes have to exist before the commands run. Tests without fakes look at
 * the messages, the status labels, the database, the help viewer or the about box instead.
 */
#include <QDialog>
#include <QTextBrowser>

#include "app/helpviewer.h"
#include "app/langtext.h"
#include "data/database.h"
#include "database_file.h"
#include "app/tag.h"
#include "main_window.h"
#include "modal.h"

namespace kinreed::test {
namespace {

class CommandsTest : public MainWindowTest {
protected:
    // Looks at the top entries and one level below them, not deeper. The tests use the result
    // without a check, so a tag passed here must belong to an existing item; the action stays
    // owned by the window.
    static QAction* MenuItem(const TMainform_f& window, int tag) {
        for (QAction* top : window.MainMenu1->actions()) {
            if (TagOf(top) == tag) return top;
            if (top->menu())
                for (QAction* item : top->menu()->actions())
                    if (TagOf(item) == tag) return item;
        }
        return nullptr;
    }
    void Click(const TMainform_f& window, int tag, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(window.ToolbarButton(tag), Qt::LeftButton, modifiers);
    }

    // Names are added in the order of opening and stay until cleared, so a repeated opening shows
    // up as a repeated entry.
    QStringList opened;
};

TEST_F(CommandsTest, CtrlOnThePersonButtonOpensTheRawEditorAlsoForTheMenuLater) {
    FakeWindow raw(QStringLiteral("Tpedit_f"), opened), editor(QStringLiteral("Tpersonedit"), opened);
    auto window = Start();
    // The Ctrl state outlives the click: the menu item that follows opens the raw editor too. The
    // plain click on the same button resets it, after which both ways open Tpersonedit.
    Click(*window, 466, Qt::ControlModifier);
    MenuItem(*window, 611)->trigger();
    Click(*window, 466);
    MenuItem(*window, 611)->trigger();
    EXPECT_EQ(opened, QStringList({"Tpedit_f", "Tpedit_f", "Tpersonedit", "Tpersonedit"}));
}

TEST_F(CommandsTest, OnlyTheListedButtonsSetTheCtrlFlag) {
    FakeWindow raw(QStringLiteral("Tpedit_f"), opened), editor(QStringLiteral("Tpersonedit"), opened),
        search(QStringLiteral("Tdata_find"), opened), validation(QStringLiteral("Tdbvalid_f"), opened);
    auto window = Start();
    Click(*window, 467, Qt::ControlModifier);  // validate is one of them
    Click(*window, 470);                       // search is not: the flag stays
    // The menu item carries no Ctrl of its own, so the window it opens reveals the flag left by
    // the two clicks.
    MenuItem(*window, 611)->trigger();
    EXPECT_EQ(opened, QStringList({"Tdbvalid_f", "Tdata_find", "Tpedit_f"}));
}

TEST_F(CommandsTest, ButtonsAndMenuItemsOfACommandOpenTheSameWindow) {
    // Each row pairs a toolbar tag with the menu tag of the same command; 468 and 615, for
    // example, must both open Tpcompare_f.
    const struct {
        int button, item;
        const char* window;
    } commands[] = {
        {468, 615, "Tpcompare_f"}, {469, 612, "Tfamilyedit"}, {470, 613, "Tdata_find"}, {471, 620, "Ttreesetup"},
        {472, 621, "Tstatstup_f"}, {473, 660, "Tlistsetup"},  {474, 627, "Tdesigner_f"}, {475, 631, "Tcalendar_f"},
        {476, 624, "Tprofeditfm"}, {653, 599, "Tdbmerge_f"},  {652, 605, "Texport_f"},  {650, 608, "Tdiskback_f"},
        {654, 616, "Tcommnanc_f"}, {655, 625, "Tdateconv_f"},
    };
    auto window = Start();
    for (const auto& command : commands) {
        // Without this the names from earlier rows would remain and the list would hold more than
        // the two expected entries.
        opened.clear();
        FakeWindow fake(QString::fromLatin1(command.window), opened);
        Click(*window, command.button);
        MenuItem(*window, command.item)->trigger();
        // The button's tag is printed on failure to tell which row went wrong.
        EXPECT_EQ(opened, QStringList({command.window, command.window})) << command.button;
    }
}

TEST_F(CommandsTest, SharedRecordEditorOpensForPlacesSourcesAndNotes) {
    FakeWindow editor(QStringLiteral("Tcdated_f"), opened);
    auto window = Start();
    for (int tag : {1600, 1601, 1604}) MenuItem(*window, tag)->trigger();
    // The three commands share one window, and the number after the name tells them apart: tag
    // 1601 gives 2.
    EXPECT_EQ(opened, QStringList({"Tcdated_f 1", "Tcdated_f 2", "Tcdated_f 3"}));
}

TEST_F(CommandsTest, AWindowNotBuiltYetIsReportedPlainly) {
    auto window = Start();
    // No fake is set up for this command, so the message is the only result to look for.
    MenuItem(*window, 662)->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], LangText(48) + ": " + LangText(1690));
}

TEST_F(CommandsTest, StatusShowsCountsAndTheChangedMark) {
    const std::string couple = program.folder.File("couple.ge6");
    WriteCoupleDatabase(couple);
    // The search command is used below just to get the status refreshed, and the fake spares the
    // test the real window.
    FakeWindow search(QStringLiteral("Tdata_find"), opened);
    auto window = Start({QString::fromStdString(couple)});
    EXPECT_EQ(window->numpers->text(), QStringLiteral("2 persons"));
    EXPECT_EQ(window->numfams->text(), QStringLiteral("1 families"));
    EXPECT_EQ(window->changestat->text(), QString());

    // Setting the flag directly does not touch the label; the text appears once a command has run.
    DB().Modified = true;
    Click(*window, 470);  // the status is refreshed after every command
    EXPECT_EQ(window->changestat->text(), QStringLiteral("Database changed"));
}

TEST_F(CommandsTest, NewEmptiesTheDatabase) {
    const std::string couple = program.folder.File("couple.ge6");
    WriteCoupleDatabase(couple);
    auto window = Start({QString::fromStdString(couple)});
    // The database was just loaded and is unchanged, so no answer to a save question has to be
    // armed here.
    Click(*window, 461);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("NONAME.GEN"));
    EXPECT_EQ(window->numpers->text(), QStringLiteral("0 persons"));
    // The title shows NONAME.GEN although the database has no file name, so the title alone cannot
    // tell whether one is set.
    EXPECT_FALSE(DB().HasFileName);
}

TEST_F(CommandsTest, SaveAsWritesTheFileAndTakesItsName) {
    const std::string saved = program.folder.File("saved.ge6");
    // The name is supplied before the click, since the command asks for it while it runs.
    ui.saveFileName = saved;
    auto window = Start();
    DB().Modified = true;
    Click(*window, 464);
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(saved));
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(window->changestat->text(), QString());
}

TEST_F(CommandsTest, HelpOpensTheContentsAndTheIntroduction) {
    auto window = Start();
    Click(*window, 477);
    // The viewer is found among the window's children, so it must be created with the main window
    // as a parent.
    auto* viewer = window->findChild<HelpViewer*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->browser->source().fragment(), QStringLiteral("topic-0"));
    MenuItem(*window, 634)->trigger();
    // The pointer from the first command is read again, which requires the second command to reuse
    // the open viewer: its page moves from topic-0 to topic-1.
    EXPECT_EQ(viewer->browser->source().fragment(), QStringLiteral("topic-1"));
    EXPECT_TRUE(viewer->browser->toPlainText().contains(QStringLiteral("Introduction")));
    viewer->close();
}

TEST_F(CommandsTest, F2OpensTheYellowNotes) {
    FakeWindow notes(QStringLiteral("Tyellow_f"), opened);
    auto window = Start();
    // The key goes to a toolbar button instead of the window itself, so F2 has to work while a
    // button has the focus.
    QTest::keyClick(window->ToolbarButton(466), Qt::Key_F2);
    EXPECT_EQ(opened, QStringList({"Tyellow_f"}));
}

TEST_F(CommandsTest, AboutBoxShowsTheProgramAndCloses) {
    auto window = Start();
    QString title;
    WhenModalOpens([&title](QWidget* dialog) {
        // The title is copied while the box is open; Return then closes it and lets the trigger
        // call below come back.
        title = dialog->windowTitle();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    MenuItem(*window, 636)->trigger();
    EXPECT_EQ(title, QStringLiteral("About Kinreed"));
}

}  // namespace
}  // namespace kinreed::test
