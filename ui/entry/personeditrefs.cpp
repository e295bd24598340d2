/*
 * Shows a record's picture references in a table and edits them in place. SetPerson or SetFamily
 * chooses the record, and Rebuild fills the table so that row n stands for Refs()[n]; the handlers
 * rely on that match, so the table must not be sorted. Each change goes first to the record or the
 * picture library, then through Rebuild, and last to the changed_ callback. Requests to the
 * library travel through the block from PictureParameters: its fields are set before
 * CallPictureLibrary, answers are read from it afterwards, and 1 is treated as success.
 */
#include "entry/personeditrefs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/langcontrols.h"
#include "app/langtext.h"
#include "app/userinterface.h"
#include "data/database.h"
#include "data/personops.h"
#include "entry/personrefs.h"
#include "entry/pictshow.h"
#include "entry/picturebox.h"
#include "entry/picturelibrary.h"

namespace kinreed {

namespace {

constexpr int kTextNew = 917, kTextShow = 918, kTextEdit = 919, kTextRemove = 920;
constexpr int kTextNotFound = 203, kTextDeleteQuestion = 94, kTextDeleteCaption = 129;
constexpr int kDescribe = 6, kEdit = 1, kNewPicture = 3;
constexpr int kEditFromRecordEditor = 1;
// Also a mark: RowClicked and RealReference compare the kind cell with this text to tell rows the
// library could not describe.
const QString kUnknownKindText = QStringLiteral("XXX");
constexpr int kKindColumn = 1, kDescriptionColumn = 3;
// Category letter, kind number and size; the description takes the rest.
constexpr int kColumnWidths[] = {20, 40, 60};
// The sum of kColumnWidths: 20 + 40 + 60.
constexpr int kOtherColumnsWidth = 120;
constexpr int kPreviewSize = 150;
constexpr int kRowHeight = 18;

struct RefRow {
    QString category;
    QString kind;
    QString size;
    QString description;
};

// What the library says of a reference; a row it cannot describe reads "XXX".
RefRow Describe(int32_t reference) {
    PictureBlock& block = PictureParameters();
    block.Number = reference;
    if (CallPictureLibrary(kDescribe) != 1)
        return {QString(), kUnknownKindText, QStringLiteral("0 Kb"), LangQ(kTextNotFound)};
    const char category = BlockCategory(block);
    // A category of 0 gives an empty cell, not a string that holds a null character.
    return {category ? QString(QChar::fromLatin1(category)) : QString(), QString::number(block.Kind),
            QStringLiteral("%1 Kb").arg(block.Size / 1024), ToQ(BlockText(block))};
}

}  // namespace

TPersonRefsPage::TPersonRefsPage(Database& db, std::function<void()> changed, QWidget* parent)
    : QWidget(parent),
      reflist(new QTableWidget(0, 4, this)),
      preview(new PictureBox(this)),
      refnew(new TLangButton(kTextNew, this)),
      refshow(new TLangButton(kTextShow, this)),
      refedit(new TLangButton(kTextEdit, this)),
      refdelete(new TLangButton(kTextRemove, this)),
      refmoveup(new QToolButton(this)),
      refmovedown(new QToolButton(this)),
      db_(db),
      changed_(std::move(changed)) {
    reflist->setObjectName(QStringLiteral("reflist"));
    reflist->horizontalHeader()->hide();
    reflist->verticalHeader()->hide();
    reflist->verticalHeader()->setDefaultSectionSize(kRowHeight);
    reflist->setSelectionBehavior(QAbstractItemView::SelectRows);
    reflist->setSelectionMode(QAbstractItemView::SingleSelection);
    reflist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reflist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int column = 0; column < 3; ++column) reflist->setColumnWidth(column, kColumnWidths[column]);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFixedSize(kPreviewSize, kPreviewSize);
    refmoveup->setObjectName(QStringLiteral("refmoveup"));
    refmoveup->setArrowType(Qt::UpArrow);
    refmovedown->setObjectName(QStringLiteral("refmovedown"));
    refmovedown->setArrowType(Qt::DownArrow);

    connect(reflist, &QTableWidget::cellClicked, this, [this](int row, int) { RowClicked(row); });
    connect(refnew, &QPushButton::clicked, this, &TPersonRefsPage::NewReference);
    connect(refshow, &QPushButton::clicked, this, &TPersonRefsPage::ShowReference);
    connect(refedit, &QPushButton::clicked, this, &TPersonRefsPage::EditReference);
    connect(refdelete, &QPushButton::clicked, this, &TPersonRefsPage::DeleteReference);
    connect(refmoveup, &QToolButton::clicked, this, [this] { MoveReference(true); });
    connect(refmovedown, &QToolButton::clicked, this, [this] { MoveReference(false); });

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(refmoveup);
    moves->addWidget(refmovedown);
    moves->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QWidget* button : {refnew, refshow, refedit, refdelete}) buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(moves);
    layout->addWidget(reflist, 1);
    layout->addLayout(buttons);
    layout->addWidget(preview, 0, Qt::AlignTop);
    // Needs all controls to exist; it brings the page into its empty state with the buttons
    // disabled.
    SetPerson(nullptr);
}

// At most one of person_ and family_ is set, so each setter clears the other; both are null on an
// empty page.
void TPersonRefsPage::SetPerson(tperson* person) {
    person_ = person;
    family_ = nullptr;
    Rebuild();
}

void TPersonRefsPage::SetFamily(tfamily* family) {
    person_ = nullptr;
    family_ = family;
    Rebuild();
}

