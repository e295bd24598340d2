/*
 * Drives the person grid with simulated keys and mouse clicks and compares the outcome with what
 * the records and the index say. A test usually calls ShowGrid for a grid on the fixture's
 * database, acts on it and reads back the current row or person. The order of db.Index is shared
 * state: a header click sorts it, so persons are picked by index position only after the click.
 * db.CurrentGridRow is shared too and remembers the row across grids. Popup handlers must be set
 * up before the right click that opens the popup.
 */
#include "entry/persgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <string>

#include "app/binaryio.h"
#include "app/langtext.h"
#include "app/textutil.h"
#include "entry/gridcolumns.h"
#include "entry/gridfilter.h"
#include "entry/gridpopup.h"
#include "grid_fixture.h"
#include "main_window.h"
#include "../core/test_database.h"

namespace kinreed::test {
namespace {

using PersGridTest = GridFixture;
using test::NewPerson;

// Hands the grid popup to `use` as soon as it is open; `use` must close it.
void WhenPopupOpens(std::function<void(Tgridpopup*)> use) {
    // Made on the heap because this function returns before the popup exists. The timer also fires
    // inside the event loop of an open popup, which is how the handler gets its turn while the
    // right click is still being handled.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, use = std::move(use)] {
        auto* popup = dynamic_cast<Tgridpopup*>(QApplication::activePopupWidget());
        if (!popup || !popup->isVisible()) return;
        // Stopped before `use` runs, since `use` sends keys and a further tick could hand over the
        // same popup twice. Deletion is deferred because the running lambda, and `use` with it,
        // belongs to the timer's connection.
        poll->stop();
        poll->deleteLater();
        use(popup);
    });
    poll->start();
}

void Choose(Tgridpopup* popup, QAction* item) {
    // Return triggers the highlighted item and closes the menu, which meets the rule that the
    // handler must close the popup.
    popup->setActiveAction(item);
    QTest::keyClick(popup, Qt::Key_Return);
}

void ClickHeader(tpersgrid& grid, int section) {
    // The point lies 10 pixels inside the section, away from the border, where a press would start
    // resizing instead of sorting.
    QTest::mouseClick(grid.header->viewport(), Qt::LeftButton, {},
                      QPoint(grid.header->sectionViewportPosition(section) + 10, 10));
}

// Ignores case, so "HAN" is a prefix of "Hans". An empty prefix matches every text.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// The first index position from `from` on whose person has a text in the column.
int32_t PersonWithCell(const Database& db, int32_t from, int column) {
    // Walks index positions, not record numbers, so the result depends on the current sort order.
    // A cell with "-" counts as having no text, and 0 means that nobody was found.
    for (int32_t i = from; i < db.Index.Count(); ++i) {
        const tperson& p = *db.Person(db.Index.PersonAtIndex(i));
        if (GridCellText(p, column) != "-" && !GridCellText(p, column).empty()) return p.ID();
    }
    return 0;
}

// `typed` derives the search text from a target person, and `matches` states independently which
// persons that text may find.
struct SearchCase {
    const char* what;
    int column;
    int headerSection;  // clicked first to choose the sort order
    std::function<std::string(const tperson&)> typed;
    std::function<bool(const tperson&, const std::string&)> matches;
};

