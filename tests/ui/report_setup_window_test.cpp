// The report setup, the person filter, the yellow notes and the event list driven as a
// user drives them: what the report window receives when they open it is checked in a
// stand-in report window.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "../core/recording_ui.h"
#include "../core/test_database.h"
#include "app/shortcuts.h"
#include "app/windowopeners.h"
#include "check/listitem.h"
#include "data/filterrecord.h"
#include "editing_fixture.h"
#include "entry/persgrid.h"
#include "modal.h"
#include "reports/filtersetup.h"
#include "reports/listdisp.h"
#include "reports/listparm.h"
#include "reports/listsetup.h"
#include "reports/yellowwindow.h"
#include "settings_folder.h"

namespace kinreed::test {
namespace {

// What a report window was opened with.
struct OpenedReport {
    // The number handed to the opener, kept apart from the kind in the job so that a test can
    // check both.
    int argument = 0;
    int32_t kind = 0;
    int32_t scope = 0;
    int32_t sortOrder = 0;
    std::vector<std::string> names;  // the items' first names, "-" for an item without person
    std::string caption;
    // The job's text lines, used by the event list, which prints texts instead of persons.
    std::vector<std::string> lines;
};

// Stands in for the report window: remembers each job it is opened with, and what a
// report would leave behind (kind 97 prints page stamps of the persons).
class ReportWindowStandIn {
public:
    // The opener captures this object, so the registration must not outlive it. It copies what it
    // needs from Job() at once, because that job is shared and changes again: after a closing
    // index its kind goes from 97 back to that of the list.
    ReportWindowStandIn() {
        RegisterWindow(QStringLiteral("Tlistwind5_f"), [this](QWidget*, int argument) {
            const tlistparm& job = Job();
            OpenedReport report{argument, job.Kind, job.Scope, job.SortOrder, {}, job.Caption(), job.Lines};
            for (const JobItem& item : job.Items)
                report.names.emplace_back(item.Person ? std::string(item.Person->FirstName()) : "-");
            opened.push_back(std::move(report));
        });
    }
    // Replaces the opener with an empty one, which removes the last reference to this object.
    ~ReportWindowStandIn() { RegisterWindow(QStringLiteral("Tlistwind5_f"), {}); }

    std::vector<OpenedReport> opened;
};

// Karl and Maria Berg with Anna and Emil; Anna married Hans Schulz, their son Otto.
class ReportSetupWindowTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        // In the filter's field texts the three leading digits are the field number: "062Male" is
        // found as field 62 and "001Name" as field 1.
        SetLanguageTexts({{48, "Information"}, {27, "There is nothing to print."}, {473, "Reports"},
                          {803, "Person list"}, {808, "Descendants list"}, {1082, "All persons"},
                          {1123, "Descendants"}, {841, "This person only"}, {1083, "Ancestors"},
                          {336, "001Name"}, {553, "062Male"}, {485, "is equal to"}, {1656, "Yellow notes"}});
        Database& db = DB();
        karl = &NewPerson(db, "Karl", "Berg", true, "1870");
        maria = &NewPerson(db, "Maria", "Berg", false, "1872");
        anna = &NewPerson(db, "Anna", "Berg", false, "1900");
        emil = &NewPerson(db, "Emil", "Berg", true, "1902");
        hans = &NewPerson(db, "Hans", "Schulz", true, "1898");
        otto = &NewPerson(db, "Otto", "Schulz", true, "1926");
        // Anna is a child in one family and a wife in the other, so Karl's descendants reach Otto
        // over two generations, while Maria and Hans only married in.
        NewFamily(db, karl, maria, {anna, emil});
        NewFamily(db, hans, anna, {otto});
        // The index is built once all persons exist; the comment gives the order it puts them in.
        db.Index.RebuildIndex(db, 1);  // Anna, Emil, Hans, Karl, Maria, Otto
        db.CurrentGridRow = 0;
        // A profile that asks for nothing: no options, no header, no closing index.
        std::fill_n(Profile().ReportSettings(), 41, uint8_t{0});
        for (int word : {16, 25, 27, 28, 30, 31, 32}) Profile().SetSettingWord(word, 0);
        // Clears both filter conditions, so that only a test that stores one of its own has
        // persons left out.
        StoreFilterRecord(Profile(), 1, {});
        StoreFilterRecord(Profile(), 2, {});
    }

    // Waits until the window is really on screen, because the tests send mouse clicks to it. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    static std::unique_ptr<Tlistsetup> OpenSetup() {
        auto window = std::make_unique<Tlistsetup>(nullptr, DB());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    // The list begins with kind 2, so kind 3 is row 1.
    static void ChooseKind(Tlistsetup& window, int32_t kind) { window.printtype->setCurrentRow(kind - 2); }
    // The scopes on offer depend on the kind, so the kind has to be chosen first and the scope is
    // looked up by its number, not by its position. A scope that is not offered fails the test.
    static void ChooseScope(Tlistsetup& window, int32_t scope) {
        const int index = window.pselcombo->findData(scope);
        ASSERT_GE(index, 0) << "scope " << scope;
        window.pselcombo->setCurrentIndex(index);
    }

