/*
 * Stacks a header, a row of search cells and a table of persons, and keeps the three aligned while
 * the user sorts, searches and selects. Clicks and typed keys end in a row number, which SelectRow
 * makes current; the model turns rows into persons through the index. Whatever changes the index
 * or the filter must rebuild the model's rows and then restore the selection, because a rebuild
 * resets it. The remembered row, db_.CurrentGridRow, follows the selection only while remembering_
 * is true. The popup's actions pass their person to other windows through db_.CurrentPerson.
 */
#include "entry/persgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <utility>

#include "app/profile.h"
#include "app/qtext.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/personops.h"
#include "entry/gridfilter.h"
#include "entry/gridpopup.h"
#include "entry/gridsections.h"
#include "entry/persgridmodel.h"
#include "reports/listparm.h"
#include "reports/personjob.h"

namespace kinreed {

namespace {

constexpr int kHeaderHeight = 20, kSearchRowHeight = 20, kRowHeight = 14;
constexpr int kFontPixels = 11;
constexpr int kCellMargin = 2;
constexpr int kEditMode = 1;
const QColor kRowsColour(192, 192, 192);       // silver
const QColor kSearchRowColour(160, 160, 164);  // grey
const QColor kSearchLinesColour(128, 128, 128);

// QPalette::All covers the inactive state too, so the selected row keeps its yellow while the
// focus is in a search cell.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, role, colour);
    widget->setPalette(palette);
}

// Cells keep two pixels either side, so that a year fits the narrow default columns.
class TightCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the whole cell without the style, so no focus frame or style padding appears. A
    // selected row uses the highlight colours instead of the model's own text colour.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(selected ? option.palette.highlightedText().color() : index.data(Qt::ForegroundRole).value<QColor>());
        painter->setFont(option.font);
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        painter->drawText(option.rect.adjusted(kCellMargin, 0, -kCellMargin, 0), alignment,
                          index.data(Qt::DisplayRole).toString());
    }
};

// The key under which column widths are loaded and saved; both must use it, or a window would not
// find its widths again.
QString OwnerName(const QWidget* owner) {
    return owner->objectName().isEmpty() ? QString::fromLatin1(owner->metaObject()->className()) : owner->objectName();
}

}  // namespace

tpersgrid::tpersgrid(QWidget* owner, Database& db, tlistpers& index, QWidget* parent)
    : QWidget(parent), owner_(owner), db_(db), index_(index), model_(new TPersGridModel(db, index, this)) {
    // The header comes last of the three because resizing its sections sets the table's column
    // widths and moves the search cells, so both must exist by then.
    BuildRows();
    BuildSearchRow();
    BuildHeader();  // its sections place the search cells
    ApplyGridFont();
    // A new grid starts on its first row; only a window that asks opens it on the remembered row.
    QScopedValueRollback quiet(remembering_, false);
    SelectRow(0);
}

void tpersgrid::BuildRows() {
    grid = new QTableView(this);
    grid->setModel(model_);
    grid->horizontalHeader()->hide();
    QHeaderView* rows = grid->verticalHeader();
    rows->hide();
    // Lowered so that the minimum cannot hold the rows above 14 pixels.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(kRowHeight);
    // VisibleRows divides by kRowHeight, which is right only while every row has that height.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Makes the scroll bar's value a row number, which TopRow and ScrollToMiddle rely on.
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Kept on even for a few rows, since resizeEvent always leaves room for it beside the header.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    // A view does not own its delegate; the parent passed here deletes it.
    grid->setItemDelegate(new TightCellDelegate(grid));
    SetColour(grid, QPalette::Base, kRowsColour);
    SetColour(grid, QPalette::Text, Qt::black);
    SetColour(grid, QPalette::Highlight, Qt::yellow);
    SetColour(grid, QPalette::HighlightedText, Qt::black);
    grid->viewport()->installEventFilter(this);
    connect(grid, &QTableView::clicked, this, &tpersgrid::RowClicked);
    connect(grid, &QTableView::doubleClicked, this, &tpersgrid::rowDoubleClicked);
    // The selection model exists only once setModel has run, so this connection has to follow it.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (remembering_ && current.isValid()) db_.CurrentGridRow = current.row();
    });
}

