/*
 * A dialog that writes the open database to a set of backup files in a chosen folder, or reads
 * such a set back. DirectionChanged derives the free space text, the visible widgets, the list of
 * sets and the state of the start button from the chosen medium and direction, so a change of
 * either ends there. StartClick locks the choices and runs RunBackup or RunRestore, which hand the
 * folder and askForDisk to SwappedDisks and report back through ShowProgress. A restore replaces
 * the contents of db_ only after the set was read without a problem, then saves them and closes
 * the dialog.
 */
#include "exchange/diskback.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/textutil.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "exchange/diskbackdrives.h"
#include "exchange/diskbackread.h"
#include "exchange/diskbackwrite.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 870, kHelpContext = 35;
constexpr int kTagBackup = 871, kTagRestore = 872, kTagStart = 877, kTagExit = 460, kTagHelp = 85;
constexpr int kPersonsText = 874, kFamiliesText = 875, kSharedText = 880;
constexpr int kInsertDiskText = 40, kDeleteOldText = 1665, kInformationCaption = 48;
constexpr int kOtherFolderText = 2350, kFreeSpaceText = 2351, kBackupDoneText = 2352;
constexpr int kBackupFailedText = 2353, kRestoreRefusedText = 2354, kChooseFolderText = 2355;
constexpr int kMaxFileNameLength = 120;
// Item data that marks the entry which opens the folder dialog. The drive entries carry absolute
// paths there, so the two cannot be confused.
const QString kOtherFolder = QStringLiteral("other");

}  // namespace

Tdiskback_f::Tdiskback_f(QWidget* owner, Database& db)
    : QDialog(owner),
      drivecombo(new QComboBox(this)),
      freelabel(new QLabel(this)),
      backupbut(new TLangRadioButton(kTagBackup, this)),
      restorebut(new TLangRadioButton(kTagRestore, this)),
      deleteold(new QCheckBox(this)),
      deletelabel(new QLabel(this)),
      readlist(new QListWidget(this)),
      startbut(new TLangButton(kTagStart, this)),
      Gauge1(new QProgressBar(this)),
      Gauge2(new QProgressBar(this)),
      Gauge3(new QProgressBar(this)),
      helpbut(new TLangButton(kTagHelp, this)),
      exitbut(new TLangButton(kTagExit, this)),
      db_(db) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetHelpContext(this, kHelpContext);
    drivecombo->setObjectName(QStringLiteral("drivecombo"));
    readlist->setObjectName(QStringLiteral("readlist"));
    deleteold->setObjectName(QStringLiteral("deleteold"));
    // Both questions are members that can be replaced, and they are read only when a run needs
    // them, so a replacement set before the start button is clicked takes effect.
    askForDisk = [this](int disk) { return PromptForDisk(disk); };
    askTargetFile = [this](const QString& proposed) { return AskTargetFile(proposed); };

    auto* drives = new QHBoxLayout;
    drives->addWidget(drivecombo, 1);
    drives->addWidget(freelabel);
    auto* direction = new QHBoxLayout;
    direction->addWidget(backupbut);
    direction->addWidget(restorebut);
    direction->addStretch();
    auto* deleting = new QHBoxLayout;
    deleting->addWidget(deleteold);
    deleting->addWidget(deletelabel, 1);
    auto* gauges = new QGridLayout;
    const int texts[] = {kPersonsText, kFamiliesText, kSharedText};
    QProgressBar* bars[] = {Gauge1, Gauge2, Gauge3};
    for (int i = 0; i < 3; ++i) {
        gauges->addWidget(new TLangLabel(texts[i], this), i, 0);
        gauges->addWidget(bars[i], i, 1);
        // The range matches the percentage that ShowProgress computes.
        bars[i]->setRange(0, 100);
        bars[i]->setValue(0);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(startbut);
    buttons->addStretch();
    buttons->addWidget(helpbut);
    buttons->addWidget(exitbut);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(drives);
    layout->addLayout(direction);
    layout->addLayout(deleting);
    layout->addWidget(readlist, 3);
    layout->addStretch(1);
    layout->addLayout(gauges);
    layout->addLayout(buttons);
    // Otherwise Enter could press a button of the dialog and start a backup or a restore unasked.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    resize(460, 400);

    FillDrives();
    // Checked before the signals are connected, so this runs no handler; the call at the end of
    // the constructor sets up the first state instead.
    backupbut->setChecked(true);
    // activated comes only from the user, not from setCurrentIndex, so the code can move the
    // selection without entering DriveChanged again. It also comes when the same entry is picked
    // again, which lets "Other folder" open its dialog repeatedly.
    connect(drivecombo, &QComboBox::activated, this, [this] { DriveChanged(); });
    // A switch of direction toggles both buttons and so runs DirectionChanged twice; each run
    // works out the whole state anew.
    connect(backupbut, &QRadioButton::toggled, this, [this] { DirectionChanged(); });
    connect(restorebut, &QRadioButton::toggled, this, [this] { DirectionChanged(); });
    connect(startbut, &QPushButton::clicked, this, &Tdiskback_f::StartClick);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    connect(exitbut, &QPushButton::clicked, this, &QDialog::accept);
    DirectionChanged();
}