    SettingsFolder settings;
    // As a member it is registered before SetUp runs and removed together with the fixture, so no
    // test opens the real report window.
    ReportWindowStandIn reports;
    tperson *karl, *maria, *anna, *emil, *hans, *otto;
};

TEST_F(ReportSetupWindowTest, OkCollectsTheChosenPersonsForTheReportWindow) {
    auto window = OpenSetup();
    ChooseKind(*window, 3);
    ChooseScope(*window, 1);  // descendants
    // The person selected in the grid is where the descendants start, and becomes the job's
    // StartPerson.
    window->grid->PositionOnPerson(karl->ID());
    window->s[2]->setChecked(true);  // by last name
    window->d[4]->setChecked(true);
    QTest::mouseClick(window->okbut, Qt::LeftButton);

    ASSERT_EQ(reports.opened.size(), 1u);
    const OpenedReport& report = reports.opened[0];
    EXPECT_EQ(report.argument, 3);
    EXPECT_EQ(report.kind, 3);
    EXPECT_EQ(report.scope, 1);
    EXPECT_EQ(report.sortOrder, 2);
    // Karl himself is included, Maria and Hans are not. By last name the three Bergs come before
    // Otto Schulz, and the Bergs follow by first name.
    EXPECT_EQ(report.names, (std::vector<std::string>{"Anna", "Emil", "Karl", "Otto"}));
    EXPECT_EQ(Job().StartPerson, karl);
    // The number of the check box is the number of the option: d[4] sets option 4 and leaves 5
    // alone.
    EXPECT_TRUE(Job().Option(4));
    EXPECT_FALSE(Job().Option(5));
    EXPECT_TRUE(window->isVisible()) << "the setup stays open for the next report";
}

TEST_F(ReportSetupWindowTest, ClosingIndexFollowsTheList) {
    auto window = OpenSetup();
    ChooseKind(*window, 8);
    EXPECT_EQ(window->pselcombo->count(), 1) << "the descendants list offers only descendants";
    window->grid->PositionOnPerson(anna->ID());
    // Asks for the closing index, which makes a single click on OK open the report window twice:
    // first the list, then the index of the same persons.
    window->di4->setChecked(true);
    QTest::mouseClick(window->okbut, Qt::LeftButton);

    ASSERT_EQ(reports.opened.size(), 2u);
    EXPECT_EQ(reports.opened[0].kind, 8);
    EXPECT_EQ(reports.opened[0].sortOrder, 0);
    EXPECT_EQ(reports.opened[0].names, (std::vector<std::string>{"Anna", "Otto"}));
    EXPECT_EQ(reports.opened[1].argument, 97);
    EXPECT_EQ(reports.opened[1].kind, 97);
    EXPECT_EQ(reports.opened[1].scope, 99);
    EXPECT_EQ(reports.opened[1].names, (std::vector<std::string>{"Anna", "Otto"}));
    EXPECT_EQ(Job().Kind, 8) << "the list's kind comes back after the index";
}

TEST_F(ReportSetupWindowTest, NothingChosenShowsTheMessageAndNoWindow) {
    // Has to exist before the click, so that the message is recorded here.
    RecordingUI ui;
    auto window = OpenSetup();
    ChooseKind(*window, 3);
    ChooseScope(*window, 1);
    // Emil has no children, so his descendants are Emil alone, and the filter then leaves nobody.
    window->grid->PositionOnPerson(emil->ID());
    window->filter->setChecked(true);
    // Stored after the setup was opened: the filter must be read when OK is clicked, not when the
    // window opens.
    StoreFilterRecord(Profile(), 1, {.field = 61, .combination = 2, .value = ""});  // women only: Emil is a man
    QTest::mouseClick(window->okbut, Qt::LeftButton);
    EXPECT_TRUE(reports.opened.empty());
    // The recorded form is the title, a colon and the text, here the language texts 48 and 27.
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Information: There is nothing to print."}));
}