void tpersgrid::BuildHeader() {
    // A header of its own over the same model, because the search row lies between it and the
    // rows; the table's own header is hidden.
    header = new QHeaderView(Qt::Horizontal, this);
    header->setModel(model_);
    // A list of the owner's own holds chosen persons; re-sorting would rebuild it with everyone.
    header->setSectionsClickable(&index_ == &db_.Index);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        grid->setColumnWidth(section, size);
        PlaceSearchCells();
    });
    // Loading sits between the two connections on purpose: the handler above passes the stored
    // widths on to the table, and the one below is not yet there to save them again.
    const GridSectionWidths widths = LoadGridSections(OwnerName(owner_));
    for (int section = 0; section < kGridColumns - 1; ++section) header->resizeSection(section, widths[section]);
    // Only the user's resizing is stored; the last section follows the grid's width.
    connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        if (section < kGridColumns - 1) SaveSectionWidths();
    });
    connect(header, &QHeaderView::sectionClicked, this, &tpersgrid::SortByColumn);
}

void tpersgrid::BuildSearchRow() {
    searchrow = new QWidget(this);
    searchrow->setAutoFillBackground(true);
    // This colour shows through the one-pixel gaps PlaceSearchCells leaves between cells and so
    // draws the dividing lines.
    SetColour(searchrow, QPalette::Window, kSearchLinesColour);
    for (int column = 0; column < kGridColumns; ++column) {
        auto* cell = new QLineEdit(searchrow);
        cell->setFrame(false);
        cell->setTextMargins(2, 0, 2, 0);
        SetColour(cell, QPalette::Base, kSearchRowColour);
        SetColour(cell, QPalette::Text, Qt::black);
        cell->installEventFilter(this);
        // textEdited reports only the user's typing, so setting a cell's text from code starts no
        // search.
        connect(cell, &QLineEdit::textEdited, this, [this, column] { SearchColumn(column); });
        searchcells[column] = cell;
    }
}

// The face named by profile string 4, 11 pixels high, without style.
void tpersgrid::ApplyGridFont() {
    QFont gridFont = font();
    const std::string face = Profile().ProfileString(4);
    if (!face.empty()) gridFont.setFamily(ToQ(face));
    gridFont.setPixelSize(kFontPixels);
    gridFont.setBold(false);
    gridFont.setItalic(false);
    gridFont.setUnderline(false);
    gridFont.setStrikeOut(false);
    // Child widgets inherit this font; the header's goes through the model instead, which makes
    // the sorted column bold.
    setFont(gridFont);
    model_->SetHeaderFont(gridFont);
}

void tpersgrid::resizeEvent(QResizeEvent*) {
    // The header and the search row end where the rows' scroll bar begins.
    const int rowsWidth = width() - grid->verticalScrollBar()->sizeHint().width();
    header->setGeometry(0, 0, rowsWidth, kHeaderHeight);
    searchrow->setGeometry(0, kHeaderHeight, rowsWidth, kSearchRowHeight);
    grid->setGeometry(0, kHeaderHeight + kSearchRowHeight, width(),
                      std::max(0, height() - kHeaderHeight - kSearchRowHeight));
    // A change of width may move sections without a sectionResized signal reaching the cells, so
    // they are placed here as well.
    PlaceSearchCells();
}

void tpersgrid::PlaceSearchCells() {
    for (int column = 0; column < kGridColumns; ++column)
        searchcells[column]->setGeometry(header->sectionViewportPosition(column), 0,
                                         std::max(0, header->sectionSize(column) - 1), kSearchRowHeight);
}

void tpersgrid::SaveSectionWidths() {
    GridSectionWidths widths;
    // The last width is stored too, though BuildHeader does not restore it, as that section
    // stretches.
    for (int section = 0; section < kGridColumns; ++section) widths[section] = header->sectionSize(section);
    SaveGridSections(OwnerName(owner_), widths);
}

int32_t tpersgrid::CurrentPerson() const { return model_->PersonAtRow(CurrentRow()); }