TEST_F(PersGridTest, TypingInASearchColumnShowsTheFirstRowThatMatches) {
    auto cell = [](int column) { return [column](const tperson& p, const std::string& typed) {
        return StartsWith(GridCellText(p, column), typed); }; };
    // A record number has to match whole, while the other columns match by their beginning. The
    // typed texts vary the case, and the last name is cut to three letters, to show that neither
    // matters.
    const SearchCase cases[] = {
        {"record number", 0, 4, [](const tperson& p) { return IntText(p.ID()); },
         [](const tperson& p, const std::string& typed) { return IntText(p.ID()) == typed; }},
        {"birth year", 1, 4, [](const tperson& p) { return GridCellText(p, 1); }, cell(1)},
        {"death year", 2, 4, [](const tperson& p) { return GridCellText(p, 2); }, cell(2)},
        {"reference, other case", 3, 4, [](const tperson& p) { return "r" + GridCellText(p, 3).substr(1); }, cell(3)},
        {"first name, other case", 4, 4, [](const tperson& p) { return UpperCase1252(GridCellText(p, 4)); }, cell(4)},
        {"last name, sorted by it", 5, 5, [](const tperson& p) { return GridCellText(p, 5).substr(0, 3); }, cell(5)},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new grid for each case starts with empty search cells, so the text of the case before
        // cannot narrow the search.
        auto grid = ShowGrid();
        ClickHeader(*grid, c.headerSection);
        // Chosen after the header click, which reorders the index. Starting at position 600 puts
        // the target far below the rows first in view.
        const tperson& target = *db.Person(PersonWithCell(db, 600, c.column));
        const std::string typed = c.typed(target);
        QTest::keyClicks(grid->searchcells[c.column], ToQ(typed));
        const int row = grid->CurrentRow();
        ASSERT_GE(row, 0);
        EXPECT_TRUE(c.matches(*db.Person(grid->CurrentPerson()), typed)) << typed;
        // The row found need not be the target's, since several persons may share a birth year or
        // a name. What counts is that it matches and that no earlier row does.
        for (int earlier = 0; earlier < row; ++earlier)
            ASSERT_FALSE(c.matches(*db.Person(Rows(*grid).PersonAtRow(earlier)), typed)) << "row " << earlier;
        EXPECT_EQ(db.CurrentGridRow, row);
    }
}

TEST_F(PersGridTest, BothNameColumnsNarrowTheSearch) {
    auto grid = ShowGrid();
    ClickHeader(*grid, 5);
    // The names are taken from an index position, so the sort by last name must be in force before
    // one is picked.
    ASSERT_EQ(db.Index.Kind(), 98);
    const tperson& target = *db.Person(db.Index.PersonAtIndex(700));
    const std::string last(target.LastName()), first(target.FirstName());
    // The last name stays in its cell while the first name is typed, so the second search has to
    // respect both. The found first name may be longer than the typed one.
    QTest::keyClicks(grid->searchcells[5], ToQ(last));
    QTest::keyClicks(grid->searchcells[4], ToQ(first));
    const tperson& found = *db.Person(grid->CurrentPerson());
    EXPECT_EQ(std::string(found.LastName()), last);
    EXPECT_TRUE(StartsWith(std::string(found.FirstName()), first));
}

TEST_F(PersGridTest, UnderAFilterTheSearchShowsTheNextListedPerson) {
    auto grid = ShowGrid();
    grid->SetFilter(kGridMen);
    // A woman followed in the index by at least one man.
    int32_t position = 0;
    // Stops at a woman directly followed by a man. The men's list leaves her out, so a search for
    // her number has to move on to the man at the next position.
    while (db.Person(db.Index.PersonAtIndex(position))->IsMale() ||
           !db.Person(db.Index.PersonAtIndex(position + 1))->IsMale())
        ++position;
    QTest::keyClicks(grid->searchcells[0], ToQ(IntText(db.Index.PersonAtIndex(position))));
    EXPECT_EQ(grid->CurrentPerson(), db.Index.PersonAtIndex(position + 1));
}

TEST_F(PersGridTest, SearchWithoutAMatchLeavesTheRow) {
    struct Typed {
        int column;
        const char* text;
    };
    // No record has number 0, "x" is no number, and no reference or last name here begins with
    // "#".
    for (const Typed t : {Typed{0, "0"}, Typed{0, "x"}, Typed{3, "#"}, Typed{5, "#"}}) {
        auto grid = ShowGrid();
        // Row 40 is neither the first nor the last row, so a failed search that jumped to either
        // end would be noticed.
        grid->PositionOnRow(40);
        QTest::keyClicks(grid->searchcells[t.column], QString::fromLatin1(t.text));
        EXPECT_EQ(grid->CurrentRow(), 40) << t.column << " " << t.text;
    }
}

