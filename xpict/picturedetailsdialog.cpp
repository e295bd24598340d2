/*
 * Runs one window in two modes, for registering a new picture and for editing a catalogued one.
 * The constructors call Build, and whether that makes the file field decides the mode from then
 * on: file_ stays null while editing, and the other methods test it. Field changes arrive as
 * signals that refresh the preview and the OK button. The functions at the end run the window
 * modally, take the result through Details and pass it to Archive, so the window itself stores
 * nothing.
 */
#include "picturedetailsdialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "archive.h"
#include "boxdrawing.h"
#include "librarytexts.h"
#include "picturefiles.h"

namespace xpict {

namespace {

constexpr int kPreviewSide = 160;
constexpr int kLastYear = 9999;

QString PictureFileFilter() {
    QStringList patterns;
    // Each format becomes a pattern, so "png" gives "*.png"; the ";;" below separates the two
    // filters for the file dialog.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << "*." + QString::fromLatin1(format);
    return Tr(Text::PictureFiles) + " (" + patterns.join(' ') + ");;" + Tr(Text::AllFiles) + " (*)";
}

}  // namespace

PictureDetailsDialog::PictureDetailsDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle(Tr(Text::NewPicture));
    Build(true);
    ShowPreview({});
}

// Build must come first because it creates the fields filled here. Details later starts from the
// copy kept in entry_.
PictureDetailsDialog::PictureDetailsDialog(QWidget* owner, const PictureEntry& entry, const QImage& picture)
    : QDialog(owner), entry_(entry) {
    setWindowTitle(Tr(Text::EditPicture) + " " + QString::number(entry.Number));
    Build(false);
    description_->setText(entry.Description);
    category_->setText(entry.Category);
    year_->setValue(entry.Year);
    ShowPreview(picture);
}

void PictureDetailsDialog::Build(bool withFile) {
    auto* form = new QFormLayout;
    if (withFile) {
        file_ = new QLineEdit;
        file_->setObjectName("file");
        auto* browse = new QPushButton(Tr(Text::Browse));
        browse->setObjectName("browse");
        auto* row = new QHBoxLayout;
        row->addWidget(file_, 1);
        row->addWidget(browse);
        form->addRow(Tr(Text::File), row);
        connect(file_, &QLineEdit::textChanged, this, [this] { FileChanged(); });
        connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
    }
    description_ = new QLineEdit;
    description_->setObjectName("description");
    description_->setMaxLength(80);
    category_ = new QLineEdit;
    category_->setObjectName("category");
    category_->setMaxLength(1);
    // Room for two wide letters plus margins, though only one character is accepted.
    category_->setFixedWidth(category_->fontMetrics().horizontalAdvance("WW") + 12);
    connect(category_, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    year_ = new QSpinBox;
    year_->setObjectName("year");
    year_->setRange(0, kLastYear);
    // The text must not be empty, since Qt then shows the minimum as a plain 0.
    year_->setSpecialValueText(" ");  // 0: the year is not known
    year_->setFixedWidth(year_->fontMetrics().horizontalAdvance("00000") + 40);
    form->addRow(Tr(Text::Description), description_);
    form->addRow(Tr(Text::Category), category_);
    form->addRow(Tr(Text::Year), year_);

    preview_ = new QLabel;
    preview_->setFixedSize(kPreviewSide, kPreviewSide);
    preview_->setFrameShape(QFrame::StyledPanel);
    preview_->setAlignment(Qt::AlignCenter);

    auto* buttons = new QDialogButtonBox;
    ok_ = buttons->addButton(Tr(Text::Ok), QDialogButtonBox::AcceptRole);
    ok_->setObjectName("ok");
    buttons->addButton(Tr(Text::Cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(preview_, 0, Qt::AlignTop);
    // Installing the layout on the dialog makes it the parent of the widgets created above without
    // one, so they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // Setting the default fires textChanged and so UpdateOk, which uses ok_; this has to stay
    // after the buttons are made.
    if (withFile)
        category_->setText(QStringLiteral("P"));
    setMinimumWidth(480);
    UpdateOk();
}

void PictureDetailsDialog::ShowPreview(const QImage& picture) {
    // The picture gets a box of 156 by 156, 4 less than the label each way, which leaves room for
    // the frame. A null picture clears the preview.
    preview_->setPixmap(picture.isNull() ? QPixmap()
                                         : QPixmap::fromImage(PictureInBox(picture, QSize(kPreviewSide, kPreviewSide) - QSize(4, 4))));
}

// Runs on every change of the path, typed or set by Browse, so half-typed paths are normal here
// and just empty the preview.
void PictureDetailsDialog::FileChanged() {
    const QFileInfo info(FileName());
    if (info.isFile()) {
        ShowPreview(ReadPicture(info.filePath(), KindOfFile(info.filePath())));
        // Only an empty description is filled, so typed text survives a change of file.
        // "harbour.old.jpg" gives "harbour.old".
        if (description_->text().isEmpty())
            description_->setText(info.completeBaseName());
    } else {
        ShowPreview({});
    }
    UpdateOk();
}

void PictureDetailsDialog::Browse() {
    // Starts in the folder of the path already entered. Cancelling returns an empty string and
    // leaves the field alone; a choice goes through setText and so triggers FileChanged.
    const QString chosen = QFileDialog::getOpenFileName(this, Tr(Text::NewPicture), QFileInfo(FileName()).path(), PictureFileFilter());
    if (!chosen.isEmpty())
        file_->setText(chosen);
}

void PictureDetailsDialog::UpdateOk() {
    // A category is needed in both modes, an existing file only when there is a file field.
    ok_->setEnabled(!category_->text().isEmpty() && (file_ == nullptr || QFileInfo(FileName()).isFile()));
}

QString PictureDetailsDialog::FileName() const { return file_ == nullptr ? QString() : file_->text().trimmed(); }

PictureEntry PictureDetailsDialog::Details() const {
    // Starting from the stored entry keeps what the window doesn't show, such as Number, File and
    // Kind.
    PictureEntry details = entry_;
    details.Description = description_->text().trimmed();
    details.Category = category_->text();
    details.Year = year_->value();
    return details;
}

int AddPictureByDialog(QWidget* owner) {
    PictureDetailsDialog dialog(owner);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    const int number = Archive().Register(dialog.FileName(), dialog.Details());
    // Number 0 means that nothing was registered; it is also what a cancelled window returns.
    if (number == 0)
        QMessageBox::warning(owner, Tr(Text::NewPicture), Tr(Text::CannotAdd));
    return number;
}

bool EditPictureByDialog(QWidget* owner, int number) {
    const std::optional<PictureEntry> entry = Archive().Find(number);
    if (!entry)
        return false;
    PictureDetailsDialog dialog(owner, *entry, Archive().Picture(*entry));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const PictureEntry changed = dialog.Details();
    // Only the three editable fields can differ. Without a change Update is not called and the
    // result is false, as it is after a cancel.
    const bool differs = changed.Description != entry->Description || changed.Category != entry->Category ||
                         changed.Year != entry->Year;
    return differs && Archive().Update(changed);
}

}  // namespace xpict