int32_t tpersgrid::PersonAt(const QPoint& position) const {
    // The position may lie over the header or search row, which are outside the viewport and give
    // 0; below the last row rowAt gives -1, which the model also turns into 0.
    const QPoint inRows = grid->viewport()->mapFrom(this, position);
    if (!grid->viewport()->rect().contains(inRows)) return 0;
    return model_->PersonAtRow(grid->rowAt(inRows.y()));
}

int tpersgrid::Filter() const { return model_->Filter(); }

void tpersgrid::SetFilter(int filter) {
    // Must be read before the rows change, since the row number will then stand for someone else.
    const int32_t person = CurrentPerson();
    model_->SetFilter(filter);
    KeepPersonAfterRebuild(person);
}

void tpersgrid::RebuildRows() {
    const int32_t person = CurrentPerson();
    model_->RebuildRows();
    KeepPersonAfterRebuild(person);
}

void tpersgrid::KeepPersonAfterRebuild(int32_t person) {
    // A person no longer listed gives -1, which becomes the first row. The selection is restored
    // quietly, so a rebuild leaves the database's remembered row alone.
    const int row = std::max(model_->RowOfPerson(person), 0);
    QScopedValueRollback quiet(remembering_, false);
    SelectRow(row);
    ScrollToMiddle(row);
}

// The resize leads to resizeEvent, which divides the height among the parts.
void tpersgrid::SetHeight(int height) { resize(width(), height); }

int tpersgrid::RowCount() const { return model_->RowCount(); }

int tpersgrid::CurrentRow() const {
    const QModelIndex current = grid->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

int tpersgrid::TopRow() const { return grid->verticalScrollBar()->value(); }

// Counts whole rows only: a viewport 300 pixels high shows 21 rows of 14.
int tpersgrid::VisibleRows() const { return grid->viewport()->height() / kRowHeight; }

void tpersgrid::PositionOnRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    SelectRow(row);
    // Stored here as well as by the selection handler, which does not run when the row is already
    // current, as with row 0 of a new grid.
    db_.CurrentGridRow = row;
    ScrollToMiddle(row);
}

void tpersgrid::ScrollToMiddle(int row) {
    // Rows have no height before the grid is shown; a window positions its grid before showing it.
    if (!isVisible()) {
        pendingMiddleRow_ = row;
        return;
    }
    // The scroll range follows the rows only once the view has laid them out.
    grid->doItemsLayout();
    // With 100 rows and 20 visible, row 50 puts row 40 on top; row 95 would give 85 but is held at
    // 80, and row 3 would give -7 but is held at 0.
    const int top = std::max(0, std::min(row - VisibleRows() / 2, RowCount() - VisibleRows()));
    grid->verticalScrollBar()->setValue(top);
}

void tpersgrid::showEvent(QShowEvent*) {
    // The pending row is cleared as it is taken, so later shows keep the user's scroll position.
    if (pendingMiddleRow_ >= 0) ScrollToMiddle(std::exchange(pendingMiddleRow_, -1));
}

// A person who is not listed gives row -1, which PositionOnRow ignores.
void tpersgrid::PositionOnPerson(int32_t person) { PositionOnRow(model_->RowOfPerson(person)); }

void tpersgrid::SelectRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    grid->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void tpersgrid::MoveToRow(int row) {
    // Without rows the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (RowCount() == 0) return;
    // Page Up from row 5 with 20 visible rows asks for -15 and lands on row 0.
    row = std::clamp(row, 0, RowCount() - 1);
    SelectRow(row);
    grid->scrollTo(model_->index(row, 0), QAbstractItemView::EnsureVisible);
}

void tpersgrid::SortByColumn(int column) {
    const int32_t person = CurrentPerson();
    // The index is sorted first, as the model's rows are positions in it and must be read from the
    // new order.
    index_.RebuildIndex(db_, SortKindOfColumn(column));
    model_->RebuildRows();
    KeepPersonAfterRebuild(person);
}

