// The database merge window: a file chosen, its records added and counted, a damaged file refused.
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>

#include "../core/test_database.h"
#include "app/windowopeners.h"
#include "data/dbmergewin.h"
#include "database_file.h"
#include "modal.h"
#include "personedit_fixture.h"

namespace kinreed::test {
namespace {

// Shows the merge window on a database that already holds one person, so that a merge has to fit
// new records in beside existing ones.
class MergeWindowTest : public PersonEditTest {
protected:
    void SetUp() override {
        PersonEditTest::SetUp();
        // The message template is set here so that the tests can compare whole messages, with the
        // counts in the order persons, families, shared, present.
        SetLanguageTexts({{48, "Information"}, {1030, "Merge databases"}, {1801, "The file is damaged."},
                          {2270, "Added: %d persons, %d families, %d shared; %d present."}});
        NewPerson(DB(), "Eva", "Holm", false);
        DB().Index.RebuildIndex(DB(), 1);
        // Cleared after the set-up's own changes, so that a flag found set later comes from the
        // merge.
        DB().Modified = false;
        window = std::make_unique<Tdbmerge_f>(nullptr, DB());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // The window was built on DB(), so it goes before the base class tears its state down.
        window.reset();
        PersonEditTest::TearDown();
    }
    std::string File(const char* name) const { return folder.filePath(QString::fromLatin1(name)).toStdString(); }

    QTemporaryDir folder;
    std::unique_ptr<Tdbmerge_f> window;
};

TEST_F(MergeWindowTest, StartWaitsForAFileThenAddsItsRecordsAndTellsTheCounts) {
    EXPECT_FALSE(window->startbut->isEnabled());
    WriteCoupleDatabase(File("Couple.ge6"));
    validation.calls.clear();  // writing the file paused it too
    window->SetFile(File("Couple.ge6"));
    EXPECT_TRUE(window->startbut->isEnabled());
    EXPECT_EQ(window->filename->text().toStdString(), File("Couple.ge6"));

    QTest::mouseClick(window->startbut, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Information: Added: 2 persons, 1 families, 0 shared; 0 present.");
    EXPECT_EQ(DB().PersonsInUse(), 3);
    // Eva keeps number 1 and the two incoming persons take 2 and 3, so the family's link to the
    // husband must follow the new numbering.
    EXPECT_EQ(DB().Family(1)->Husband(), 3);
    EXPECT_EQ(DB().Index.Count(), 3);
    EXPECT_TRUE(DB().Modified);
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // Validation is paused once for the merge and resumed once after it.
    EXPECT_EQ(validation.calls, (std::vector<std::string>{"stop", "start"}));
}

TEST_F(MergeWindowTest, ADamagedFileIsRefusedAndTheWindowStaysOpen) {
    WriteCoupleDatabase(File("Couple.ge6"));
    std::string bytes;
    {
        std::ifstream in(File("Couple.ge6"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream closes at the end of this statement, so the shortened copy is complete
    // on disk before the window gets its name.
    std::ofstream(File("Broken.ge6"), std::ios::binary) << bytes.substr(0, bytes.size() - 10);
    window->SetFile(File("Broken.ge6"));
    QTest::mouseClick(window->startbut, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Information: The file is damaged.");
    // Only Eva is left: a refused file adds none of its records, not even those before the cut.
    EXPECT_EQ(DB().PersonsInUse(), 1);
    EXPECT_FALSE(DB().Modified);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MergeWindowTest, TheMergeCommandOpensTheWindow) {
    RegisterDatabaseMergeWindow();
    bool opened = false;
    // Set before OpenWindow, and it closes the window itself, since a modal window left open would
    // keep that call from returning.
    WhenModalOpens([&](QWidget* modal) {
        opened = dynamic_cast<Tdbmerge_f*>(modal) != nullptr;
        modal->close();
    });
    OpenWindow(QStringLiteral("Tdbmerge_f"), nullptr);
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace kinreed::test
