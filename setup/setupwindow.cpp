/*
 * Builds the installer's dialog in code, turns the state of its widgets into an InstallRequest and
 * runs the installation from the start button. StartClick passes the window itself as the host, so
 * the installation calls back here for busy messages, for a file on a disk not yet inserted and
 * for importing pictures. The dialog is accepted only after a successful run; a failed one leaves
 * it open with the choices intact.
 */
#include "setupwindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

#include "app/msgbox.h"
#include "installtexts.h"
#include "picturelibrary.h"

namespace kinreed::setup {

namespace {

// The widgets get these numbers as they stand, while InstallerText is given languageBase_ plus the
// number.
constexpr int kHeadingText = 0, kFolderText = 3, kStartText = 6, kExitText = 7, kDemoGroupText = 8, kDemoText = 9;
constexpr int kDiskText = 10, kInstalledText = 11;

bool IsEnglish(const QString& name) { return name.compare(QStringLiteral("english"), Qt::CaseInsensitive) == 0; }

}  // namespace

// Each widget has a parent and each inner layout is handed to an outer one by addLayout, so Qt
// deletes them with the dialog.
Tmainform_f::Tmainform_f(const std::filesystem::path& installer, int languageBase, QWidget* parent)
    : QDialog(parent), installer_(installer), languageBase_(languageBase) {
    setWindowTitle(QStringLiteral("Kinreed 6.0"));
    heading = new TLangLabel(kHeadingText, this);
    heading->setAlignment(Qt::AlignCenter);
    QFont large = heading->font();
    large.setPointSize(20);
    large.setBold(true);
    large.setItalic(true);
    heading->setFont(large);
    heading->setStyleSheet(QStringLiteral("color: red"));

    auto* folderBox = new TLangGroupBox(kFolderText, this);
    eddest = new QLineEdit(QDir::home().filePath(QStringLiteral("Kinreed")), folderBox);
    eddest->setObjectName(QStringLiteral("eddest"));
    (new QVBoxLayout(folderBox))->addWidget(eddest);
    auto* demoBox = new TLangGroupBox(kDemoGroupText, this);
    demobut = new TLangCheckBox(kDemoText, demoBox);
    demobut->setChecked(true);
    (new QVBoxLayout(demoBox))->addWidget(demobut);

    langlist = new QListWidget(this);
    langlist->setObjectName(QStringLiteral("langlist"));
    for (const std::string& pack : LanguagePacks(installer_)) {
        // Naming the list as parent appends the item, so the rows keep the order of LanguagePacks.
        auto* item = new QListWidgetItem(QString::fromStdString(pack), langlist);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A check box shows only once a state is set, so the unticked packs need theirs set too.
        item->setCheckState(IsEnglish(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
    langlist->setMaximumWidth(160);

    startbut = new TLangButton(kStartText, this);
    exitbut = new TLangButton(kExitText, this);
    startbut->setDefault(true);
    connect(startbut, &QPushButton::clicked, this, &Tmainform_f::StartClick);
    connect(exitbut, &QPushButton::clicked, this, &QDialog::reject);

    auto* choices = new QVBoxLayout;
    choices->addWidget(folderBox);
    choices->addWidget(demoBox);
    choices->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(choices, 1);
    body->addWidget(langlist);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(startbut);
    buttons->addWidget(exitbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(560, 320);
    // Comes after resize(), so that the final size is centred; without a screen the position is
    // left alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Reads the widgets at the moment of the call. The destination is taken as typed and the packs
// come in list order; with none ticked the list is empty.
InstallRequest Tmainform_f::Request() const {
    InstallRequest request;
    request.installer = installer_;
    request.destination = eddest->text().toStdString();
    request.languageBase = languageBase_;
    request.demo = demobut->isChecked();
    for (int row = 0; row < langlist->count(); ++row)
        if (langlist->item(row)->checkState() == Qt::Checked) request.packs.push_back(langlist->item(row)->text().toStdString());
    return request;
}

void Tmainform_f::StartClick() {
    const InstallOutcome outcome = RunInstallation(Request(), *this, CurrentUserPlaces());
    // Comes before the outcome is looked at, so the busy message is gone on success and failure
    // alike.
    HideBusyMessage();
    if (!outcome.done) {
        QMessageBox::critical(this, QStringLiteral("Error"), QString::fromStdString(outcome.problem));
        return;  // the window stays open
    }
    QMessageBox::information(this, windowTitle(), QString::fromStdString(InstallerText(languageBase_ + kInstalledText)));
    accept();
}

void Tmainform_f::ShowBusyMessage(const std::string& text) {
    // Created at first use and then reused. The QPointer turns null if the message window is
    // destroyed, and the next call makes a new one.
    if (!busy_) busy_ = new Tmsgbox_f(this);
    busy_->ShowText(QString::fromStdString(text));
}

void Tmainform_f::HideBusyMessage() {
    if (busy_) busy_->hide();
}

// Returns at once when the file is there. Otherwise OK only leads to another look, and the
// question comes back until the file appears or the user cancels. An error while looking counts as
// a missing file.
bool Tmainform_f::WaitForDisk(const std::filesystem::path& file) {
    std::error_code ec;
    while (!std::filesystem::exists(file, ec)) {
        const auto answer = QMessageBox::information(this, windowTitle(),
                                                     QString::fromStdString(InstallerText(languageBase_ + kDiskText)),
                                                     QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok) return false;
    }
    return true;
}

bool Tmainform_f::ImportPictures(const std::filesystem::path& destination, const std::filesystem::path& folder) {
    return ImportPictureFolder(destination, folder, this);
}

}  // namespace kinreed::setup