TEST_F(ReportSetupWindowTest, KindShowsItsPagesScopesAndOptions) {
    auto window = OpenSetup();
    ChooseKind(*window, 12);
    EXPECT_EQ(window->Notebook1->currentWidget()->objectName(), QStringLiteral("blank"));
    EXPECT_EQ(window->notebook2->currentWidget()->objectName(), QStringLiteral("charlimit"));
    ChooseKind(*window, 15);
    EXPECT_EQ(window->notebook2->currentWidget()->objectName(), QStringLiteral("commondata"));
    ChooseKind(*window, 10);
    EXPECT_EQ(window->notebook2->currentWidget()->objectName(), QStringLiteral("mosaic"));
    EXPECT_EQ(window->Notebook1->currentWidget()->objectName(), QStringLiteral("persons"));
    ChooseKind(*window, 7);
    // Options are switched one by one for each kind: kind 7 has no use for option 2 but keeps
    // option 30.
    EXPECT_FALSE(window->d[2]->isEnabled());
    EXPECT_TRUE(window->d[30]->isEnabled());
    ChooseKind(*window, 3);
    ChooseScope(*window, 15);
    EXPECT_FALSE(window->d[15]->isEnabled());
    EXPECT_FALSE(window->s[7]->isEnabled());
    EXPECT_FALSE(window->Edit1->isEnabled());
    // Goes back to another scope to show that what scope 15 disabled is enabled again and does not
    // stay off.
    ChooseScope(*window, 2);
    EXPECT_TRUE(window->d[15]->isEnabled());
    EXPECT_TRUE(window->s[7]->isEnabled());
    EXPECT_TRUE(window->Edit1->isEnabled());
    // Choosing a kind fills the scope list anew; scope 2, chosen under kind 3, must survive that.
    ChooseKind(*window, 4);
    EXPECT_EQ(window->pselcombo->currentData().toInt(), 2) << "the scope chosen before is kept where offered";
    ChooseKind(*window, 14);
    EXPECT_TRUE(window->s[6]->isChecked()) << "the book sorts by generation";
}

TEST_F(ReportSetupWindowTest, ChoicesAreKeptForTheNextTime) {
    {
        // The inner block destroys the first window, so the second one can only show what was
        // stored on closing.
        auto window = OpenSetup();
        ChooseKind(*window, 9);
        ChooseScope(*window, 2);
        window->d[22]->setChecked(true);
        window->s[3]->setChecked(true);
        window->di2->setChecked(true);
        window->edpagecount->setText(QStringLiteral("250"));
        window->Edit3->setText(QStringLiteral("AB"));
        window->close();
    }
    auto window = OpenSetup();
    EXPECT_EQ(window->Kind(), 9);
    EXPECT_EQ(window->pselcombo->currentData().toInt(), 2);
    EXPECT_TRUE(window->d[22]->isChecked());
    // The neighbours d[21] and di1 are checked too, since a choice stored one place off would
    // otherwise go unnoticed.
    EXPECT_FALSE(window->d[21]->isChecked());
    EXPECT_TRUE(window->s[3]->isChecked());
    EXPECT_TRUE(window->di2->isChecked());
    EXPECT_FALSE(window->di1->isChecked());
    EXPECT_EQ(window->edpagecount->text(), QStringLiteral("250"));
    EXPECT_EQ(window->Edit3->text(), QStringLiteral("AB"));
    // The pattern from Edit3 is kept in the database header, so it belongs to the database.
    EXPECT_EQ(DB().Header.Pattern(1), "AB");
}

TEST_F(ReportSetupWindowTest, FilterWindowKeepsBothConditions) {
    {
        Tfiltersetup window(nullptr);
        // The field is chosen by its number and the comparison below by its position in the list,
        // which is also the value stored: position 2 gives comparison 2.
        window.sour1->setCurrentIndex(window.sour1->findData(62));
        window.cond2->setCurrentIndex(2);
        window.arg2->setText(QStringLiteral("Berg"));
        window.orbut->setChecked(true);
        QTest::mouseClick(window.okbut, Qt::LeftButton);
    }
    const FilterRecord first = ReadFilterRecord(Profile(), 1);
    EXPECT_EQ(first.field, 62u);
    EXPECT_EQ(first.combination, 1u);
    EXPECT_EQ(first.listPosition, 22u + 6u + 4u) << "the male entry's place in the list";
    const FilterRecord second = ReadFilterRecord(Profile(), 2);
    // The second field was never chosen in the window, so this is the entry it starts with, the
    // name.
    EXPECT_EQ(second.field, 1u);
    EXPECT_EQ(second.comparison, 2u);
    EXPECT_EQ(second.value, "Berg");

    Tfiltersetup again(nullptr);
    EXPECT_EQ(again.sour1->currentData().toUInt(), 62u);
    EXPECT_TRUE(again.orbut->isChecked());
    EXPECT_EQ(again.arg2->text(), QStringLiteral("Berg"));
    // Changes the text and then cancels: the stored record must still say "Berg".
    again.arg2->setText(QStringLiteral("Dal"));
    QTest::mouseClick(again.cancelbut, Qt::LeftButton);
    EXPECT_EQ(ReadFilterRecord(Profile(), 2).value, "Berg") << "Cancel keeps what was stored";
}

