/*
 * Runs the person picker against a small database of two marriages and a single person, and checks
 * the dialog's verdict together with the person number it hands back. With no candidate or just
 * one the picker settles the matter without appearing; otherwise it shows a grid and waits for a
 * choice. A test therefore arranges its clicks with WhenModalOpens before calling exec, because
 * exec returns only when the dialog is finished. Accepted comes with a person's number and
 * Rejected with 0.
 */
#include "entry/persslctall.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "../core/test_database.h"
#include "answering_ui.h"
#include "app/profile.h"
#include "data/database.h"
#include "entry/persgrid.h"
#include "entry/pickerlist.h"
#include "modal.h"
#include "settings_folder.h"

namespace kinreed::test {
namespace {

// Carl (1) married Anna (2) with children Ole (3) and Bo (4); Eva (5) married Ib (6) without
// children; Gro (7) stands alone. The name index is sorted by full name.
class PersslctallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sort mode lives in the profile, outside this fixture, and the tests click grid
        // headers; TearDown puts the old value back so that later tests find it unchanged.
        savedSortMode_ = Profile().SortMode();
        tperson& carl = NewPerson(db, "Carl", "Berg", true);
        tperson& anna = NewPerson(db, "Anna", "Lund", false);
        tperson& ole = NewPerson(db, "Ole", "Berg", true);
        tperson& bo = NewPerson(db, "Bo", "Berg", true);
        tperson& eva = NewPerson(db, "Eva", "Moe", false);
        tperson& ib = NewPerson(db, "Ib", "Dahl", true);
        NewPerson(db, "Gro", "Dahl", false);
        NewFamily(db, &carl, &anna, {&ole, &bo});
        NewFamily(db, &ib, &eva);
        db.Index.RebuildIndex(db, 1);
    }
    void TearDown() override { Profile().SetSettingWord(1, static_cast<int16_t>(savedSortMode_)); }

    AnsweringUserInterface ui;
    SettingsFolder settings;
    Database db;
    QWidget owner;

private:
    int savedSortMode_ = 0;
};

// Notes whether a dialog was shown, and cancels it then so that the test goes on.
class ShowWatcher : public QObject {
public:
    // Listens to the dialog's events from outside, so it must be created before exec and live
    // until exec has returned.
    explicit ShowWatcher(QDialog* dialog) : dialog_(dialog) { dialog->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shown = true;
            // The show event comes while the dialog is still being opened. The zero timer puts the
            // cancelling off until the event loop runs.
            QTimer::singleShot(0, dialog_, &QDialog::reject);
        }
        // False passes the event on, so the dialog behaves as if nobody were watching.
        return false;
    }
    bool shown = false;

private:
    QDialog* dialog_;
};

struct ClosingCase {
    const char* what;
    int kind;
    int32_t person;
    int verdict;
    int32_t result;
};

TEST_F(PersslctallTest, ClosesByItselfWithNoneOrOneToChooseFrom) {
    // One visited person serves two cases: Bo is the only visited child of Carl, whose other child
    // is Ole, and the only visited person in the whole database.
    db.Person(4)->Visited = true;  // Bo
    const ClosingCase cases[] = {
        {"the partner of a single marriage", kPickPartners, 5, QDialog::Accepted, 6},
        {"the one visited child", kPickVisitedChildren, 1, QDialog::Accepted, 4},
        {"no children", kPickChildren, 5, QDialog::Rejected, 0},
        {"no visited person but Bo", kPickVisited, 0, QDialog::Accepted, 4},
        {"no family at all", kPickPartners, 7, QDialog::Rejected, 0},
    };
    for (const ClosingCase& c : cases) {
        Tpersslctall picker(&owner, db, c.kind, c.person);
        ShowWatcher watcher(&picker);
        EXPECT_EQ(picker.exec(), c.verdict) << c.what;
        EXPECT_EQ(picker.Result(), c.result) << c.what;
        EXPECT_FALSE(watcher.shown) << c.what;
    }
}

TEST_F(PersslctallTest, OkGivesThePersonOfTheSelectedRow) {
    Tpersslctall picker(&owner, db, kPickChildren, 1);
    int rows = 0;
    WhenModalOpens([&](QWidget*) {
        rows = picker.grid->RowCount();
        EXPECT_EQ(picker.grid->CurrentRow(), 0);  // the picker starts on its first row
        // The children are listed by name, Bo before Ole, although Ole was created first; row 1 is
        // therefore person 3.
        picker.grid->PositionOnRow(1);
        picker.okbut->click();
    });
    EXPECT_EQ(picker.exec(), QDialog::Accepted);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(picker.Result(), 3);  // Bo, Ole: the second row is Ole
}

TEST_F(PersslctallTest, CancelGivesNoPerson) {
    Tpersslctall picker(&owner, db, kPickAll, 0);
    WhenModalOpens([&](QWidget*) {
        // A row other than the first is selected before cancelling, to show that the selection
        // does not leak into the result.
        picker.grid->PositionOnRow(3);
        picker.cancelbut->click();
    });
    EXPECT_EQ(picker.exec(), QDialog::Rejected);
    EXPECT_EQ(picker.Result(), 0);
}

TEST_F(PersslctallTest, DoubleClickOnARowOrEnterInTheSearchRowCountsAsOk) {
    {
        Tpersslctall picker(&owner, db, kPickAll, 0);
        WhenModalOpens([&](QWidget*) {
            QTableView* rows = picker.grid->grid;
            // The rectangle is in the viewport's coordinates, so the clicks are sent to the
            // viewport and not to the table.
            const QPoint row2 = rows->visualRect(rows->model()->index(2, 4)).center();
            // A real double click starts with a single one, which selects the row.
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, row2);
            QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, row2);
        });
        EXPECT_EQ(picker.exec(), QDialog::Accepted);
        EXPECT_EQ(picker.Result(), db.Index.PersonAtIndex(2));
    }
    Tpersslctall picker(&owner, db, kPickAll, 0);
    WhenModalOpens([&](QWidget*) {
        // Gro is the one name beginning with "Gr". The search must move the selection to her row
        // before Enter accepts it.
        QTest::keyClicks(picker.grid->searchcells[4], QStringLiteral("Gr"));
        QTest::keyClick(picker.grid->searchcells[4], Qt::Key_Return);
    });
    EXPECT_EQ(picker.exec(), QDialog::Accepted);
    EXPECT_EQ(picker.Result(), 7);
}

TEST_F(PersslctallTest, AHeaderClickLeavesThePickersOwnList) {
    Tpersslctall picker(&owner, db, kPickChildren, 1);
    WhenModalOpens([&](QWidget*) {
        QHeaderView* header = picker.grid->header;
        // Ten pixels in from the section's edge is well inside the first heading, clear of the
        // border where a drag would resize it.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 10, 10));
        // Still the two children of Carl, not the seven persons of the whole index.
        EXPECT_EQ(picker.grid->RowCount(), 2);
        picker.cancelbut->click();
    });
    picker.exec();
    // The index keeps the kind 1 it was built with in SetUp, so the click did not re-sort it
    // either.
    EXPECT_EQ(db.Index.Kind(), 1);
}

}  // namespace
}  // namespace kinreed::test
