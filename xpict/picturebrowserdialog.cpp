/*
 * Shows the archive's entries as a table or as a mosaic of thumbnails and lets the user add, edit,
 * delete or choose one. Both views carry the picture number as item data, so the rest of the
 * dialog works on a number and not on the kind of view. Each successful change refills the view
 * from the archive, which also sets the selection and the buttons again. The choice is kept in the
 * dialog and read after it closes.
 */
#include "picturebrowserdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "archive.h"
#include "boxdrawing.h"
#include "librarytexts.h"
#include "picturedetailsdialog.h"
#include "picturefiles.h"

namespace xpict {

namespace {

constexpr int kThumbnailSide = 96;

// Rounds up, so 1 byte shows as 1 KB and 1025 bytes as 2 KB.
QString SizeText(qint64 bytes) { return QString::number((bytes + 1023) / 1024) + " KB"; }

QTreeWidget* MakeList() {
    auto* list = new QTreeWidget;
    list->setRootIsDecorated(false);
    // The headings reuse the captions of input fields, hence the removed colons. Their order must
    // match the cells in FillList.
    list->setHeaderLabels({Tr(Text::Number), Tr(Text::Category).remove(':'), Tr(Text::Kind),
                           Tr(Text::Description).remove(':'), Tr(Text::Year).remove(':'), Tr(Text::Size)});
    // The description takes the spare width; without the next line the last column would claim
    // some of it.
    list->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    list->header()->setStretchLastSection(false);
    return list;
}

void FillList(QTreeWidget* list, const std::vector<PictureEntry>& entries) {
    for (const PictureEntry& e : entries) {
        // Passing the list to the constructor appends the row and gives the list its ownership.
        auto* row = new QTreeWidgetItem(list, {QString::number(e.Number), e.Category, QString::number(e.Kind), e.Description,
                                               e.Year == 0 ? QString() : QString::number(e.Year), SizeText(e.Size)});
        // Fill and CurrentNumber find the picture by this value in column 0, not by the displayed
        // text.
        row->setData(0, Qt::UserRole, e.Number);
    }
    // Widths are measured after the rows are in; the description column is left to its stretching.
    for (int column = 0; column < list->columnCount(); ++column)
        if (column != 3)
            list->resizeColumnToContents(column);
}

QListWidget* MakeMosaic() {
    auto* mosaic = new QListWidget;
    mosaic->setViewMode(QListView::IconMode);
    mosaic->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    // Cells of 124 x 136 leave room around the 96 pixel thumbnail for the wrapped description.
    mosaic->setGridSize(QSize(kThumbnailSide + 28, kThumbnailSide + 40));
    mosaic->setResizeMode(QListView::Adjust);
    mosaic->setMovement(QListView::Static);
    mosaic->setWordWrap(true);
    return mosaic;
}

void FillMosaic(QListWidget* mosaic, const std::vector<PictureEntry>& entries) {
    for (const PictureEntry& e : entries) {
        // Takes the full picture from the archive, so the first filling may read many files while
        // later ones can use the cache.
        const QImage thumbnail = PictureInBox(Archive().Picture(e), QSize(kThumbnailSide, kThumbnailSide));
        auto* cell = new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnail)), e.Description, mosaic);
        cell->setData(Qt::UserRole, e.Number);
        cell->setToolTip(QString::number(e.Number) + "  " + e.Description);
    }
}

}  // namespace

