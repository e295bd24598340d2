// The GEDCOM import driven as a user drives it: the file chosen in the open dialog, new
// or add, the import button; what the database then holds, the counts and rejected lines
// shown, the print button, the messages for files that cannot be read, and the main
// window showing the imported database.
#include "exchange/importwindow.h"
#include "reports/listparm.h"

#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../core/temp_folder.h"
#include "../core/test_database.h"
#include "app/qtext.h"
#include "app/windowopeners.h"
#include "editing_fixture.h"
#include "exchange/gedcommappingbox.h"
#include "main_window.h"
#include "modal.h"
#include "settings_folder.h"
#include "test_ui.h"
#include "listed_lines.h"

namespace kinreed::test {
namespace {

// Ole and Kari with their son Per, sent by Anna Lind; a tag of nobody's and a repository
// record the import does not know.
constexpr const char* kFamilyFile =
    "0 HEAD\r\n1 CHAR ANSI\r\n"
    "0 @U1@ SUBM\r\n1 NAME Anna Lind\r\n"
    "0 @I1@ INDI\r\n1 NAME Ole /Lind/\r\n1 SEX M\r\n1 NATI Danish\r\n1 FAMS @F1@\r\n1 _HOBBY Sailing\r\n"
    "0 @I2@ INDI\r\n1 NAME Kari /Holm/\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
    "0 @I3@ INDI\r\n1 NAME Per /Lind/\r\n1 SEX M\r\n1 FAMC @F1@\r\n"
    "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n"
    "0 @R1@ REPO\r\n1 NAME Archive\r\n"
    "0 TRLR\r\n";
// A file with no line to reject and no submitter, used to see that results of an earlier file are
// cleared.
constexpr const char* kCleanFile = "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Eva /Vik/\r\n0 TRLR\r\n";

// An unknown id gives "(none)", so a wrong number shows up as a failed comparison instead of a
// null pointer being followed.
std::string FullName(int32_t person) {
    const tperson* p = DB().Person(person);
    return p ? p->Texts[kFirstName].String() + " " + p->Texts[kLastName].String() : "(none)";
}

// Answers the open dialog with `path`.
void AnswerOpenDialog(const std::string& path) {
    // The path is captured by value, because the answer runs after this function has returned and
    // the caller's string may be gone by then.
    WhenModalOpens([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(PathToQ(path));
        // QFileDialog declares accept() protected, while QDialog has it public. The call is
        // virtual, so the file dialog's own checks still run.
        static_cast<QDialog*>(dialog)->accept();
        if (dialog->isVisible()) dialog->reject();  // refused: the test fails below, it does not hang
    });
}

// Registers the answer before the click that opens the dialog, then makes sure the window took the
// file. The assertion leaves this helper alone, not the test that called it.
void ChooseFile(Timport_f& window, const std::string& path) {
    AnswerOpenDialog(path);
    QTest::mouseClick(window.gedbut, Qt::LeftButton);
    ASSERT_EQ(window.ChosenFile(), PathToQ(path));
}

class ImportUserInterface : public TestUserInterface {
public:
    // Beeps go into the same list as the messages, so a test can compare their order as well:
    // "beep" first, then the text.
    void Beep() override { messages.push_back("beep"); }
};

// Two persons of an earlier database, Hans and Maria, married.
class ImportWindowTest : public EditingTest {
protected:
    // The earlier database holds persons 1 and 2 in family 1, which lets a test tell replaced
    // records from added ones by number. Modified is cleared last, after the records are made, so
    // that a true flag later comes from the import.
    void SetUp() override {
        EditingTest::SetUp();
        SetLanguageTexts({{20, "The file cannot be opened."},
                          {32, "This file is not a GEDCOM file."},
                          {48, "Information"},
                          {87, "%d persons and %d families were read."},
                          {1072, "2. Start &import "},
                          {1074, "Add to "},
                          {1076, "%d lines were rejected."},
                          {2401, "Tags no field takes:"},
                          {2402, "Every tag is taken."}});
        Database& db = DB();
        tperson& hans = NewPerson(db, "Hans", "Berg", true);
        NewFamily(db, &hans, &NewPerson(db, "Maria", "Dal", false));
        db.Index.RebuildIndex(db, 1);
        db.CurrentFileName = folder.File("earlier.ge6");
        db.HasFileName = true;
        db.Modified = false;
        folder.Write("FAMILY.GED", kFamilyFile);
    }

