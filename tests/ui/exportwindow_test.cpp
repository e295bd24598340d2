// The GEDCOM export driven as a user drives it: a scope and a person chosen in the grid,
// the file chosen in the save dialog, the start button; what the file holds, what the
// user is told, and the tag mapping kept in the settings.
#include "exchange/exportwindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../core/temp_folder.h"
#include "../core/test_database.h"
#include "app/qtext.h"
#include "app/textutil.h"
#include "editing_fixture.h"
#include "entry/persgrid.h"
#include "entry/persgridmodel.h"
#include "exchange/gedcommappingbox.h"
#include "modal.h"
#include "settings_folder.h"
#include "test_ui.h"

namespace kinreed::test {
namespace {

// Caption text 48 and message text 25 from the fixture, joined the way ShowMessage below joins
// them.
constexpr const char* kWritten = "Information: The GEDCOM file has been written.";

// Messages, beeps and the busy cursor in the order the user meets them.
class ExportUserInterface : public TestUserInterface {
public:
    // Records the message and returns at once, so no test has to close a message window. Messages
    // share one list with beeps and cursor changes, which lets a test compare their order.
    void ShowMessage(const std::string& caption, const std::string& text) override {
        events.push_back(caption + ": " + text);
    }
    void Beep() override { events.push_back("beep"); }
    void SetBusyCursor(bool on) override { events.push_back(on ? "busy" : "idle"); }
    std::vector<std::string> events;
};

// Selects the radio button a test clicks and the way FileLines decodes the result, so both sides
// of a case agree.
enum class Charset { Ansi, SixteenBit, Utf8 };

// The file's lines as Windows-1252 text; a 16-bit or UTF-8 file is read as such.
std::vector<std::string> FileLines(const std::string& bytes, Charset charset) {
    // A 16-bit file has two bytes per unit, hence size / 2; fromUtf16 also drops a leading
    // byte-order mark. A UTF-8 file must start with the bytes EF BB BF. Without them the result is
    // the single line "no byte-order mark", which makes the checks on the first and last line
    // fail.
    const QString text =
        charset == Charset::SixteenBit ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()),
                                                           static_cast<qsizetype>(bytes.size() / 2))
        : charset == Charset::Utf8     ? (bytes.starts_with("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.substr(3))
                                                                           : QStringLiteral("no byte-order mark"))
                                       : ToQ(bytes);
    std::vector<std::string> lines;
    // Skipping empty parts drops the piece behind the final \r\n, so the last entry is the last
    // record. Lines ending in a bare \n would not be split, and the comparisons would fail.
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) lines.push_back(FromQ(line));
    return lines;
}

// The whole line has to match: "0 @I5@ INDI" yields 5, while a line that merely points to a person
// yields nothing. The numbers can be compared with database numbers because the export uses them
// in its record names.
std::set<int32_t> ExportedPersons(const std::vector<std::string>& lines) {
    static const std::regex record("0 @I([0-9]+)@ INDI");
    std::set<int32_t> persons;
    std::smatch match;
    for (const std::string& line : lines)
        if (std::regex_match(line, match, record)) persons.insert(std::stoi(match[1]));
    return persons;
}

