// The web site window driven as a user drives it: persons chosen, the build into the
// database's web folder, the warning before the folder is emptied, the settings shown
// and kept, a colour chosen, a folder that cannot take the site, and the test view.
#include "exchange/htmlexportwindow.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../core/recording_ui.h"
#include "../core/temp_folder.h"
#include "../core/test_database.h"
#include "app/qtext.h"
#include "editing_fixture.h"
#include "entry/persgrid.h"
#include "entry/persgridmodel.h"
#include "exchange/htmlexportwarn.h"
#include "modal.h"
#include "settings_folder.h"

namespace kinreed::test {
namespace {

// Takes the files the desktop would open in a browser.
class BrowserStandIn : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its slot name, so the string must match the slot below, and the
    // class needs Q_OBJECT and the moc include at the end of the file.
    BrowserStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The registration holds a pointer to this object, so it has to end before the object does.
    ~BrowserStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

// Hans and Maria with their son Jonas, who lives.
class HtmlExportWindowTest : public EditingTest {
protected:
    // The language texts are fixed here so that messages can be compared word for word. The
    // records come before the index, and the index before any window, because the window's grid
    // finds its rows through it.
    void SetUp() override {
        EditingTest::SetUp();
        SetLanguageTexts({{48, "Information"},
                          {664, "Web site export"},
                          {667, "Person %d of %d"},
                          {669, "The web site is finished."},
                          {1695, "Please choose a person in the list first."},
                          {1696, "The file cannot be created:"}});
        Database& db = DB();
        hans = NewPerson(db, "Hans", "Berg", true, "12 Mar 1850").ID();
        maria = NewPerson(db, "Maria", "Dal", false).ID();
        tperson& jonasRecord = NewPerson(db, "Jonas", "Berg", true, "3 May 1980");
        jonasRecord.SetInt(kPersonLiving, 1);
        jonas = jonasRecord.ID();
        NewFamily(db, db.Person(hans), db.Person(maria), {db.Person(jonas)});
        db.Index.RebuildIndex(db, 1);
        db.CurrentFileName = folder.File("Family.ge6");
        // The web folder follows from the database's name: Family.ge6 gives Family.web beside it,
        // the path kept in web.
        db.WebDir = WebDirOf(db.CurrentFileName);
        db.HasFileName = true;
        db.CurrentGridRow = 0;
        web = folder.File("Family.web");
        // What a first start has: every data entry, living persons hidden, the index built.
        for (int i = 0; i < kHtmlDataEntries; ++i) Profile().HtmlSettings()[i] = 1;
        Profile().SetOptionFlag(5, true);
        Profile().SetOptionFlag(8, true);
        // With ten persons to a page the three of this family fit on per00001.htm, which is why
        // the tests look at that one page.
        Profile().SetSettingWord(23, 10);
    }

    static std::unique_ptr<Tmakehtml_f> Open() {
        auto window = std::make_unique<Tmakehtml_f>(nullptr, DB());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Chooses a person by a real click in the list on the first page. The model turns the id into
    // a row, so the caller need not know how the names are sorted.
    static void ChoosePerson(Tmakehtml_f& window, int32_t person) {
        window.pages->setCurrentIndex(0);
        QTableView* rows = window.grid->grid;
        const auto& model = *static_cast<const TPersGridModel*>(rows->model());
        const QModelIndex cell = model.index(model.RowOfPerson(person), 4);
        // Scrolling comes first, since a row outside the visible part has a rectangle outside the
        // viewport and the click would miss it.
        rows->scrollTo(cell);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(cell).center());
    }

    std::string Page(const std::string& name) const { return folder.Read("Family.web/" + name); }

    TempFolder folder;
    SettingsFolder settings;
    RecordingUI ui;
    std::string web;
    int32_t hans = 0, maria = 0, jonas = 0;
};

// Jonas alone is chosen, so his parents reach the page only as his ancestors, through the family
// made in SetUp. The beep here marks the finished site and not an error, hence no message beside
// it.
TEST_F(HtmlExportWindowTest, TheSiteOfTheChosenPersonsIsBuiltIntoTheWebFolder) {
    auto window = Open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Web site export"));
    EXPECT_TRUE(window->radio[0]->isChecked()) << "the whole database is the first choice";
    EXPECT_FALSE(window->testbut->isEnabled()) << "no site yet";

    window->radio[1]->click();  // Jonas and his ancestors
    ChoosePerson(*window, jonas);
    QTest::mouseClick(window->startbut, Qt::LeftButton);

    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(window->progress->text(), QStringLiteral("The web site is finished."));
    EXPECT_TRUE(window->testbut->isEnabled());
    const std::string page = Page("per00001.htm");
    for (const char* name : {"Hans Berg", "Maria Dal", "Jonas Berg"})
        EXPECT_NE(page.find(std::string("<FONT SIZE=6>") + name + "</FONT>"), std::string::npos) << name;
    EXPECT_NE(page.find("<TD>12 Mar 1850</TD>"), std::string::npos);
    // Jonas's name is still on the page; it is his birth date that is left out, because he is
    // marked as living and option 5 is set. Hans's date above shows that dates are written
    // otherwise.
    EXPECT_EQ(page.find("3 May 1980"), std::string::npos) << "Jonas lives";
    EXPECT_FALSE(Page("default.htm").empty());

    // Set up before the click, so the desktop's own browser is not started by the test.
    BrowserStandIn browser;
    QTest::mouseClick(window->testbut, Qt::LeftButton);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened.front(), QUrl::fromLocalFile(PathToQ(web + "/default.htm")));
}

// Emptying the database and rebuilding its index leaves the list without rows, so no person can be
// chosen. The request must come before anything is written: the web folder does not exist
// afterwards.
TEST_F(HtmlExportWindowTest, WithoutAChosenPersonTheUserIsAskedForOne) {
    DB().FreeAll();
    DB().Index.RebuildIndex(DB(), 1);
    auto window = Open();
    window->radio[6]->click();
    QTest::mouseClick(window->startbut, Qt::LeftButton);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: Please choose a person in the list first."});
    EXPECT_FALSE(std::filesystem::exists(web));
}

TEST_F(HtmlExportWindowTest, TheFolderIsEmptiedOnlyAfterTheWarningIsAccepted) {
    std::filesystem::create_directories(web);
    folder.Write("Family.web/old.htm", "old");
    auto window = Open();
    window->pages->setCurrentIndex(2);
    window->deletelib->click();
    // Refusing has to come first: old.htm must outlive that round so that the accepted round has
    // something to remove. Refusing also stops the build, as the missing per00001.htm shows.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        ui.beeps = 0;
        QString shownFolder;
        // Registered anew in both rounds and before the click on start, which opens the warning.
        // The folder is copied out while the dialog exists, to be compared after it has closed.
        WhenModalOpens([&](QWidget* modal) {
            auto* warning = dynamic_cast<Thtmlwarn_f*>(modal);
            ASSERT_NE(warning, nullptr);
            shownFolder = warning->folder->text();
            QTest::mouseClick(accept ? warning->okbut : warning->cancelbut, Qt::LeftButton);
        });
        QTest::mouseClick(window->startbut, Qt::LeftButton);
        EXPECT_EQ(shownFolder, PathToQ(DB().WebDir));
        EXPECT_EQ(std::filesystem::exists(web + "/old.htm"), !accept);
        EXPECT_EQ(std::filesystem::exists(web + "/per00001.htm"), accept);
        EXPECT_EQ(ui.beeps, accept ? 2 : 1) << "the warning beeps, and so does the finished site";
        EXPECT_TRUE(ui.messages.empty());
    }
}