// The entry shows the path with native separators but keeps the plain path as data, which findData
// and MediumFolder use. Without any removable medium "Other folder" is entry 0 and gets selected;
// MediumFolder is then empty and the start button stays disabled.
void Tdiskback_f::FillDrives() {
    for (const QString& root : RemovableMediaRoots()) drivecombo->addItem(QDir::toNativeSeparators(root), root);
    drivecombo->addItem(LangQ(kOtherFolderText), kOtherFolder);
    drivecombo->setCurrentIndex(0);
    lastDrive_ = 0;
}

void Tdiskback_f::SetMediumFolder(const QString& folder) {
    int index = drivecombo->findData(folder);
    // "Other folder" has to stay last. With two drives the count is 3, so the new folder goes in
    // at index 2 and "Other folder" moves to 3.
    if (index < 0) {
        index = drivecombo->count() - 1;  // before "Other folder..."
        drivecombo->insertItem(index, QDir::toNativeSeparators(folder), folder);
    }
    drivecombo->setCurrentIndex(index);
    // Remembered so that a folder dialog cancelled later returns to this entry.
    lastDrive_ = index;
    DirectionChanged();
}

QString Tdiskback_f::MediumFolder() const {
    const QString data = drivecombo->currentData().toString();
    return data == kOtherFolder ? QString() : data;
}

void Tdiskback_f::DriveChanged() {
    if (drivecombo->currentData().toString() != kOtherFolder) {
        lastDrive_ = drivecombo->currentIndex();
        DirectionChanged();
        return;
    }
    const QString folder = QFileDialog::getExistingDirectory(this, LangQ(kChooseFolderText), QDir::homePath());
    // After a cancel the label, the list and the start button still describe the previous entry,
    // so only the selection has to go back.
    if (folder.isEmpty()) {
        drivecombo->setCurrentIndex(lastDrive_);
        return;
    }
    SetMediumFolder(folder);
}

// Backup shows the deleting choice; restore the sets found on the medium.
void Tdiskback_f::DirectionChanged() {
    const QString folder = MediumFolder();
    freelabel->setText(folder.isEmpty() ? QString()
                                        : LangQ(kFreeSpaceText) + QLatin1Char(' ') +
                                              QLocale().formattedDataSize(FreeBytesOn(folder)));
    const bool backup = backupbut->isChecked();
    const bool restore = restorebut->isChecked();
    deleteold->setVisible(backup);
    deletelabel->setVisible(backup);
    deletelabel->setText(LangQ(kDeleteOldText) + QDir::toNativeSeparators(folder));
    readlist->setVisible(restore);
    // The list must be filled before the next line, which enables the start button for a restore
    // only if at least one set was found. That line also enables the button again after a run.
    if (restore) FillReadList();
    startbut->setEnabled(!folder.isEmpty() && (backup || (restore && readlist->count() > 0)));
}

void Tdiskback_f::FillReadList() {
    readlist->clear();
    const QString folder = MediumFolder();
    if (folder.isEmpty()) return;
    // A set is recognized by its file with the suffix "1". Only that last suffix is removed, so
    // "family.old.1" is listed as "family.old", the name RunRestore passes on.
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.1")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) readlist->addItem(file.completeBaseName());
    // Filling the list selects nothing by itself, and RunRestore returns at once without a current
    // row.
    if (readlist->count() > 0) readlist->setCurrentRow(0);
}

void Tdiskback_f::StartClick() {
    // ShowProgress processes events during the run, so the controls that could begin or redirect a
    // run are disabled first.
    backupbut->setEnabled(false);
    restorebut->setEnabled(false);
    startbut->setEnabled(false);
    if (backupbut->isChecked())
        RunBackup();
    else
        RunRestore();
    backupbut->setEnabled(true);
    restorebut->setEnabled(true);
    // A completed restore has already closed the dialog through accept. In the other cases this
    // refreshes the free space and the list of sets and enables the start button again, which is
    // not done above.
    if (isVisible()) DirectionChanged();
}