// Compares whole lines, trailing blanks included, which is why one expected character set below
// ends in a blank.
bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Hans and Maria with their son Jonas; Jonas and Kari with their son Per; Ole on his own.
class ExportWindowTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        SetLanguageTexts({{25, "The GEDCOM file has been written."},
                          {48, "Information"},
                          {1695, "Please choose a person in the list first."},
                          {1696, "The file cannot be created:"}});
        Database& db = DB();
        hans = NewPerson(db, "Hans", "Berg", true).ID();
        maria = NewPerson(db, "Maria", "Dal", false).ID();
        jonas = NewPerson(db, "Jonas", "Berg", true).ID();
        kari = NewPerson(db, "Kari", "Holm", false).ID();
        per = NewPerson(db, "Per", "Berg", true).ID();
        ole = NewPerson(db, "Ole", "Lund", true).ID();
        NewFamily(db, db.Person(hans), db.Person(maria), {db.Person(jonas)});
        NewFamily(db, db.Person(jonas), db.Person(kari), {db.Person(per)});
        db.Index.RebuildIndex(db, 1);
        // The save dialog takes its proposal from this name: same folder, with "Family tree.ge6"
        // turned into "Family tree.GED".
        db.CurrentFileName = folder.File("Family tree.ge6");
        db.HasFileName = true;
        db.CurrentGridRow = 0;
    }

    // Waits until the window is on screen, because the helpers below click at positions that
    // depend on its layout.
    static std::unique_ptr<Texport_f> Open() {
        auto window = std::make_unique<Texport_f>(nullptr, DB());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Clicks the person's row in the grid.
    static void ChoosePerson(Texport_f& window, int32_t person) {
        // The mouse events go to the viewport, where a table view receives its clicks.
        QTableView* rows = window.grid->grid;
        const auto& model = *static_cast<const TPersGridModel*>(rows->model());
        const QModelIndex cell = model.index(model.RowOfPerson(person), 4);
        // Must come before visualRect is asked, since a row scrolled out of sight has no position
        // in the viewport that can be clicked.
        rows->scrollTo(cell);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(cell).center());
    }

    // Answers the save dialog with `path`; `proposed` gets the name the dialog offered.
    static void ChooseFile(Texport_f& window, const std::string& path, QString* proposed = nullptr) {
        // Armed before the button is clicked, since the dialog holds up the click until it closes.
        // An ASSERT in here or in ChooseFile leaves just that function; the calling test goes on.
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Read before selectFile, which replaces the proposed name.
            if (proposed) *proposed = dialog->selectedFiles().value(0);
            dialog->selectFile(PathToQ(path));
            // Called through QDialog because QFileDialog makes accept() protected.
            static_cast<QDialog*>(dialog)->accept();
            if (dialog->isVisible()) dialog->reject();  // refused: the test fails below, it does not hang
        });
        QTest::mouseClick(window.selfilebut, Qt::LeftButton);
        ASSERT_EQ(window.ChosenFile(), PathToQ(path));
        ASSERT_TRUE(window.startbut->isEnabled());
    }

    // Gives six positions in the order of the boxes: user texts 1 to 3, then user events 1 to 3.
    // Position 0 means not exported.
    static std::vector<int> ShownMapping(const Texport_f& window) {
        std::vector<int> indexes;
        for (const QComboBox* box : window.mapping->imexp) indexes.push_back(box->currentIndex());
        return indexes;
    }

    TempFolder folder;
    SettingsFolder settings;
    ExportUserInterface ui;
    int32_t hans = 0, maria = 0, jonas = 0, kari = 0, per = 0, ole = 0;
};

// Runs the same export with different scopes and character sets. Scope 1 writes everyone, scope 2
// Per with his ancestors, and scope 6 Jonas with his wife and son but without his parents Hans and
// Maria.
TEST_F(ExportWindowTest, TheDatabaseOrTheRecordsAroundTheChosenPersonAreWritten) {
    const std::set<int32_t> everyone{hans, maria, jonas, kari, per, ole};
    const std::set<int32_t> perAndAncestors{per, jonas, kari, hans, maria};
    const std::set<int32_t> jonasFamily{jonas, kari, per};
    // The expected member refers to the sets above instead of copying them, so those sets have to
    // outlive the table.
    const struct {
        int scope;
        Charset charset;
        int32_t chosen;
        const std::set<int32_t>& expected;
        const char* characterSet;
    } cases[] = {
        {1, Charset::Ansi, ole, everyone, "1 CHAR ANSI"},  // the grid's person does not narrow the whole database
        {2, Charset::SixteenBit, per, perAndAncestors, "1 CHAR UNICODE "},
        {6, Charset::Ansi, jonas, jonasFamily, "1 CHAR ANSI"},
        {1, Charset::Utf8, per, everyone, "1 CHAR UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scope);
        // The recorder lives as long as the test, so events from the round before would otherwise
        // be compared again.
        ui.events.clear();
        // Scope 1 occurs twice; the suffix gives scope1.ged and scope1-utf8.ged, so the second run
        // does not meet the file of the first.
        const std::string path =
            folder.File("scope" + std::to_string(c.scope) + (c.charset == Charset::Utf8 ? "-utf8" : "") + ".ged");
        auto window = Open();
        EXPECT_TRUE(window->radio[0]->isChecked()) << "the whole database is the first choice";
        EXPECT_TRUE(window->radioansi->isChecked());
        // Scopes count from 1 and the buttons from 0, so scope 6 is radio[5].
        window->radio[c.scope - 1]->click();
        if (c.charset == Charset::SixteenBit) window->radiounicode->click();
        if (c.charset == Charset::Utf8) window->radioutf8->click();
        ChoosePerson(*window, c.chosen);
        QString proposed;
        ChooseFile(*window, path, &proposed);
        EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("Family tree.GED"));
        EXPECT_EQ(QFileInfo(proposed).dir(), QDir(PathToQ(folder.Dir())));
        QTest::mouseClick(window->startbut, Qt::LeftButton);

        // The busy cursor has to be gone before the message appears, and a successful export does
        // not beep.
        EXPECT_EQ(ui.events, (std::vector<std::string>{"busy", "idle", kWritten}));
        const std::vector<std::string> lines = FileLines(folder.Read(std::filesystem::path(path).filename()), c.charset);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "0 HEAD");
        EXPECT_EQ(lines.back(), "0 TRLR");
        EXPECT_TRUE(Holds(lines, c.characterSet));
        // The header names the file by its full path in capitals, so the expected path goes
        // through the same conversion.
        EXPECT_TRUE(Holds(lines, "1 FILE " + UpperCase1252(path)));
        EXPECT_EQ(ExportedPersons(lines), c.expected);
    }
}

