// The search window driven as a user drives it: the remembered choices shown, a search
// listing its hits with their count and caption, an empty first text, a hit shown in its
// editor, the list printed, the choices kept on closing, and the main window's command.
#include "check/datafind.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "../core/test_database.h"
#include "app/qtext.h"
#include "app/windowopeners.h"
#include "check/searchsettings.h"
#include "check/textsearch.h"
#include "editing_fixture.h"
#include "main_window.h"
#include "modal.h"
#include "reports/listparm.h"
#include "listed_lines.h"

namespace kinreed::test {
namespace {

// What an editor was opened with: the window class, its argument and the current person then.
struct Opened {
    QString window;
    int argument;
    // The argument does not say which record is meant, so the database's current person at the
    // moment of opening is noted with it.
    int32_t person;
    bool operator==(const Opened&) const = default;
};

// GoogleTest finds this function by its name and the argument's type, and prints readable values
// when a comparison fails.
void PrintTo(const Opened& o, std::ostream* os) { *os << FromQ(o.window) << " " << o.argument << " " << o.person; }

// Anna and Bent Lund, married, and Karl Holm with a family of his own without a husband's side.
class SearchWindowTest : public EditingTest {
protected:
    // The order of creation fixes the record numbers that the cases expect: Anna 1, Bent 2, Karl 3
    // and Lis 4.
    void SetUp() override {
        EditingTest::SetUp();
        SetLanguageTexts({{1053, "Search"}, {1051, "&Search"}, {252, " hits"}, {272, "Name"}, {274, "Birth place"},
                          {285, "Family data"}, {286, "Search: "}, {1055, "Names"}, {1062, "Families"}});
        Profile().SetOptionFlag(7, true);  // names with their record numbers
        Database& db = DB();
        tperson& anna = NewPerson(db, "Anna", "Lund", false);
        tperson& bent = NewPerson(db, "Bent", "Lund", true);
        // Both marriages refer to the same shared place text by its index.
        const int32_t lundby = db.Shared.AppendShared(kPlace, "Lundby");
        NewFamily(db, &bent, &anna).Events[kMarriage].Place = lundby;
        tperson& karl = NewPerson(db, "Karl", "Holm", true);
        // "Holmsland" contains "holm" but not "lund", so whether Anna is found by her birth place
        // depends on the text searched for.
        anna.Events[kBirth].Place = db.Shared.AppendShared(kPlace, "Holmsland");
        // The husband is null and Karl is the child. Lis is created within the call, after Karl,
        // which makes her number 4.
        NewFamily(db, nullptr, &NewPerson(db, "Lis", "Lund", false), {&karl}).Events[kMarriage].Place = lundby;
        // Clears the mark that building the data may have left, so the window starts on an
        // unmodified database.
        db.Modified = false;
    }