    static std::unique_ptr<Timport_f> Open() {
        auto window = std::make_unique<Timport_f>(nullptr, DB());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    TempFolder folder;
    SettingsFolder settings;
    ImportUserInterface ui;
};

// Follows one window through an import, the printing of its rejected lines and a second import, so
// that the second can show what is reset.
TEST_F(ImportWindowTest, AFileImportedIntoANewDatabaseIsCountedListedAndNamed) {
    // Cleared so that the 2 found in this setting after the import can only be the mapping chosen
    // below.
    Profile().SetSettingWord(2, 0);
    auto window = Open();
    EXPECT_TRUE(window->radionew->isChecked());
    EXPECT_EQ(window->radioadd->text(), QStringLiteral("Add to earlier.ge6"));
    EXPECT_FALSE(window->importbut->isEnabled());
    EXPECT_FALSE(window->printbut->isEnabled());
    EXPECT_EQ(window->subname->text(), QStringLiteral("???"));
    int furthest = 0;
    // The bar is back at 0 when the import ends, so its progress can be seen only by noting the
    // highest value while it runs.
    QObject::connect(window->Gauge1, &QProgressBar::valueChanged, [&](int value) { furthest = std::max(furthest, value); });

    window->mapping->imexp[0]->setCurrentIndex(2);  // user text 1 takes NATI
    ChooseFile(*window, folder.File("FAMILY.GED"));
    EXPECT_TRUE(window->importbut->isEnabled());
    EXPECT_EQ(window->importbut->text(), QStringLiteral("2. Start &import FAMILY.GED"));
    QTest::mouseClick(window->importbut, Qt::LeftButton);

    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(DB().Persons.Count(), 3) << "the earlier persons are gone";
    EXPECT_EQ(FullName(1), "Ole Lind");
    EXPECT_EQ(DB().Person(1)->Texts[kUserText1].String(), "Danish");
    // Children are counted from 1: ChildAt(1) is Per, person 3.
    EXPECT_EQ(DB().Family(1)->ChildAt(1), 3);
    EXPECT_EQ(Profile().SettingWord(2), 2) << "starting stores the mapping";
    // The new database is named after the imported file, with GED replaced by GE6, and the text of
    // the add button follows it further down.
    EXPECT_EQ(PathToQ(DB().CurrentFileName), PathToQ(folder.File("FAMILY.GE6")));
    EXPECT_TRUE(DB().HasFileName);
    EXPECT_TRUE(DB().Modified);

    EXPECT_EQ(window->subname->text(), QStringLiteral("Anna Lind"));
    EXPECT_EQ(window->result->text(), QStringLiteral("3 persons and 1 families were read."));
    EXPECT_EQ(window->badtags->text(), QStringLiteral("3 lines were rejected."));
    EXPECT_EQ(ListedLines(*window->list),
              (std::vector<std::string>{"   10 - 1 _HOBBY Sailing", "   23 - 0 @R1@ REPO", "   24 - 1 NAME Archive"}));
    EXPECT_EQ(window->RejectedLines(), ListedLines(*window->list));
    EXPECT_TRUE(window->printbut->isEnabled());
    EXPECT_GT(furthest, 0);
    EXPECT_EQ(window->Gauge1->value(), 0);
    EXPECT_EQ(window->radioadd->text(), QStringLiteral("Add to FAMILY.GE6"));

    // The report window finds the lines in the report job.
    std::vector<std::string> printed;
    int printedKind = 0;
    // Stands in for the report window and copies the job's lines at the moment it would open. It
    // refers to local variables, so it is taken out again right after the click, before they go
    // out of scope.
    RegisterWindow(QStringLiteral("Tlistwind5_f"), [&](QWidget*, int kind) {
        printedKind = kind;
        printed = Job().Lines;
    });
    QTest::mouseClick(window->printbut, Qt::LeftButton);
    RegisterWindow(QStringLiteral("Tlistwind5_f"), {});
    EXPECT_EQ(printedKind, Timport_f::kRejectedLinesReport);
    EXPECT_EQ(printed, ListedLines(*window->list));

    // The same window imports a file without rejects. Count, list, print button and submitter must
    // all fall back, with nothing left over from the first file.
    folder.Write("clean.ged", kCleanFile);
    ChooseFile(*window, folder.File("clean.ged"));
    QTest::mouseClick(window->importbut, Qt::LeftButton);
    EXPECT_EQ(window->badtags->text(), QStringLiteral("0 lines were rejected."));
    EXPECT_EQ(window->list->count(), 0);
    EXPECT_FALSE(window->printbut->isEnabled());
    EXPECT_EQ(window->subname->text(), QStringLiteral("???"));
}

// Choosing a file already scans it and counts tags, where an import lists lines. NATI is among
// them because user text 1 is set to take nothing.
TEST_F(ImportWindowTest, ChoosingAFileListsTheTagsNoFieldTakesUntilTheyAreMapped) {
    auto window = Open();
    window->mapping->imexp[0]->setCurrentIndex(0);  // user text 1 takes nothing
    ChooseFile(*window, folder.File("FAMILY.GED"));
    EXPECT_EQ(window->badtags->text(), QStringLiteral("Tags no field takes:"));
    EXPECT_EQ(ListedLines(*window->list),
              (std::vector<std::string>{"NATI          1", "REPO          1", "_HOBBY        1"}));
    EXPECT_FALSE(window->printbut->isEnabled()) << "nothing was rejected yet";
    EXPECT_EQ(DB().Persons.Count(), 2) << "a scan imports nothing";

    // No file is chosen again here: changing the mapping alone must bring the list up to date, and
    // NATI drops out.
    window->mapping->imexp[0]->setCurrentIndex(2);  // user text 1 takes NATI
    EXPECT_EQ(ListedLines(*window->list), (std::vector<std::string>{"REPO          1", "_HOBBY        1"}));

    folder.Write("clean.ged", kCleanFile);
    ChooseFile(*window, folder.File("clean.ged"));
    EXPECT_EQ(window->badtags->text(), QStringLiteral("Every tag is taken."));
    EXPECT_EQ(window->list->count(), 0);
}

// The source is marked ANSI and holds the letter as the single byte F8; the saved file must have
// it as the two UTF-8 bytes C3 B8. The line keeps its number, 5, in the form the list shows.
TEST_F(ImportWindowTest, TheRejectedLinesAreSavedAsAUtf8TextFile) {
    auto window = Open();
    window->mapping->imexp[0]->setCurrentIndex(0);
    folder.Write("accents.ged", "0 HEAD\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME Ole /Lind/\r\n"
                                "1 _NOTE S\xF8ster\r\n0 TRLR\r\n");
    ChooseFile(*window, folder.File("accents.ged"));
    EXPECT_FALSE(window->savebut->isEnabled());
    QTest::mouseClick(window->importbut, Qt::LeftButton);
    // Asserted before the click, since a disabled button opens no dialog and the answer registered
    // next would be left waiting.
    ASSERT_TRUE(window->savebut->isEnabled());
    // The save dialog is a QFileDialog as well, so the same helper answers it with the name to
    // write.
    AnswerOpenDialog(folder.File("rejected.txt"));
    QTest::mouseClick(window->savebut, Qt::LeftButton);
    EXPECT_EQ(folder.Read("rejected.txt"), "    5 - 1 _NOTE S\xC3\xB8ster\r\n");
}

// The numbers in the file are shifted behind those in use: with persons 1 and 2 taken, Ole, Kari
// and Per become 3, 4 and 5, and their family becomes 2. The links in both directions must be
// shifted too, from the family to its members and from Per to his parents. The database keeps its
// own file name.
TEST_F(ImportWindowTest, AddedRecordsAreNumberedAfterTheExistingOnes) {
    auto window = Open();
    window->radioadd->click();
    ChooseFile(*window, folder.File("FAMILY.GED"));
    QTest::mouseClick(window->importbut, Qt::LeftButton);

    ASSERT_EQ(DB().Persons.Count(), 5);
    EXPECT_EQ(FullName(1), "Hans Berg");
    EXPECT_EQ(FullName(2), "Maria Dal");
    EXPECT_EQ((std::vector<std::string>{FullName(3), FullName(4), FullName(5)}),
              (std::vector<std::string>{"Ole Lind", "Kari Holm", "Per Lind"}));
    ASSERT_EQ(DB().Families.Count(), 2);
    EXPECT_EQ(DB().Family(2)->Husband(), 3);
    EXPECT_EQ(DB().Family(2)->Wife(), 4);
    EXPECT_EQ(DB().Family(2)->ChildAt(1), 5);
    EXPECT_EQ(DB().Person(5)->ParentFamily(), 2);
    EXPECT_EQ(PathToQ(DB().CurrentFileName), PathToQ(folder.File("earlier.ge6")));
    EXPECT_TRUE(DB().Modified);
}

// Both files are accepted by the dialog and refused only when the import starts. The window opens
// with a new database selected, so the two persons still there show that the old records are not
// dropped before the file has proved readable.
TEST_F(ImportWindowTest, AFileThatCannotBeReadIsRefusedAndTheDatabaseStays) {
    const struct {
        const char* what;
        const char* bytes;
        bool removeAfterChoosing;
        const char* message;
    } cases[] = {
        {"not GEDCOM", "Dear cousin,\r\nhere is our family.\r\n", false, "Information: This file is not a GEDCOM file."},
        {"gone", kFamilyFile, true, "Information: The file cannot be opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        folder.Write("letter.ged", c.bytes);
        auto window = Open();
        ChooseFile(*window, folder.File("letter.ged"));
        // Removed only now, because the dialog must first accept a file that exists; the import is
        // then the one to find it gone.
        if (c.removeAfterChoosing) std::filesystem::remove(folder.File("letter.ged"));
        QTest::mouseClick(window->importbut, Qt::LeftButton);
        EXPECT_EQ(ui.messages, (std::vector<std::string>{"beep", c.message}));
        EXPECT_EQ(DB().Persons.Count(), 2);
        EXPECT_EQ(FullName(1), "Hans Berg");
        EXPECT_FALSE(DB().Modified);
        EXPECT_TRUE(window->result->text().isEmpty());
        EXPECT_FALSE(window->printbut->isEnabled());
    }
}

// The main window's import command, with the program's own language texts.
class ImportCommandTest : public MainWindowTest {
protected:
    // Registers the real import window for the toolbar command. TearDown puts an empty opener in
    // its place, so the registration does not reach into other tests.
    void SetUp() override { RegisterGedcomImportWindow(); }
    void TearDown() override { RegisterWindow(QStringLiteral("Timport_f"), {}); }
};

// Runs the import from the main window's toolbar to the closed dialog, then checks that title,
// person count and change notice follow the new database.
TEST_F(ImportCommandTest, TheMainWindowShowsTheImportedDatabase) {
    const std::string file = program.folder.File("FAMILY.GED");
    program.folder.Write("FAMILY.GED", kFamilyFile);
    auto window = Start();
    QString result;
    WhenModalOpens([&](QWidget* modal) {
        auto* import = dynamic_cast<Timport_f*>(modal);
        // Another dialog is closed at once. The result then stays empty and the comparison below
        // fails, where waiting on the wrong window would hang.
        if (!import) {
            modal->close();
            return;
        }
        ChooseFile(*import, file);
        QTest::mouseClick(import->importbut, Qt::LeftButton);
        // Read before the exit click, while the import window is still open.
        result = import->result->text();
        QTest::mouseClick(import->exitbut, Qt::LeftButton);
    });
    QTest::mouseClick(window->ToolbarButton(651), Qt::LeftButton);
    EXPECT_EQ(result, QStringLiteral("3 persons and 1 families were read."));
    EXPECT_EQ(window->windowTitle(), PathToQ(program.folder.File("FAMILY.GE6")));
    EXPECT_EQ(window->numpers->text(), QStringLiteral("3 persons"));
    EXPECT_EQ(window->changestat->text(), QStringLiteral("Database changed"));
    DB().Modified = false;  // nothing to ask when the window closes
}

}  // namespace
}  // namespace kinreed::test