// Setting words 2 to 4 hold the choices for user texts 1 to 3, and words 9 to 11 those for user
// events 1 to 3. The test follows them from the settings into the boxes, into the file and back.
TEST_F(ExportWindowTest, TheTagMappingIsShownFromTheSettingsUsedAndKept) {
    Profile().SetSettingWord(2, 2);   // user text 1: NATI
    // The box for a user text has 8 entries, 0 to 7, so 9 lies outside it and is shown as 0.
    Profile().SetSettingWord(3, 9);   // no such entry: shown as not exported
    Profile().SetSettingWord(4, 0);
    Profile().SetSettingWord(9, 4);   // user event 1: CONF
    Profile().SetSettingWord(10, 0);
    Profile().SetSettingWord(11, 3);  // MARC
    // Captions count from 1 and the labels from 0: caption 1 appears on valg[0], caption 6 on
    // valg[5].
    DB().Header.SetCaption(1, "Nationality");
    DB().Header.SetCaption(6, "Contract");
    DB().Person(hans)->Texts[kUserText1].Set("Danish");
    DB().Person(per)->Texts[kUserText2].Set("Lutheran");

    auto window = Open();
    EXPECT_EQ(ShownMapping(*window), (std::vector<int>{2, 0, 0, 4, 0, 3}));
    EXPECT_EQ(window->mapping->valg[0]->text(), QStringLiteral("Nationality"));
    EXPECT_EQ(window->mapping->valg[5]->text(), QStringLiteral("Contract"));
    EXPECT_EQ(window->mapping->imexp[0]->count(), 8);
    EXPECT_EQ(window->mapping->imexp[3]->count(), 7);
    EXPECT_EQ(window->mapping->imexp[5]->count(), 6);

    window->mapping->imexp[1]->setCurrentIndex(3);  // user text 2: RELI
    const std::string path = folder.File("mapped.ged");
    ChooseFile(*window, path);
    QTest::mouseClick(window->startbut, Qt::LeftButton);
    const std::vector<std::string> lines = FileLines(folder.Read("mapped.ged"), Charset::Ansi);
    EXPECT_TRUE(Holds(lines, "1 NATI Danish"));
    EXPECT_TRUE(Holds(lines, "1 RELI Lutheran"));
    EXPECT_EQ(Profile().SettingWord(3), 3) << "starting stores the mapping";

    // Changed after the export has stored its mapping, so the 5 expected in word 11 can only come
    // from closing the window.
    window->mapping->imexp[5]->setCurrentIndex(5);  // MARS, then the window is closed without its button
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ((std::vector<int>{Profile().SettingWord(2), Profile().SettingWord(3), Profile().SettingWord(4),
                                Profile().SettingWord(9), Profile().SettingWord(10), Profile().SettingWord(11)}),
              (std::vector<int>{2, 3, 0, 4, 0, 5}));
    // A new window must read the same choices back from the settings. It lives until the end of
    // this statement, and ShownMapping returns copied numbers.
    EXPECT_EQ(ShownMapping(*Open()), (std::vector<int>{2, 3, 0, 4, 0, 5}));
}

TEST_F(ExportWindowTest, WithoutAChosenPersonOrAFileToWriteNothingIsWritten) {
    // A plain file where the path needs a folder makes "plain.txt/family.ged" impossible to
    // create.
    folder.Write("plain.txt", "not a folder");
    const struct {
        const char* what;
        bool emptyDatabase;
        int scope;
        std::string path;
        std::string message;
    } cases[] = {
        {"no person in the grid", true, 4, folder.File("nobody.ged"),
         "Information: Please choose a person in the list first."},
        {"a file inside a file", false, 1, folder.File("plain.txt") + "/family.ged",
         "Information: The file cannot be created: " + folder.File("plain.txt") + "/family.ged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The emptied database stays empty for the cases after this one, so a case that needs
        // persons has to come earlier in the table. The last case exports the whole database and
        // needs none chosen.
        if (c.emptyDatabase) {
            DB().FreeAll();
            DB().Index.RebuildIndex(DB(), 1);
        }
        ui.events.clear();
        auto window = Open();
        window->radio[c.scope - 1]->click();
        ChooseFile(*window, c.path);
        QTest::mouseClick(window->startbut, Qt::LeftButton);
        // Both failures show up after the start button, not before it: the cursor turns busy and
        // back, then come the beep and the reason.
        EXPECT_EQ(ui.events, (std::vector<std::string>{"busy", "idle", "beep", c.message}));
        EXPECT_FALSE(std::filesystem::exists(c.path));
    }
}

}  // namespace
}  // namespace kinreed::test