// Call only with a record set: without one, family_ would be dereferenced as null.
const std::vector<int32_t>& TPersonRefsPage::Refs() const { return person_ ? person_->Refs : family_->Refs; }

void TPersonRefsPage::Touch() {
    if (person_)
        TouchPerson(db_, *person_);
    else
        db_.Modified = true;
}

void TPersonRefsPage::Rebuild() {
    // Dropping all rows also drops the current row, so callers that want a selection afterwards
    // must note the row first and call SelectRow.
    reflist->setRowCount(0);
    preview->SetPicture(0);
    if (person_ || family_) {
        reflist->setRowCount(static_cast<int>(Refs().size()));
        for (int row = 0; row < reflist->rowCount(); ++row) {
            const RefRow described = Describe(Refs()[row]);
            const QString cells[] = {described.category, described.kind, described.size, described.description};
            // The table takes ownership of the items and deletes them when the rows go.
            for (int column = 0; column < 4; ++column)
                reflist->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    // No row is selected now; RowClicked turns these on again.
    refmoveup->setEnabled(false);
    refmovedown->setEnabled(false);
    UpdateEnabling();
}

void TPersonRefsPage::UpdateEnabling() {
    const bool shown = person_ || family_;
    const bool listed = shown && reflist->rowCount() > 0;
    refnew->setEnabled(shown);
    for (QWidget* button :
         {static_cast<QWidget*>(refshow), static_cast<QWidget*>(refedit), static_cast<QWidget*>(refdelete)})
        button->setEnabled(listed);
}

void TPersonRefsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A list 500 wide leaves 380 for the description; one 200 wide would leave 80, so the column
    // stays at 120.
    reflist->setColumnWidth(kDescriptionColumn, std::max(kOtherColumnsWidth, reflist->width() - kOtherColumnsWidth));
}

void TPersonRefsPage::RowClicked(int row) {
    // With a single row both buttons stay off.
    refmoveup->setEnabled(row > 0);
    refmovedown->setEnabled(row < reflist->rowCount() - 1);
    preview->SetPicture(0);
    const QTableWidgetItem* kind = reflist->item(row, kKindColumn);
    if (kind && kind->text() != kUnknownKindText) preview->SetPicture(Refs()[row]);
}

void TPersonRefsPage::SelectRow(int row) {
    if (row < 0 || row >= reflist->rowCount()) return;
    reflist->selectRow(row);
    // Selecting from code emits no cellClicked, so the buttons and the preview are updated here.
    RowClicked(row);
}

int32_t TPersonRefsPage::RealReference() {
    const int row = reflist->currentRow();
    const QTableWidgetItem* kind = reflist->item(row, kKindColumn);
    // Without a current row, currentRow() is -1 and item() gives null, which also ends in the
    // beep.
    if ((!person_ && !family_) || !kind || kind->text() == kUnknownKindText) {
        UI().Beep();
        return 0;
    }
    return Refs()[row];
}

void TPersonRefsPage::NewReference() {
    if (!person_ && !family_) return;
    PictureBlock& block = PictureParameters();
    // Goes in as 0 and comes back as the number of the new picture, which is then appended to the
    // record.
    block.Number = 0;
    block.Mode = 0;
    block.Owner = nullptr;
    if (CallPictureLibrary(kNewPicture) != 1) return;
    if (person_)
        AppendRef(db_, *person_, block.Number);
    else
        AppendRef(db_, *family_, block.Number);
    Rebuild();
    SelectRow(reflist->rowCount() - 1);
    changed_();
}

void TPersonRefsPage::ShowReference() {
    if (const int32_t reference = RealReference()) {
        Tpictshow_f picture(reference, this);
        picture.exec();
    }
}

void TPersonRefsPage::EditReference() {
    const int32_t reference = RealReference();
    if (reference == 0) return;
    PictureBlock& block = PictureParameters();
    block.Number = reference;
    block.Mode = kEditFromRecordEditor;
    if (CallPictureLibrary(kEdit) != 1) return;
    // The reference itself stays the same, so the record is marked changed explicitly.
    Touch();
    const int row = reflist->currentRow();
    Rebuild();
    SelectRow(row);
    changed_();
}

void TPersonRefsPage::DeleteReference() {
    // Takes the row directly instead of asking RealReference, so that a reference the library
    // cannot describe can still be removed.
    const int row = reflist->currentRow();
    if ((!person_ && !family_) || row < 0) return;
    QString question = LangQ(kTextDeleteQuestion);
    const qsizetype at = question.indexOf(QStringLiteral("%s"));
    // Only the first %s is filled in; a text without one is shown as it is.
    if (at >= 0) question.replace(at, 2, reflist->item(row, kDescriptionColumn)->text());
    if (UI().AskYesNo(LangText(kTextDeleteCaption), FromQ(question)) != Answer::Yes) return;
    // The row is passed, not the picture number, which tells two references to the same picture
    // apart.
    if (person_)
        RemoveRef(db_, *person_, row);
    else
        RemoveRef(db_, *family_, row);
    Rebuild();
    changed_();
}

void TPersonRefsPage::MoveReference(bool up) {
    const int row = reflist->currentRow();
    // With neither record set this is false and nothing happens.
    const bool moved = person_ ? MoveRef(db_, *person_, row, up) : family_ && MoveRef(db_, *family_, row, up);
    if (!moved) return;
    Rebuild();
    // The selection follows the moved reference: row 2 moved up is selected as row 1.
    SelectRow(up ? row - 1 : row + 1);
    changed_();
}

}  // namespace kinreed