TEST_F(PersGridTest, SearchRowKeysMoveThroughTheRowsAndEnterActsAsDoubleClick) {
    auto grid = ShowGrid();
    QSignalSpy doubleClicks(grid.get(), &tpersgrid::rowDoubleClicked);
    grid->PositionOnRow(100);
    struct KeyCase {
        Qt::Key key;
        int row;
    };
    const int last = grid->RowCount() - 1;
    // The keys build on each other: 100 goes to 101, back to 100, a page down and up again, then
    // to the last row, where Down stays put, and to row 0, where Up stays put. Reordering them
    // changes the expected rows.
    const KeyCase keys[] = {{Qt::Key_Down, 101}, {Qt::Key_Up, 100},   {Qt::Key_PageDown, 100 + kVisibleRows},
                            {Qt::Key_PageUp, 100}, {Qt::Key_End, last}, {Qt::Key_Down, last},
                            {Qt::Key_Home, 0},    {Qt::Key_Up, 0}};
    for (const KeyCase& k : keys) {
        // The keys are sent to a search cell and not to the table, because typing and moving
        // through the rows share the same focus.
        QTest::keyClick(grid->searchcells[4], k.key);
        EXPECT_EQ(grid->CurrentRow(), k.row) << k.key;
    }
    EXPECT_EQ(db.CurrentGridRow, 0);
    // Moving must not count as choosing: only Return, pressed next in another search cell, gives
    // the double-click signal.
    EXPECT_EQ(doubleClicks.count(), 0);
    QTest::keyClick(grid->searchcells[2], Qt::Key_Return);
    EXPECT_EQ(doubleClicks.count(), 1);
}

struct FilterCase {
    int filter;
    std::function<bool(const tperson&)> listed;
};

TEST_F(PersGridTest, EachFilterListsExactlyItsPersons) {
    // The profile's person filter: condition 1 only, "the person is female" (field 61).
    PutInt32(Profile().FilterRecord(1), 61);
    PutInt32(Profile().FilterRecord(1) + 12, 2);
    // Two persons without any family.
    NewPerson(db, "Ida", "Alone", false);
    NewPerson(db, "Jon", "Alone", true);
    // The grid takes its rows from the index, so the two new persons have to be indexed before it
    // is shown.
    db.Index.RebuildIndex(db, 1);
    const FilterCase cases[] = {
        {kGridAllPersons, [](const tperson&) { return true; }},
        {kGridMen, [](const tperson& p) { return p.IsMale(); }},
        {kGridWomen, [](const tperson& p) { return !p.IsMale(); }},
        {kGridWithoutFamily, [](const tperson& p) { return p.FamilyCount() == 0 && p.ParentFamily() == 0; }},
        {kGridFiltered, [](const tperson& p) { return !p.IsMale(); }},
        {kGridYellowNotes, [](const tperson& p) { return !p.Texts[kYellowNote].IsEmpty(); }},
    };
    // One grid goes through all the filters, so each list is also built on top of a different one
    // before it.
    auto grid = ShowGrid();
    for (const FilterCase& c : cases) {
        grid->SetFilter(c.filter);
        EXPECT_EQ(grid->Filter(), c.filter);
        int expected = 0;
        // Emptied records stay in db.Persons and are skipped through InUse. An equal count
        // together with the check of each listed person shows that nobody is missing or wrongly
        // listed.
        for (const auto& p : db.Persons) expected += p->InUse() && c.listed(*p);
        // A filter that lists nobody would pass the other checks without proving anything.
        ASSERT_GT(expected, 0) << "filter " << c.filter;
        EXPECT_EQ(grid->RowCount(), expected) << "filter " << c.filter;
        for (int32_t person : ListedPersons(*grid)) ASSERT_TRUE(c.listed(*db.Person(person))) << "filter " << c.filter;
    }
}