PictureBrowserDialog::PictureBrowserDialog(QWidget* owner, View view, bool picturesOnly)
    : QDialog(owner), view_(view), picturesOnly_(picturesOnly) {
    setWindowTitle(Tr(view == View::List ? Text::PictureList : Text::PictureMosaic));
    // The view built here must match view_, because Fill casts pictures_ back to the concrete
    // widget by it.
    if (view == View::List)
        pictures_ = MakeList();
    else
        pictures_ = MakeMosaic();
    pictures_->setObjectName("pictures");
    pictures_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* add = new QPushButton(Tr(Text::New));
    add->setObjectName("new");
    edit_ = new QPushButton(Tr(Text::Edit));
    edit_->setObjectName("edit");
    delete_ = new QPushButton(Tr(Text::Delete));
    delete_->setObjectName("delete");
    choose_ = new QPushButton(Tr(Text::Choose));
    choose_->setObjectName("choose");
    choose_->setDefault(true);
    auto* close = new QPushButton(Tr(Text::Close));
    close->setObjectName("close");

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {add, edit_, delete_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(choose_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pictures_, 1);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, [this] { AddNew(); });
    connect(edit_, &QPushButton::clicked, this, [this] { EditCurrent(); });
    connect(delete_, &QPushButton::clicked, this, [this] { DeleteCurrent(); });
    connect(choose_, &QPushButton::clicked, this, [this] { Choose(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(pictures_, &QAbstractItemView::doubleClicked, this, [this] { Choose(); });
    // Connected once: refilling clears the items but keeps the widget's selection model.
    connect(pictures_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtons(); });

    resize(view == View::List ? QSize(640, 420) : QSize(700, 520));
    Fill(0);
}

// Rebuilds the view from the catalogue, so new, changed and deleted entries need no separate
// handling. Passing 0 matches no picture and selects the first one.
void PictureBrowserDialog::Fill(int selected) {
    std::vector<PictureEntry> entries = Archive().All();
    if (picturesOnly_)
        std::erase_if(entries, [](const PictureEntry& e) { return e.Kind == DocumentKind; });
    if (view_ == View::List) {
        auto* list = static_cast<QTreeWidget*>(pictures_);
        list->clear();
        FillList(list, entries);
    } else {
        auto* mosaic = static_cast<QListWidget*>(pictures_);
        mosaic->clear();
        FillMosaic(mosaic, entries);
    }
    // Keep the selection on `selected`, or else on the first picture.
    const QAbstractItemModel* model = pictures_->model();
    // In an empty view this index is invalid, which clears the current item. The first row also
    // serves when `selected` is not shown, such as a new document in a view of pictures only.
    QModelIndex current = model->index(0, 0);
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(Qt::UserRole).toInt() == selected)
            current = model->index(row, 0);
    pictures_->setCurrentIndex(current);
    // Needed even if the current index did not change, since the signal then stays silent.
    UpdateButtons();
}

int PictureBrowserDialog::CurrentNumber() const {
    const QModelIndex current = pictures_->currentIndex();
    // In the table the current cell may lie in any column, but the number is stored in column 0.
    return current.isValid() ? current.siblingAtColumn(0).data(Qt::UserRole).toInt() : 0;
}

void PictureBrowserDialog::UpdateButtons() {
    const bool any = CurrentNumber() != 0;
    for (QPushButton* button : {edit_, delete_, choose_})
        button->setEnabled(any);
}

void PictureBrowserDialog::AddNew() {
    // 0 means that nothing was added, so the view and its selection stay as they are.
    if (const int number = AddPictureByDialog(this))
        Fill(number);
}

void PictureBrowserDialog::EditCurrent() {
    const int number = CurrentNumber();
    if (number != 0 && EditPictureByDialog(this, number))
        Fill(number);
}

void PictureBrowserDialog::DeleteCurrent() {
    const int number = CurrentNumber();
    // The entry is read afresh for its description; with no selection the number is 0, Find gives
    // nothing and the question is not asked.
    const std::optional<PictureEntry> entry = Archive().Find(number);
    if (!entry)
        return;
    QMessageBox question(QMessageBox::Question, windowTitle(), Tr(Text::ConfirmDelete).arg(entry->Description),
                         QMessageBox::NoButton, this);
    question.setObjectName("confirm");
    QPushButton* yes = question.addButton(Tr(Text::Delete), QMessageBox::AcceptRole);
    yes->setObjectName("delete");
    QPushButton* no = question.addButton(Tr(Text::Cancel), QMessageBox::RejectRole);
    no->setObjectName("cancel");
    // Enter cancels by default, so deleting takes a deliberate choice.
    question.setDefaultButton(no);
    question.exec();
    // Closing the question by other means does not count as a click on Delete. The view is
    // refilled only if the archive removed the picture.
    if (question.clickedButton() == yes && Archive().Remove(number))
        Fill(0);
}

void PictureBrowserDialog::Choose() {
    // Set before accept() so that the number is ready when exec() returns. A double click comes
    // here too, and without a current picture the dialog stays open.
    chosen_ = CurrentNumber();
    if (chosen_ != 0)
        accept();
}

int ChoosePictureByDialog(QWidget* owner, PictureBrowserDialog::View view, bool picturesOnly) {
    PictureBrowserDialog dialog(owner, view, picturesOnly);
    // Closing or cancelling gives 0, which callers take as no choice.
    return dialog.exec() == QDialog::Accepted ? dialog.ChosenNumber() : 0;
}

}  // namespace xpict