    static std::unique_ptr<Tdata_find> Open() {
        auto window = std::make_unique<Tdata_find>(nullptr, DB());
        window->show();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // The boxes are numbered from 1, as in the lists the cases pass, while jcheckboxes counts from
    // 0. The mode is not touched; a case that needs a certain one checks its button itself.
    static void Choose(Tdata_find& window, const char* first, const char* second, std::initializer_list<int> boxes) {
        window.Edit1->setText(QString::fromLatin1(first));
        window.Edit2->setText(QString::fromLatin1(second));
        // The window opens with remembered choices, so the boxes are cleared before the wanted
        // ones are set.
        for (TLangCheckBox* box : window.jcheckboxes) box->setChecked(false);
        for (int box : boxes) window.jcheckboxes[box - 1]->setChecked(true);
    }

    // Registers fake editors that note how they were opened.
    void RecordEditors() {
        for (const char* name : {"Tpersonedit", "Tfamilyedit"}) {
            const QString window = QString::fromLatin1(name);
            // The name is captured by value because the function outlives the loop.
            RegisterWindow(window, [this, window](QWidget*, int argument) {
                opened.push_back({window, argument, DB().CurrentPerson});
            });
        }
    }
    // The fake windows refer to this fixture or to a case's local variables, so they are replaced
    // with empty ones before those could be used again after their end.
    void TearDown() override {
        for (const char* name : {"Tpersonedit", "Tfamilyedit", "Tlistwind5_f"}) RegisterWindow(QString::fromLatin1(name), {});
        EditingTest::TearDown();
    }

    std::vector<Opened> opened;
};

TEST_F(SearchWindowTest, OpeningShowsTheRememberedChoices) {
    SearchSettings remembered;
    remembered.Mode = kEitherText;
    remembered.First = "Lund";
    remembered.Second = "Holm";
    remembered.Kinds[kSearchNames] = remembered.Kinds[kSearchFamilies] = true;
    // The choices go into the profile before Open, because the window shows them when it opens.
    StoreSearchSettings(Profile(), remembered);
    auto window = Open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Search"));
    EXPECT_EQ(window->searchbut->text(), QStringLiteral("&Search"));
    EXPECT_TRUE(window->searchbut->isDefault());
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("Lund"));
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("Holm"));
    EXPECT_TRUE(window->orbut->isChecked());
    std::vector<bool> boxes;
    for (TLangCheckBox* box : window->jcheckboxes) boxes.push_back(box->isChecked());
    // Names are the first of nine boxes and families the eighth, which is index 7 in the next
    // check.
    EXPECT_EQ(boxes, (std::vector<bool>{true, false, false, false, false, false, false, true, false}));
    EXPECT_EQ(window->jcheckboxes[7]->text(), QStringLiteral("Families"));
    // Without a search there are no hits, so there is nothing to print or show.
    EXPECT_FALSE(window->printbut->isEnabled());
    EXPECT_FALSE(window->showbut->isEnabled());
}

TEST_F(SearchWindowTest, ASearchListsItsHitsSortedWithTheirCountAndNamesItsTexts) {
    auto window = Open();
    Choose(*window, "holm", "lund", {1, 3, 8});
    window->orbut->setChecked(true);
    QTest::mouseClick(window->searchbut, Qt::LeftButton);
    // Anna matches twice, by her birth place Holmsland and by her surname, but is listed once,
    // under the birth place. Lis's family has no husband, so its text has a space where a name
    // would start and sorts before the family of Bent.
    EXPECT_EQ(ListedLines(*window->list),
              (std::vector<std::string>{"Birth place   Anna Lund (1)", "Family data    / Lis Lund (4)",
                                        "Family data   Bent Lund (2) / Anna Lund (1)", "Name   Bent Lund (2)",
                                        "Name   Karl Holm (3)", "Name   Lis Lund (4)"}));
    EXPECT_EQ(window->hitcount->text(), QStringLiteral("6 hits"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Search: holm / lund"));
    EXPECT_TRUE(window->printbut->isEnabled());
    EXPECT_TRUE(window->showbut->isEnabled());
    // The search itself has stored the mode and the two texts, while the window is still open.
    const SearchSettings stored = LoadSearchSettings(Profile());
    EXPECT_EQ(stored.Mode, kEitherText);
    EXPECT_EQ(stored.First, "holm");
    EXPECT_EQ(stored.Second, "lund");
    EXPECT_FALSE(stored.Kinds[kSearchNames]) << "the boxes are stored when the window closes";

    // The second text alone must not start a search, although three persons are named Lund. The
    // six hits of the search before have to go, and the caption is left with its bare prefix.
    Choose(*window, "", "lund", {1});
    window->topbut->setChecked(true);
    QTest::mouseClick(window->searchbut, Qt::LeftButton);
    EXPECT_EQ(window->list->count(), 0) << "an empty first text searches nothing";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Search: "));
    EXPECT_FALSE(window->printbut->isEnabled());
    EXPECT_FALSE(window->showbut->isEnabled());
}

TEST_F(SearchWindowTest, AHitOpensInTheEditorOfItsKind) {
    RecordEditors();
    auto window = Open();
    Choose(*window, "lund", "", {1, 3, 8});
    window->topbut->setChecked(true);
    QTest::mouseClick(window->searchbut, Qt::LeftButton);
    // ASSERT, because the rows are used by number below and would mean other records if the list
    // differed.
    ASSERT_EQ(ListedLines(*window->list),
              (std::vector<std::string>{"Family data    / Lis Lund (4)", "Family data   Bent Lund (2) / Anna Lund (1)",
                                        "Name   Anna Lund (1)", "Name   Bent Lund (2)", "Name   Lis Lund (4)"}));

    const auto show = [&](int row) {
        window->list->setCurrentRow(row);
        QTest::mouseClick(window->showbut, Qt::LeftButton);
    };
    show(0);  // Lis's family has no husband: its wife
    show(1);  // the family of Bent and Anna: its husband
    show(3);  // Bent
    // The rectangle is in the coordinates of the viewport, which is also where a list receives its
    // mouse events.
    const QRect annaRow = window->list->visualItemRect(window->list->item(2));
    QTest::mouseClick(window->list->viewport(), Qt::LeftButton, {}, annaRow.center());
    QTest::mouseDClick(window->list->viewport(), Qt::LeftButton, {}, annaRow.center());
    // Four openings for two button presses on families, one on a person and a double click: the
    // single click on Anna's row only selected it. Families open with argument 0 and persons with
    // 1, and the current person tells them apart.
    EXPECT_EQ(opened, (std::vector<Opened>{{"Tfamilyedit", 0, 4}, {"Tfamilyedit", 0, 2}, {"Tpersonedit", 1, 2},
                                           {"Tpersonedit", 1, 1}}));
}

TEST_F(SearchWindowTest, AHitDeletedMeanwhileOpensNothing) {
    RecordEditors();
    auto window = Open();
    Choose(*window, "karl", "", {1});
    window->topbut->setChecked(true);
    QTest::mouseClick(window->searchbut, Qt::LeftButton);
    // Puts an empty record in Karl's place, number 3, while the list still shows his hit. Opening
    // must look at the record as it is at the time of the click.
    DB().Persons.Put(3, std::make_unique<tperson>());
    window->list->setCurrentRow(0);
    QTest::mouseClick(window->showbut, Qt::LeftButton);
    EXPECT_TRUE(opened.empty());
}

TEST_F(SearchWindowTest, PrintingHandsTheHitsAndTheCaptionToTheReport) {
    auto window = Open();
    Choose(*window, "lund", "", {1});
    window->topbut->setChecked(true);
    QTest::mouseClick(window->searchbut, Qt::LeftButton);
    std::vector<std::string> printed;
    int printedKind = 0;
    RegisterWindow(QStringLiteral("Tlistwind5_f"), [&](QWidget* owner, int kind) {
        printedKind = kind;
        // The report gets its hits from the window that owns it. If the owner were another window,
        // printed would stay empty and differ from the list.
        if (auto* search = dynamic_cast<Tdata_find*>(owner))
            for (const auto& hit : search->Hits()) printed.push_back(hit->Text());
    });
    QTest::mouseClick(window->printbut, Qt::LeftButton);
    EXPECT_EQ(printedKind, Tdata_find::kHitListReport);
    EXPECT_EQ(printed, ListedLines(*window->list));
    EXPECT_EQ(Job().Caption(), "Search: lund");
    EXPECT_TRUE(Job().HeaderTitle && Job().HeaderPageNumber && Job().HeaderDate);
    EXPECT_EQ(Job().Scope, 0);
}

TEST_F(SearchWindowTest, ClosingKeepsTheChoices) {
    auto window = Open();
    // Nothing is searched here, so the texts and the mode can reach the profile only through
    // closing. Boxes 2 and 9 are the dates and the yellow notes compared below.
    Choose(*window, "Anna", "Lund", {2, 9});
    window->andbut->setChecked(true);
    QTest::mouseClick(window->slutbut, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    const SearchSettings stored = LoadSearchSettings(Profile());
    EXPECT_EQ(stored.Mode, kBothTexts);
    EXPECT_EQ(stored.First, "Anna");
    EXPECT_EQ(stored.Second, "Lund");
    SearchKinds expected{};
    expected[kSearchDates] = expected[kSearchYellowNotes] = true;
    EXPECT_EQ(stored.Kinds, expected);
}

TEST_F(SearchWindowTest, HitsAreDrawnAsLabelAndNameColumns) {
    auto window = Open();
    Choose(*window, "lund", "", {1});
    window->topbut->setChecked(true);
    QTest::mouseClick(window->searchbut, Qt::LeftButton);
    // Selecting the first row leaves the second, whose pixels are examined, without the highlight,
    // which could pass for ink.
    window->list->setCurrentRow(0);
    // Painting runs the hits' own drawing; the image shows ink in the label and the name columns.
    const QImage image = window->list->viewport()->grab().toImage();
    const QRect row = window->list->visualItemRect(window->list->item(1));
    // Looks for a dark pixel over the full height of the row, from the first column up to but not
    // including the last.
    const auto inkBetween = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = row.top(); y <= row.bottom(); ++y)
                if (qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    int widest = 0;
    // The name column is placed by the widest of the possible labels, not of those listed, so it
    // does not depend on the hits: 5 pixels before the label, its width and 5 after it.
    for (int label : HitLabels()) widest = std::max(widest, window->list->fontMetrics().horizontalAdvance(LangQ(label)));
    const int nameColumn = 5 + widest + 5;
    EXPECT_TRUE(inkBetween(0, nameColumn));
    EXPECT_TRUE(inkBetween(nameColumn + 2, row.right()));
    EXPECT_FALSE(inkBetween(0, 4)) << "the label starts 5 pixels in";
}

// The main window's search command opens this window.
class SearchCommandTest : public MainWindowTest {
protected:
    void SetUp() override { RegisterSearchWindow(); }
    // Takes the opener away again, so that other tests in the process do not open the real window.
    void TearDown() override { RegisterWindow(QStringLiteral("Tdata_find"), {}); }
};

TEST_F(SearchCommandTest, TheSearchButtonOpensTheSearch) {
    auto window = Start();
    bool searchOpened = false;
    // Set before the click, which returns only when the modal window has closed. The handler
    // closes whatever opened, also when it is not the search, so the case ends with a failed check
    // and does not hang.
    WhenModalOpens([&](QWidget* modal) {
        searchOpened = dynamic_cast<Tdata_find*>(modal) != nullptr;
        modal->close();
    });
    QTest::mouseClick(window->ToolbarButton(470), Qt::LeftButton);
    EXPECT_TRUE(searchOpened);
}

}  // namespace
}  // namespace kinreed::test