TEST_F(PersGridTest, ChangingTheFilterKeepsTheSelectedPersonWhenListed) {
    auto grid = ShowGrid();
    // Starts at row 200 so that the man is not on the first row, which is where the grid goes when
    // it loses its person.
    int row = 200;
    while (!db.Person(Rows(*grid).PersonAtRow(row))->IsMale()) ++row;
    grid->PositionOnRow(row);
    const int32_t man = grid->CurrentPerson();
    // His row number may change as the women drop out, so the person is compared and not the row.
    grid->SetFilter(kGridMen);
    EXPECT_EQ(grid->CurrentPerson(), man);
    grid->SetFilter(kGridWomen);
    // The women's list does not contain him, so the selection falls back to the first row.
    EXPECT_EQ(grid->CurrentRow(), 0);
}

struct PositionCase {
    int row;
    int top;
};

TEST_F(PersGridTest, PositionOnRowSelectsRemembersAndCentresTheRow) {
    auto grid = ShowGrid();
    ASSERT_EQ(grid->VisibleRows(), kVisibleRows);
    const int count = grid->RowCount();
    // The row is placed ten below the top, so 500 gives 490 and 11 gives 1. Row 5 would give -5
    // and is held at 0, and a row near the end is held at the last full page, count -
    // kVisibleRows.
    const PositionCase cases[] = {{500, 490}, {5, 0}, {10, 0}, {11, 1}, {count - 3, count - kVisibleRows}, {0, 0}};
    for (const PositionCase& c : cases) {
        // A value no row can have, so the check below proves that PositionOnRow wrote the row,
        // even when it is 0.
        db.CurrentGridRow = -7;
        grid->PositionOnRow(c.row);
        EXPECT_EQ(grid->CurrentRow(), c.row);
        EXPECT_EQ(db.CurrentGridRow, c.row);
        EXPECT_EQ(grid->TopRow(), c.top) << "row " << c.row;
    }
}

TEST_F(PersGridTest, AGridPositionedBeforeItIsShownCentresTheRowWhenShown) {
    // Built by hand because the row must be set while the owner is still hidden. The centring has
    // to take effect on showing, again ten rows above: 600 gives 590.
    auto grid = std::make_unique<tpersgrid>(&owner, db, db.Index, &owner);
    grid->setGeometry(0, 0, 400, kGridHeight);
    grid->PositionOnRow(600);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    EXPECT_EQ(grid->CurrentRow(), 600);
    EXPECT_EQ(grid->TopRow(), 590);
}

TEST_F(PersGridTest, PositionOutsideTheRowsIsIgnored) {
    auto grid = ShowGrid();
    grid->PositionOnRow(300);
    // RowCount() is the first invalid row, as rows count from 0. Such a call changes neither the
    // selection nor the remembered row.
    for (int row : {-1, grid->RowCount(), grid->RowCount() + 5}) {
        grid->PositionOnRow(row);
        EXPECT_EQ(grid->CurrentRow(), 300);
        EXPECT_EQ(db.CurrentGridRow, 300);
    }
}

TEST_F(PersGridTest, ANewGridStartsOnItsFirstRowAndLeavesTheRememberedRow) {
    // ShowGrid must leave this value alone; if the start on row 0 were remembered, a window could
    // no longer return to the last used row.
    db.CurrentGridRow = 55;
    auto grid = ShowGrid();
    EXPECT_EQ(grid->CurrentRow(), 0);
    EXPECT_EQ(grid->CurrentPerson(), db.Index.PersonAtIndex(0));
    EXPECT_EQ(db.CurrentGridRow, 55);
    grid->PositionOnRow(db.CurrentGridRow);  // what a window opening on the remembered row does
    EXPECT_EQ(grid->CurrentPerson(), db.Index.PersonAtIndex(55));
}

