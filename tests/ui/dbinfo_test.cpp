/*
 * Drives the database information dialog through the real main window: a toolbar click opens it, a
 * callback works in it while it is modal, and Escape closes it. Every test starts the main window,
 * with or without a database file, and passes its gestures to the one fixture helper. Edits are
 * checked against the program's database, the status text and the collected messages only after
 * that helper has returned, because the dialog is closed by then. What can be seen only while the
 * dialog is open, such as its fact lines or its help viewer, is copied out inside the callback.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextBrowser>

#include "app/dbinfo.h"
#include "app/helpviewer.h"
#include "data/database.h"
#include "database_file.h"
#include "main_window.h"
#include "modal.h"

namespace kinreed::test {
namespace {

class DbinfoTest : public MainWindowTest {
protected:
    // Opens the dialog from the toolbar and lets `use` work in it before it is closed.
    void UseDialog(TMainform_f& window, const std::function<void(Tdbinfo_f&)>& use) {
        // Armed before the click below, since the dialog is modal and must be answered while the
        // click is still being handled. The capture copies `use`, so the callback does not depend
        // on the parameter's lifetime.
        WhenModalOpens([this, use](QWidget* dialog) {
            auto* info = dynamic_cast<Tdbinfo_f*>(dialog);
            opened = info != nullptr;
            if (!info) return;
            // Read before `use` runs, so the lines show the database as it was on opening. Blank
            // lines count as entries too.
            facts = info->Memo1->toPlainText().split(u'\n');
            use(*info);
            QTest::keyClick(info, Qt::Key_Escape);
        });
        QTest::mouseClick(window.ToolbarButton(465), Qt::LeftButton);
        EXPECT_TRUE(opened);
    }

    const std::string couple = program.folder.File("couple.ge6");
    bool opened = false;
    QStringList facts;
};

TEST_F(DbinfoTest, ListsCountsAndTheFile) {
    WriteCoupleDatabase(couple);
    auto window = Start({QString::fromStdString(couple)});
    UseDialog(*window, [](Tdbinfo_f&) {});
    // A file adds four entries to the five that are listed without one.
    ASSERT_EQ(facts.size(), 9);
    EXPECT_EQ(facts[0], QStringLiteral("Number of persons: 2"));
    EXPECT_EQ(facts[1], QStringLiteral("Number of families: 1"));
    EXPECT_EQ(facts[2], QStringLiteral("Number of places: 0"));
    EXPECT_EQ(facts[5], QStringLiteral("File name: couple.ge6"));
    EXPECT_EQ(facts[7], QStringLiteral("File size: %1 bytes").arg(std::filesystem::file_size(couple)));
    // Opening and closing the dialog without typing must not count as a change.
    EXPECT_FALSE(DB().Modified);
}

TEST_F(DbinfoTest, WithoutAFileOnlyTheCountsAreListed) {
    auto window = Start();
    UseDialog(*window, [](Tdbinfo_f&) {});
    EXPECT_EQ(facts.size(), 5);
}

TEST_F(DbinfoTest, TypedTitleAuthorAndNoteGoIntoTheHeaderAndMarkTheDatabaseChanged) {
    auto window = Start();
    UseDialog(*window, [](Tdbinfo_f& info) {
        QTest::keyClicks(info.dataname, QStringLiteral("Die Familie Berg"));
        QTest::keyClicks(info.authname, QStringLiteral("J"));
        // ö goes in as event text with an unknown key, because keyClicks turns ASCII characters
        // into key codes.
        QTest::sendKeyEvent(QTest::Click, info.authname, Qt::Key_unknown, QStringLiteral("ö"), Qt::NoModifier);
        QTest::keyClicks(info.authname, QStringLiteral("rg"));
        QTest::keyClicks(info.Memo2, QStringLiteral("first line"));
        QTest::keyClick(info.Memo2, Qt::Key_Return);
        QTest::keyClicks(info.Memo2, QStringLiteral("second"));
    });
    EXPECT_EQ(DB().Header.Title(), "Die Familie Berg");
    // The header keeps one byte per character, so ö is the single byte F6.
    EXPECT_EQ(DB().Header.Author(), "J\xF6rg");
    EXPECT_EQ(DB().Note.String(), "first line\r\nsecond");
    // Length() is one more than the text: 10 + 2 + 6 = 18 characters give 19.
    EXPECT_EQ(DB().Note.Length(), static_cast<int32_t>(std::string("first line\r\nsecond").size() + 1));
    EXPECT_TRUE(DB().Modified);
    EXPECT_EQ(window->changestat->text(), QStringLiteral("Database changed"));
}

TEST_F(DbinfoTest, EditsAreCutToEightyCharacters) {
    auto window = Start();
    UseDialog(*window, [](Tdbinfo_f& info) { QTest::keyClicks(info.dataname, QString(90, u'x')); });
    EXPECT_EQ(DB().Header.Title(), std::string(80, 'x'));
}

TEST_F(DbinfoTest, TheNoteStopsAtWhatTheFileCanHoldAndTheUserIsTold) {
    auto window = Start();
    const auto limit = static_cast<int>(DatabaseHeader::kMaxNoteLength);
    UseDialog(*window, [limit](Tdbinfo_f& info) {
        info.Memo2->setPlainText(QString(limit - 1, u'x'));
        // Without this the cursor would stand at the start after setPlainText, and the "y" would
        // land in front of the x's.
        info.Memo2->moveCursor(QTextCursor::End);
        QTest::keyClicks(info.Memo2, QStringLiteral("y"));   // exactly the limit
        info.Memo2->insertPlainText(QStringLiteral("zz"));  // a paste past it
    });
    EXPECT_EQ(DB().Note.String(), std::string(limit - 1, 'x') + "y");
    EXPECT_TRUE(DB().Modified);
    // One message for two edits: reaching the limit exactly is silent, and only the paste past it
    // is reported. That paste is dropped whole.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find(std::to_string(limit)), std::string::npos) << ui.messages[0];

    // A note of the largest size is saved and read back whole.
    const std::string saved = program.folder.File("long.ge6");
    ASSERT_TRUE(SaveDatabaseAs(DB(), saved));
    // A second Database, so that the note compared below can only come from the file.
    Database reread;
    reread.CurrentFileName = saved;
    OpenDatabase(reread);
    EXPECT_EQ(reread.Note.String(), std::string(limit - 1, 'x') + "y");
}

TEST_F(DbinfoTest, F1ShowsTheDialogsHelpTopic) {
    auto window = Start();
    QString topic;
    UseDialog(*window, [&topic](Tdbinfo_f& info) {
        QTest::keyClick(info.authname, Qt::Key_F1);
        // If no viewer opened, the topic stays empty and the comparison after the dialog fails.
        if (auto* viewer = info.findChild<HelpViewer*>()) {
            topic = viewer->browser->source().fragment();
            viewer->close();
        }
    });
    EXPECT_EQ(topic, QStringLiteral("topic-36"));
}

TEST_F(DbinfoTest, F3ClosesTheActiveWindow) {
    auto window = Start();
    bool closed = false;
    UseDialog(*window, [&closed](Tdbinfo_f& info) {
        QTest::keyClick(info.Memo2, Qt::Key_F3);
        // Must be read here, because the helper sends Escape afterwards and would close the dialog
        // anyway.
        closed = !info.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace kinreed::test