TEST_F(ReportSetupWindowTest, DefineButtonOpensTheFilter) {
    QStringList opened;
    // Takes the place of the real filter window and only notes that it was asked for, so the click
    // returns at once.
    RegisterWindow(QStringLiteral("Tfiltersetup"), [&](QWidget*, int) { opened << QStringLiteral("Tfiltersetup"); });
    auto window = OpenSetup();
    QTest::mouseClick(window->define, Qt::LeftButton);
    RegisterFilterSetupWindow();
    EXPECT_EQ(opened, QStringList{QStringLiteral("Tfiltersetup")});
}

TEST_F(ReportSetupWindowTest, YellowNotesAreEditedKeptAndPrinted) {
    anna->Texts[kYellowNote].Set("Ask aunt Else");
    otto->Texts[kYellowNote].Set("Born at sea?");
    // Creating the test data may have set the flag; cleared here, it shows below that the edit set
    // it.
    DB().Modified = false;
    Tyellow_f window(nullptr, DB());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.grid->RowCount(), 2);
    EXPECT_EQ(window.ShownPerson(), anna->ID());
    EXPECT_EQ(window.memo->toPlainText(), QStringLiteral("Ask aunt Else"));

    window.memo->moveCursor(QTextCursor::End);
    window.memo->insertPlainText(QStringLiteral("\nand uncle Max"));
    // There is no save step: moving to another person stores the note of the one being left. The
    // line end typed as \n is stored as \r\n.
    window.grid->PositionOnPerson(otto->ID());
    EXPECT_EQ(window.ShownPerson(), otto->ID());
    EXPECT_EQ(anna->Text(kYellowNote), "Ask aunt Else\r\nand uncle Max");
    EXPECT_TRUE(DB().Modified);

    // Deletes the note of the person shown, which is Otto since the move above, so only Anna is
    // left to print.
    QTest::mouseClick(window.sletbut, Qt::LeftButton);
    EXPECT_TRUE(otto->Texts[kYellowNote].IsEmpty());
    EXPECT_EQ(window.grid->RowCount(), 1) << "a person without a note leaves the list";

    QTest::mouseClick(window.printbut, Qt::LeftButton);
    ASSERT_EQ(reports.opened.size(), 1u);
    EXPECT_EQ(reports.opened[0].kind, 91);
    EXPECT_EQ(reports.opened[0].scope, 99);
    EXPECT_EQ(reports.opened[0].caption, "Yellow notes");
    EXPECT_EQ(reports.opened[0].names, (std::vector<std::string>{"Anna"}));
    EXPECT_FALSE(Job().Option(15));
    EXPECT_TRUE(Job().Option(14));
    EXPECT_TRUE(Job().HeaderDate);
}

TEST_F(ReportSetupWindowTest, F2OpensTheYellowNotesWindow) {
    RegisterYellowNotesWindow();
    QWidget main;
    ShortCutHandler keys(&main);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    bool yellow = false;
    // Must be set before the key is sent, because the key press returns only when the dialog has
    // closed. The dialog is closed whatever its type, or the test would hang.
    WhenModalOpens([&](QWidget* dialog) {
        yellow = dynamic_cast<Tyellow_f*>(dialog) != nullptr;
        dialog->close();
    });
    QTest::keyClick(&main, Qt::Key_F2);
    EXPECT_TRUE(yellow);
}

// A calendar event as the calendar's list gives it.
class DayEvent : public tdlistitem {
public:
    explicit DayEvent(std::string text) : text_(std::move(text)) {}
    int Kind() const override { return 1; }
    std::string Text() const override { return text_; }
    void Draw(Canvas& canvas, const CanvasRect& rect) const override { canvas.TextOut(rect.left, rect.top, text_); }

private:
    std::string text_;
};

TEST_F(ReportSetupWindowTest, EventListPrintsItsEntries) {
    // The input holds pointers to these events, so they are declared before the window and outlive
    // it.
    const DayEvent birth("12.   100 years  Karl Berg"), wedding("12.   50 years  Hans and Anna");
    const EventListInput input{"12 March", {&birth, &wedding}};
    // The first part of the input becomes the window title and later the caption of the report.
    Tlistdisp_f window(nullptr, input);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("12 March"));
    EXPECT_EQ(window.list->count(), 2);
    QTest::mouseClick(window.jspeedbutton3, Qt::LeftButton);
    ASSERT_EQ(reports.opened.size(), 1u);
    EXPECT_EQ(reports.opened[0].argument, 93);
    EXPECT_EQ(reports.opened[0].caption, "12 March");
    // The entries reach the report as plain text lines in list order, exactly as Text() returns
    // them.
    EXPECT_EQ(reports.opened[0].lines, (std::vector<std::string>{birth.Text(), wedding.Text()}));
    EXPECT_TRUE(Job().HeaderTitle && Job().HeaderPageNumber && Job().HeaderDate);
}

}  // namespace
}  // namespace kinreed::test