TEST_F(PersGridTest, DeleteThroughThePopupAsksRemovesTheRowAndTellsTheOwner) {
    SetLanguageTexts({{94, "Delete %s?"}, {129, "Confirm"}});
    auto grid = ShowGrid();
    const int32_t victim = Rows(*grid).PersonAtRow(3);
    // Read before the deletion, because afterwards the rows move up and this person stands in row
    // 3, where the selection is expected to stay.
    const int32_t next = Rows(*grid).PersonAtRow(4);
    QSignalSpy deleted(grid.get(), &tpersgrid::onpdelete);
    bool allPersonsChecked = false;
    WhenPopupOpens([&](Tgridpopup* popup) {
        allPersonsChecked = popup->filteritems[0]->isChecked();
        Choose(popup, popup->item11);
    });
    // The popup is opened, used and closed within this click, so the results can be checked
    // directly after it.
    QTest::mouseClick(grid->grid->viewport(), Qt::RightButton, {}, RowPoint(*grid, 3));

    EXPECT_TRUE(allPersonsChecked);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_NE(ui.questions[0].find("(" + IntText(victim) + ")"), std::string::npos);
    EXPECT_FALSE(db.Person(victim)->InUse());
    // The deleted person must leave the index as well as the record, since the grid lists what the
    // index holds.
    EXPECT_EQ(db.Index.IndexOf(victim), -1);
    EXPECT_EQ(grid->RowCount(), kPersons - 1);
    EXPECT_EQ(grid->CurrentPerson(), next);
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_TRUE(db.Modified);
}

TEST_F(PersGridTest, DeleteAnsweredNoChangesNothing) {
    ui.answer = Answer::No;
    auto grid = ShowGrid();
    const int32_t person = Rows(*grid).PersonAtRow(8);
    QSignalSpy deleted(grid.get(), &tpersgrid::onpdelete);
    WhenPopupOpens([](Tgridpopup* popup) { Choose(popup, popup->item11); });
    QTest::mouseClick(grid->grid->viewport(), Qt::RightButton, {}, RowPoint(*grid, 8));
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(db.Person(person)->InUse());
    EXPECT_EQ(grid->RowCount(), kPersons);
    // The right click selected row 8 before the popup opened, and answering no leaves that
    // selection in place.
    EXPECT_EQ(grid->CurrentPerson(), person);
    EXPECT_EQ(deleted.count(), 0);
}

TEST_F(PersGridTest, TheYellowNoteListHasNoPopup) {
    auto grid = ShowGrid();
    grid->SetFilter(kGridYellowNotes);
    ASSERT_GE(grid->RowCount(), 2);
    bool popupSeen = false;
    // WhenPopupOpens would not do here, as its timer goes on until a popup appears. This one ends
    // with the test, and closes an unexpected popup so that the click can return.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popupSeen = true;
            popup->close();
        }
    });
    closer.start(5);
    QTest::mouseClick(grid->grid->viewport(), Qt::RightButton, {}, RowPoint(*grid, 1));
    // Leaves the 5 ms timer several ticks to notice a popup that opens late.
    QTest::qWait(30);
    EXPECT_FALSE(popupSeen);
    EXPECT_EQ(grid->CurrentRow(), 1);  // the press still selects the row
}

TEST_F(PersGridTest, PopupOpensTheWindowsOnTheSelectedPersonAndSetsFilters) {
    SetLanguageTexts({{257, "&Delete"}, {916, "&Edit"}, {130, "Family &navigator"}, {136, "&Print"},
                      {1000, "All persons"}, {1001, "Men"}, {1002, "Women"}, {1003, "Without family"},
                      {1004, "Filtered"}});
    QStringList opened;
    FakeWindow editor(QStringLiteral("Tpersonedit"), opened);
    FakeWindow report(QStringLiteral("Tlistwind5_f"), opened);
    const int32_t leftOn = db.Index.PersonAtIndex(640);
    QWidget* navigatorOwner = nullptr;
    // The registered function refers to local variables, so it is removed on leaving the test,
    // even by a failed ASSERT. Being declared after them, this object is destroyed before them.
    struct Unregister {
        ~Unregister() { RegisterWindow(QStringLiteral("Tnavigate_f"), {}); }
    } unregister;
    RegisterWindow(QStringLiteral("Tnavigate_f"), [&](QWidget* owner, int) {
        navigatorOwner = owner;
        // Notes the current person before changing it, which shows that the popup passes on the
        // grid's person before the navigator opens.
        opened << QStringLiteral("navigator from %1").arg(db.CurrentPerson);
        db.CurrentPerson = leftOn;
    });
    auto grid = ShowGrid();
    grid->PositionOnRow(10);
    const int32_t person = grid->CurrentPerson();
    // The popup is created but not opened, so the items can be triggered one after another without
    // an event loop of its own.
    Tgridpopup popup(grid.get());
    EXPECT_EQ(popup.item11->text(), QStringLiteral("&Delete"));
    EXPECT_EQ(popup.filteritems[4]->text(), QStringLiteral("Filtered"));

    popup.item21->trigger();
    popup.item51->trigger();
    popup.item41->trigger();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("Tpersonedit 1"), QStringLiteral("Tlistwind5_f 1"),
                                   QStringLiteral("navigator from %1").arg(person)}));
    // The navigator belongs to the window around the grid, not to the grid or its popup.
    EXPECT_EQ(navigatorOwner, &owner);
    EXPECT_EQ(grid->CurrentPerson(), leftOn);  // the grid follows the navigator

    popup.filteritems[2]->trigger();
    EXPECT_EQ(grid->Filter(), kGridWomen);
    // Choosing a filter moves the check mark, so only one of the two compared items is checked.
    EXPECT_TRUE(popup.filteritems[2]->isChecked());
    EXPECT_FALSE(popup.filteritems[0]->isChecked());
}