// A plain file with the folder's name makes creating the folder fail. The message names the path
// with a closing slash, and the window must look as if no build had happened: no progress text and
// no test button.
TEST_F(HtmlExportWindowTest, AWebFolderThatCannotBeMadeIsReportedAndNoSiteIsClaimed) {
    folder.Write("Family.web", "a file where the folder belongs");
    auto window = Open();
    QTest::mouseClick(window->startbut, Qt::LeftButton);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: The file cannot be created: " + web + "/"});
    EXPECT_TRUE(window->progress->text().isEmpty());
    EXPECT_FALSE(window->testbut->isEnabled());
}

// Goes round once: values put into the profile are shown, changed in the window, found in the
// profile after closing, and shown again by a second window.
TEST_F(HtmlExportWindowTest, TheChoicesAreShownFromTheSettingsAndKept) {
    // One entry is switched off among those SetUp switched on, so items 14 and 13 together show
    // that the list follows the settings index by index.
    Profile().HtmlSettings()[14] = 0;
    Profile().SetProfileString(2, "me@example.org");
    Profile().SetProfileString(7, "PD");
    Profile().SetSettingWord(21, 500);  // out of range: the default size
    Profile().SetSettingWord(29, 2);
    Profile().SetProfileString(5, "Our family");
    Profile().SetSettingNumber(5, 0x00FF00);
    auto window = Open();
    EXPECT_EQ(window->datalist->count(), kHtmlDataEntries);
    EXPECT_EQ(window->datalist->item(14)->checkState(), Qt::Unchecked);
    EXPECT_EQ(window->datalist->item(13)->checkState(), Qt::Checked);
    EXPECT_TRUE(window->reducealive->isChecked());
    EXPECT_TRUE(window->buildindex->isChecked());
    EXPECT_FALSE(window->deletelib->isChecked());
    EXPECT_EQ(window->webmurl->text(), QStringLiteral("me@example.org"));
    EXPECT_EQ(window->pictkats->text(), QStringLiteral("PD"));
    EXPECT_EQ(window->pictsize->text(), QStringLiteral("80"));
    EXPECT_EQ(window->pagenumed->text(), QStringLiteral("10"));
    EXPECT_TRUE(window->vartitle->isChecked());
    EXPECT_EQ(window->title->text(), QStringLiteral("Our family"));

    window->datalist->item(19)->setCheckState(Qt::Unchecked);
    window->pagenumed->setText(QStringLiteral("x"));  // no number: one person a page
    window->sortfirst->click();
    window->pages->setCurrentIndex(3);
    WhenModalOpens([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor(), QColor(0, 0xFF, 0));
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->accept();
    });
    // The dialog's answer is registered above because this click opens it. The green it starts
    // with reads the same from either end, so the byte order is tested by the new colour alone.
    QTest::mouseClick(window->colsel5, Qt::LeftButton);
    // Closing the window comes before the profile checks, which read what it has kept.
    QTest::keyClick(window.get(), Qt::Key_Escape);

    EXPECT_EQ(Profile().HtmlSettings()[19], 0);
    EXPECT_EQ(Profile().SettingWord(23), 1);
    EXPECT_FALSE(Profile().OptionFlag(10));
    // Red is in the lowest byte: 12, 34 and 56 for red, green and blue become 0x563412.
    EXPECT_EQ(Profile().SettingNumber(5), 0x563412) << "stored blue, green, red";
    // The default has replaced the 500 in the profile too and was not merely shown.
    EXPECT_EQ(Profile().SettingWord(21), 80);
    EXPECT_EQ(Open()->pagenumed->text(), QStringLiteral("1"));
}

}  // namespace
}  // namespace kinreed::test

#include "htmlexport_window_test.moc"