void tpersgrid::SearchColumn(int column) {
    tlistpers::SearchRow typed;
    // The search gets the text of all cells, together with the column just edited.
    for (int c = 0; c < kGridColumns; ++c) typed[c] = FromQ(searchcells[c]->text());
    const int32_t found = index_.FindInIndex(db_, typed, column);
    if (found < 0 || found >= index_.Count()) return;
    // Under a filter the found person may not be listed; the next listed one is shown.
    PositionOnRow(model_->RowAtOrAfter(found));
}

// Returning true keeps the key from the search cell: Home and End move through the rows, not the
// typed text. Other keys go on to the cell.
bool tpersgrid::SearchKey(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: emit rowDoubleClicked(); return true;
        case Qt::Key_PageUp: MoveToRow(CurrentRow() - VisibleRows()); return true;
        case Qt::Key_PageDown: MoveToRow(CurrentRow() + VisibleRows()); return true;
        case Qt::Key_Home: MoveToRow(0); return true;
        case Qt::Key_End: MoveToRow(RowCount() - 1); return true;
        case Qt::Key_Up: MoveToRow(CurrentRow() - 1); return true;
        case Qt::Key_Down: MoveToRow(CurrentRow() + 1); return true;
        default: return false;
    }
}

bool tpersgrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->parent() == searchrow)
        return SearchKey(static_cast<QKeyEvent*>(event)->key());
    if (event->type() == QEvent::MouseButtonPress && watched == grid->viewport()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            // The press is consumed here, so the table does not handle it; RightButtonPressed
            // selects the row itself.
            RightButtonPressed(press->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void tpersgrid::RowClicked(const QModelIndex& index) {
    // The focus goes to the cell of the clicked column, so typing searches there at once and the
    // arrow keys reach SearchKey.
    searchcells[index.column()]->setFocus();
    emit rowClicked();
}

void tpersgrid::RightButtonPressed(const QPoint& viewportPosition) {
    const int row = grid->rowAt(viewportPosition.y());
    // Selecting first makes the popup act on the row under the pointer; a press below the last row
    // leaves the selection as it was.
    if (row >= 0) SelectRow(row);
    // The yellow-note list has no popup.
    if (Filter() == kGridYellowNotes) return;
    Tgridpopup popup(this);
    popup.exec(grid->viewport()->mapToGlobal(viewportPosition));
}

void tpersgrid::DeleteCurrentPerson() {
    tperson* person = db_.Person(CurrentPerson());
    if (!person) return;
    // The id and the row are noted before the deletion, after which neither could be relied on.
    const int32_t id = person->ID();
    const int row = CurrentRow();
    if (!DeletePerson(db_, *person, true)) return;
    // Deleting re-sorted the program's name index; a list of the owner's own drops the person here.
    if (&index_ != &db_.Index) index_.RemoveFromIndex(id);
    model_->RebuildRows();
    // The same row number now holds the next person; after deleting the last row, MoveToRow steps
    // back to the new last one.
    MoveToRow(row);
    emit onpdelete();
}

void tpersgrid::EditCurrentPerson() {
    const int32_t person = CurrentPerson();
    if (person == 0) return;
    db_.CurrentPerson = person;
    OpenWindow(QStringLiteral("Tpersonedit"), owner_, kEditMode);
    // The editor may have changed what the rows show.
    RebuildRows();
}

void tpersgrid::NavigateFromCurrentPerson() {
    const int32_t person = CurrentPerson();
    if (person == 0) return;
    db_.CurrentPerson = person;
    OpenWindow(QStringLiteral("Tnavigate_f"), owner_);
    // Reads db_.CurrentPerson again instead of using `person`, so the grid follows if it was
    // changed in the meantime.
    PositionOnPerson(db_.CurrentPerson);
}

void tpersgrid::PrintCurrentPerson() {
    const int32_t person = CurrentPerson();
    if (person == 0) return;
    tperson* printed = db_.Person(person);
    if (!printed || !printed->InUse()) return;
    db_.CurrentPerson = person;
    // The job must be set up before the list window opens on it.
    PersonSheetJob(Job(), *printed);
    OpenWindow(QStringLiteral("Tlistwind5_f"), owner_, kPersonSheetKind);
}

}  // namespace kinreed