TEST_F(PersGridTest, HeaderWidthsAreKeptPerOwnerWindow) {
    // The name is made from the owner's object name and a fixed ending, which is why renaming the
    // owner further down leads to other widths.
    const QString value = QStringLiteral("familyedit_headsecs");
    {
        auto grid = ShowGrid();
        EXPECT_FALSE(QSettings(QStringLiteral("Kinreed"), QStringLiteral("Kinreed")).contains(value));
        grid->header->resizeSection(1, 55);
        EXPECT_EQ(grid->grid->columnWidth(1), 55);
    }
    // Read after the block has destroyed the grid, so the widths have been stored by then.
    const QByteArray stored = QSettings(QStringLiteral("Kinreed"), QStringLiteral("Kinreed")).value(value).toByteArray();
    // Six widths of four bytes each make 24, so section 1 starts at byte 4 and section 4 at byte
    // 16.
    ASSERT_EQ(stored.size(), 24);
    const auto* bytes = reinterpret_cast<const uint8_t*>(stored.constData());
    EXPECT_EQ(GetInt32(bytes), 38);
    EXPECT_EQ(GetInt32(bytes + 4), 55);
    EXPECT_EQ(GetInt32(bytes + 16), 80);
    {
        auto grid = ShowGrid();
        EXPECT_EQ(grid->header->sectionSize(1), 55);
        EXPECT_EQ(grid->grid->columnWidth(1), 55);
        // A search cell is one pixel narrower than its section, 54 for 55, but starts at the same
        // x, so the cells stay below their columns after a resize.
        EXPECT_EQ(grid->searchcells[1]->width(), 54);
        EXPECT_EQ(grid->searchcells[2]->x(), grid->header->sectionViewportPosition(2));
    }
    owner.setObjectName(QStringLiteral("personedit"));
    // Nothing is stored under the new owner name, so the defaults apply and the 55 of the other
    // window must not show up.
    auto other = ShowGrid();
    const int defaults[] = {38, 30, 30, 30, 80};
    for (int section = 0; section < 5; ++section) EXPECT_EQ(other->header->sectionSize(section), defaults[section]);
}

TEST_F(PersGridTest, HeaderClickSortsTheIndexKeepsThePersonAndMarksTheSection) {
    auto grid = ShowGrid();
    grid->PositionOnRow(300);
    const int32_t person = grid->CurrentPerson();
    struct SortCase {
        int section, kind;
    };
    // Each click picks a different section than the one before, so every step really sorts again.
    for (const SortCase c : {SortCase{5, 98}, SortCase{0, 5}, SortCase{1, 9}, SortCase{4, 1}}) {
        ClickHeader(*grid, c.section);
        EXPECT_EQ(db.Index.Kind(), c.kind);
        EXPECT_EQ(Profile().SortMode(), c.kind);
        // Sorting moves the person to another row; the selection follows the person and not the
        // row number.
        EXPECT_EQ(grid->CurrentPerson(), person);
        for (int section = 0; section < kGridColumns; ++section)
            EXPECT_EQ(Rows(*grid).headerData(section, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(),
                      section == c.section);
    }
    // The loop ended on the sort by first name, so the number column is clicked once more before
    // the order is checked.
    ClickHeader(*grid, 0);
    const std::vector<int32_t> listed = ListedPersons(*grid);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));  // by record number
}

