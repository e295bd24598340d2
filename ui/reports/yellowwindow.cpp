/*
 * Lets the user read and change one person's note at a time, chosen from a filtered grid or a
 * picker. ShowPerson is the way into the memo and StoreMemo the way out: the first calls the
 * second before it changes shown_, so an edit lands on the person it was typed for. The document's
 * modified flag decides whether there is anything to store. Printing and closing store the memo
 * too.
 */
#include "reports/yellowwindow.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

#include "app/profile.h"
#include "app/userinterface.h"
#include "app/windowbounds.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/personfields.h"
#include "entry/gridfilter.h"
#include "entry/persgrid.h"
#include "entry/persslctall.h"
#include "entry/pickerlist.h"
#include "reports/listparm.h"
#include "reports/yellownotes.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1656, kCaptionHintText = 1657;
constexpr int kTagNew = 917, kTagDelete = 257, kTagPrint = 924, kTagClose = 460;
constexpr int kWindowSlot = 12;
constexpr int kWidth = 368, kHeight = 400;
constexpr int kYellowNotesReport = 91;
constexpr int kNothingToPrint = 12;  // language text 27

}  // namespace

Tyellow_f::Tyellow_f(QWidget* owner, Database& db) : QDialog(owner), db_(db) {
    setObjectName(QStringLiteral("yellow"));
    setWindowTitle(WithoutMnemonic(LangQ(kCaptionText) + LangQ(kCaptionHintText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    grid = new tpersgrid(this, db_, db_.Index, this);
    grid->SetFilter(kGridYellowNotes);
    name = new QLabel(this);
    name->setObjectName(QStringLiteral("name"));
    memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("memo"));
    QPalette paper = memo->palette();
    paper.setColor(QPalette::Base, Qt::yellow);
    paper.setColor(QPalette::Text, Qt::black);
    memo->setPalette(paper);
    // The note holds at most 32000 characters: what is typed or pasted beyond is cut.
    connect(memo, &QPlainTextEdit::textChanged, this, [this] {
        // characterCount includes the final paragraph separator, hence the minus one. The cut
        // raises textChanged again, and that second call returns here.
        if (memo->document()->characterCount() - 1 <= kMaxNoteLength) return;
        QTextCursor cursor(memo->document());
        cursor.setPosition(kMaxNoteLength);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });

    newbut = new TLangButton(kTagNew, this);
    newbut->setObjectName(QStringLiteral("newbut"));
    sletbut = new TLangButton(kTagDelete, this);
    sletbut->setObjectName(QStringLiteral("sletbut"));
    printbut = new TLangButton(kTagPrint, this);
    printbut->setObjectName(QStringLiteral("printbut"));
    closebut = new TLangButton(kTagClose, this);
    closebut->setObjectName(QStringLiteral("closebut"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {static_cast<QPushButton*>(newbut), static_cast<QPushButton*>(sletbut),
                                static_cast<QPushButton*>(printbut), static_cast<QPushButton*>(closebut)}) {
        // Otherwise Enter in the dialog could press one of these buttons.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addWidget(name);
    layout->addWidget(memo, 1);
    layout->addLayout(buttons);
    setFixedSize(kWidth, kHeight);
    RestoreWindowBounds(this, kWindowSlot);
    // Fixed once more, in case restoring the bounds changed the size.
    setFixedSize(kWidth, kHeight);

    connect(grid->grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ShowPerson(grid->CurrentPerson()); });
    connect(newbut, &QPushButton::clicked, this, &Tyellow_f::NewClick);
    connect(sletbut, &QPushButton::clicked, this, &Tyellow_f::DeleteClick);
    connect(printbut, &QPushButton::clicked, this, &Tyellow_f::PrintClick);
    connect(closebut, &QPushButton::clicked, this, &QDialog::accept);
    // The connection above reports changes of row, so the row that is already current is shown by
    // hand.
    ShowPerson(grid->CurrentPerson());
}

void Tyellow_f::ShowPerson(int32_t person) {
    // Showing the same person again must not reload the memo over unsaved typing.
    if (person == shown_) return;
    StoreMemo();
    const tperson* shown = db_.Person(person);
    // A person that is missing or not in use counts as none: the memo is emptied and disabled.
    shown_ = shown && shown->InUse() ? person : 0;
    name->setText(shown_ ? ToQ(FullName(*shown)) : QString());
    {
        // With the memo's signals blocked the length limit does not run, so a longer stored note
        // is not cut just by being shown.
        const QSignalBlocker quiet(memo);
        memo->setPlainText(shown_ ? LinesToQ(shown->Text(kYellowNote)) : QString());
    }
    // Loading is not an edit; StoreMemo would otherwise write the note back.
    memo->document()->setModified(false);
    memo->setEnabled(shown_ != 0);
    sletbut->setEnabled(shown_ != 0);
}

void Tyellow_f::StoreMemo() {
    if (!memo->document()->isModified()) return;
    memo->document()->setModified(false);
    tperson* person = db_.Person(shown_);
    if (!person || !SetYellowNote(db_, *person, LinesFromQ(memo->toPlainText()))) return;
    // The person may have come into the list or left it.
    const QSignalBlocker quiet(grid->grid->selectionModel());
    // The selection's signals are blocked, so a row that moves during the rebuild does not call
    // ShowPerson in the middle of a store.
    grid->RebuildRows();
}

void Tyellow_f::NewClick() {
    Tpersslctall picker(this, db_, kPickAll, 0);
    if (picker.exec() != QDialog::Accepted || picker.Result() == 0) return;
    // The person need not be in the grid yet; storing a note for them rebuilds its rows.
    ShowPerson(picker.Result());
    memo->setFocus();
}

void Tyellow_f::DeleteClick() {
    if (shown_ == 0) return;
    memo->clear();
    // Marked by hand, so that StoreMemo does not return early and the empty text is stored.
    memo->document()->setModified(true);
    StoreMemo();
    // The person has left the list: the grid's row shows whom it moved to.
    ShowPerson(grid->CurrentPerson());
}

void Tyellow_f::PrintClick() {
    // Stored first, so that the job is prepared with the note as it stands on the screen.
    StoreMemo();
    if (!PrepareYellowNotesJob(db_, Job())) {
        ShowNumberedError(kNothingToPrint, true);
        return;
    }
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kYellowNotesReport);
}

// Accepting and rejecting both pass through here, so a changed note is kept even when the dialog
// is left with Escape.
void Tyellow_f::done(int result) {
    StoreMemo();
    SaveWindowBounds(this, kWindowSlot);
    QDialog::done(result);
}

void RegisterYellowNotesWindow() {
    RegisterWindow(QStringLiteral("Tyellow_f"), [](QWidget* owner, int) {
        Tyellow_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