void Tdiskback_f::RunBackup() {
    SwappedDisks media(PathFromQ(MediumFolder()), askForDisk, true);
    UI().SetBusyCursor(true);
    const BackupOutcome outcome = WriteBackupSet(
        db_, media, deleteold->isChecked(),
        [this](BackupList list, int64_t done, int64_t total) { ShowProgress(list, done, total); });
    UI().SetBusyCursor(false);
    if (outcome.done)
        UI().ShowMessage(LangText(kInformationCaption),
                         WithNumbers(LangText(kBackupDoneText), {static_cast<int64_t>(outcome.files.size())}));
    else
        UI().ShowMessage(LangText(kInformationCaption), LangText(kBackupFailedText) + " " + outcome.problem);
}

// The questions come first and the reading second, and db_ is replaced last. A cancelled question
// or a refused set therefore returns while the open database still has its contents and its file
// name.
void Tdiskback_f::RunRestore() {
    if (!readlist->currentItem()) return;
    const std::string setName = FromQ(readlist->currentItem()->text());
    if (AskSaveChanges(db_) == Answer::Cancel) return;
    // The set "family" is proposed as "family.ge6".
    const QString target = askTargetFile(readlist->currentItem()->text() + QStringLiteral(".ge6"));
    if (target.isEmpty()) return;

    // The set is read and checked whole before the open database is touched.
    SwappedDisks media(PathFromQ(MediumFolder()), askForDisk, false);
    UI().SetBusyCursor(true);
    RestoreOutcome outcome = ReadBackupSet(
        media, setName, [this](BackupList list, int64_t done, int64_t total) { ShowProgress(list, done, total); });
    UI().SetBusyCursor(false);
    if (!outcome.done) {
        UI().Beep();
        UI().ShowMessage(LangText(kInformationCaption), LangText(kRestoreRefusedText) + " " + outcome.problem);
        return;
    }
    db_.CurrentFileName = PathFromQ(target).substr(0, kMaxFileNameLength);
    db_.HasFileName = true;
    // Both folders are derived from the file name, so the new name must be in place before these
    // two lines.
    db_.PictureDir = PictureDirOf(db_.CurrentFileName);
    db_.WebDir = WebDirOf(db_.CurrentFileName);
    LoadDatabaseBytes(db_, outcome.image);
    // Until the save below, the restored contents exist only in memory under the new name.
    db_.Modified = true;
    SaveDatabase(db_);
    accept();
}

// The list number picks the gauge: 0 persons, 1 families, 2 shared texts, in the order the
// constructor lays them out. Other values would read past the array.
void Tdiskback_f::ShowProgress(int list, int64_t done, int64_t total) {
    QProgressBar* bars[] = {Gauge1, Gauge2, Gauge3};
    // 50 of 200 gives 25. An empty list has a total of 0 and shows as full, which also avoids a
    // division by zero.
    const int percent = total > 0 ? static_cast<int>(100 * done / total) : 100;
    // Reports that do not move the gauge end here, so a long list does not process events for each
    // record.
    if (bars[list]->value() == percent) return;
    bars[list]->setValue(percent);
    // Lets the gauge repaint while the run holds the main thread; clicks and keys wait until the
    // run is over.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool Tdiskback_f::PromptForDisk(int disk) {
    UI().Beep();
    QMessageBox box(QMessageBox::Warning, windowTitle(), ToQ(WithNumbers(LangText(kInsertDiskText), {disk})),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    // Closing the box with Escape counts as Cancel and so gives false.
    return box.exec() == QMessageBox::Ok;
}

QString Tdiskback_f::AskTargetFile(const QString& proposed) {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Kinreed data (*.ge6)"));
    dialog.setDefaultSuffix(QStringLiteral("ge6"));
    // The dialog asks before an existing file is chosen as the target.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // The proposed name has no folder, so the dialog is first moved to the folder of the open
    // database, if that has a file.
    if (db_.HasFileName) dialog.setDirectory(QFileInfo(PathToQ(db_.CurrentFileName)).absolutePath());
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void RegisterDiskBackupWindow() {
    // The database is looked up when the window is opened, not at registration. exec blocks until
    // the dialog closes, so the window can live on the stack.
    RegisterWindow(QStringLiteral("Tdiskback_f"), [](QWidget* owner, int) {
        Tdiskback_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