TEST_F(PersGridTest, ClickingARowRemembersItAndMovesTheFocusToTheSearchRow) {
    auto grid = ShowGrid();
    owner.activateWindow();
    // Qt reports a focus widget only for the active window, so the focus check needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    QSignalSpy clicks(grid.get(), &tpersgrid::rowClicked);
    QSignalSpy doubleClicks(grid.get(), &tpersgrid::rowDoubleClicked);
    // The click lands in column 5, and the focus is expected in the search cell of that same
    // column.
    QTest::mouseClick(grid->grid->viewport(), Qt::LeftButton, {}, RowPoint(*grid, 7, 5));
    EXPECT_EQ(grid->CurrentRow(), 7);
    EXPECT_EQ(db.CurrentGridRow, 7);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grid->searchcells[5]);
    // A double-click is a click followed by the double-click event.
    QTest::mouseClick(grid->grid->viewport(), Qt::LeftButton, {}, RowPoint(*grid, 9));
    QTest::mouseDClick(grid->grid->viewport(), Qt::LeftButton, {}, RowPoint(*grid, 9));
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(grid->CurrentRow(), 9);
}

TEST_F(PersGridTest, PersonAtAPositionAndHeight) {
    auto grid = ShowGrid();
    // RowPoint is relative to the table's viewport while PersonAt expects a point in the whole
    // grid, so it is converted first.
    const QPoint inRows = grid->grid->viewport()->mapTo(grid.get(), RowPoint(*grid, 2));
    EXPECT_EQ(grid->PersonAt(inRows), Rows(*grid).PersonAtRow(2));
    EXPECT_EQ(grid->PersonAt(QPoint(5, 5)), 0);  // on the header
    grid->SetHeight(200);
    // The header and the search row take 40 pixels, so 200 leaves 160 for the table. With rows of
    // 14 that makes 11, a partly visible row not counted.
    EXPECT_EQ(grid->grid->height(), 160);
    EXPECT_EQ(grid->VisibleRows(), 160 / 14);
}

TEST_F(PersGridTest, RowsShowTheCellsInTheSexColoursAndSkipEmptiedSlots) {
    auto grid = ShowGrid();
    const TPersGridModel& rows = Rows(*grid);
    int man = 0, woman = 0;
    while (!db.Person(rows.PersonAtRow(man))->IsMale()) ++man;
    while (db.Person(rows.PersonAtRow(woman))->IsMale()) ++woman;
    const tperson& him = *db.Person(rows.PersonAtRow(man));
    for (int column = 0; column < kGridColumns; ++column)
        EXPECT_EQ(rows.data(rows.index(man, column), Qt::DisplayRole).toString(), ToQ(GridCellText(him, column)));
    // Only the name columns carry the colour of the sex, dark blue for men and dark red for women;
    // the number stays black.
    EXPECT_EQ(rows.data(rows.index(man, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(rows.data(rows.index(man, 4), Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 128));
    EXPECT_EQ(rows.data(rows.index(woman, 5), Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
    EXPECT_EQ(rows.data(rows.index(man, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // Put replaces the record `him` refers to, so only the row number `man` may be used
    // afterwards. The row itself stays in the model and must give no text instead of failing.
    db.Persons.Put(him.ID(), std::make_unique<tperson>());  // emptied behind the grid's back
    EXPECT_FALSE(rows.data(rows.index(man, 4), Qt::DisplayRole).isValid());
}

}  // namespace
}  // namespace kinreed::test
