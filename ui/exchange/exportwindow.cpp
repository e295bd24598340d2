/*
 * A dialog that exports the database, or the part of it around one person, as a GEDCOM file. The
 * constructor builds the radio buttons and the person grid and hands them to Arrange of the base
 * class. SelectFileClick must choose a file before the start button is enabled; StartClick then
 * gathers the choices into options, has WriteGedcom produce the bytes in memory and writes them to
 * that file. The dialog stays open afterwards, so the same choices can be changed and exported
 * again.
 */
#include "exchange/exportwindow.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "app/langtext.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/wholefile.h"
#include "entry/persgrid.h"
#include "exchange/gedcomexport.h"
#include "exchange/gedcommappingbox.h"
#include "exchange/gedcomscope.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1090, kFirstScopeText = 1082, kMappingText = 1080, kOptionsText = 81;
constexpr int kUnicodeText = 1614, kAnsiText = 1615, kRtfText = 1616, kPlainText = 1617, kUtf8Text = 2400;
constexpr int kTagSelectFile = 1089, kTagStart = 1091;
constexpr int kInformationCaption = 48, kWrittenText = 25;
constexpr int kMessageNoPerson = 1680;  // language text 1695
constexpr int kCannotCreateText = 1696;
constexpr int kHelpContext = 26;
constexpr int kProposedNameLength = 50;

// The database's file name without folder, as a GEDCOM file.
QString ProposedFileName(const std::string& databaseFile) {
    // Only the last suffix is replaced: "family.old.ge6" becomes "family.old.GED".
    return (QFileInfo(PathToQ(databaseFile)).completeBaseName() + QStringLiteral(".GED")).left(kProposedNameLength);
}

}  // namespace

Texport_f::Texport_f(QWidget* owner, Database& db)
    : TGedcomWindow(owner, db.Header, kCaptionText, kMappingText, kHelpContext), db_(db) {
    setObjectName(QStringLiteral("export"));  // names the grid's stored column widths
    grid = new tpersgrid(this, db_, db_.Index, this);
    selfilebut = new TLangButton(kTagSelectFile, this);
    name = new QLabel(this);
    name->setObjectName(QStringLiteral("name"));
    name->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A long path is cut at the label's edge instead of widening the window.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    startbut = new TLangButton(kTagStart, this);
    // StartClick relies on file_ being set, so the button waits for SelectFileClick.
    startbut->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selfilebut);
    buttons->addWidget(name, 1);
    buttons->addWidget(startbut);
    // The two build methods create the radio buttons, so Scope and StartClick depend on this call
    // having been made.
    Arrange({BuildScopeBox(), BuildOptionsBox()}, grid, buttons);

    connect(selfilebut, &QPushButton::clicked, this, &Texport_f::SelectFileClick);
    connect(startbut, &QPushButton::clicked, this, &Texport_f::StartClick);
    // A scope other than the whole database starts from the grid's current person, which is the
    // one on this row unless the user moves.
    grid->PositionOnRow(db_.CurrentGridRow);
}

QWidget* Texport_f::BuildScopeBox() {
    auto* box = new QGroupBox(this);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(2);
    // The captions are consecutive language texts and the scopes count from 1. Index 2, for
    // example, has text 1084, the object name "radio3" and scope 3.
    for (int i = 0; i < kScopes; ++i) {
        radio[i] = new TLangRadioButton(kFirstScopeText + i, box);
        radio[i]->setObjectName(QStringLiteral("radio%1").arg(i + 1));
        layout->addWidget(radio[i]);
    }
    radio[kWholeDatabaseScope - 1]->setChecked(true);
    return box;
}

// Two choices side by side: the character set and the form of the notes. UTF-8 says in its
// caption that current programs read it best; the 16-bit form stays for older ones.
QWidget* Texport_f::BuildOptionsBox() {
    auto* box = new TLangGroupBox(kOptionsText, this);
    radiounicode = new TLangRadioButton(kUnicodeText, box);
    radioansi = new TLangRadioButton(kAnsiText, box);
    radioutf8 = new TLangRadioButton(kUtf8Text, box);
    radioRTF = new TLangRadioButton(kRtfText, box);
    radioplain = new TLangRadioButton(kPlainText, box);
    radiounicode->setObjectName(QStringLiteral("radiounicode"));
    radioansi->setObjectName(QStringLiteral("radioansi"));
    radioutf8->setObjectName(QStringLiteral("radioutf8"));
    radioRTF->setObjectName(QStringLiteral("radioRTF"));
    radioplain->setObjectName(QStringLiteral("radioplain"));
    // Radio buttons with the same parent exclude each other. Without the two groups, choosing a
    // form for the notes would clear the character set.
    auto* characterSet = new QButtonGroup(box);
    characterSet->addButton(radiounicode);
    characterSet->addButton(radioansi);
    characterSet->addButton(radioutf8);
    auto* noteForm = new QButtonGroup(box);
    noteForm->addButton(radioRTF);
    noteForm->addButton(radioplain);
    radioansi->setChecked(true);
    radioplain->setChecked(true);
    auto* layout = new QGridLayout(box);
    layout->setVerticalSpacing(2);
    layout->addWidget(radiounicode, 0, 0);
    layout->addWidget(radioansi, 1, 0);
    layout->addWidget(radioutf8, 2, 0);
    layout->addWidget(radioRTF, 0, 1);
    layout->addWidget(radioplain, 1, 1);
    return box;
}

int Texport_f::Scope() const {
    for (int i = 0; i < kScopes; ++i)
        if (radio[i]->isChecked()) return i + 1;
    // Reached only if no button is checked.
    return kWholeDatabaseScope;
}

void Texport_f::SelectFileClick() {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("GEDCOM data (*.ged)"));
    dialog.setDefaultSuffix(QStringLiteral("ged"));
    if (db_.HasFileName) dialog.setDirectory(QFileInfo(PathToQ(db_.CurrentFileName)).absolutePath());
    dialog.selectFile(ProposedFileName(db_.CurrentFileName));
    // A cancel keeps the file chosen earlier, and the start button stays as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    file_ = dialog.selectedFiles().first();
    name->setText(QDir::toNativeSeparators(file_));
    // The label cuts a long path, so the tool tip shows it in full.
    name->setToolTip(name->text());
    startbut->setEnabled(true);
}

void Texport_f::StartClick() {
    // Stored before the export, so the tags are kept even if the export fails.
    mapping->StoreMapping();
    GedcomExportOptions options;
    options.scope = Scope();
    // For the whole database the grid's current person plays no part, and 0 is passed.
    options.person = options.scope == kWholeDatabaseScope ? 0 : grid->CurrentPerson();
    // Anything but the two explicit choices falls through to Ansi, which is also the choice the
    // dialog opens with.
    options.charset = radioutf8->isChecked()      ? GedcomCharset::Utf8
                      : radiounicode->isChecked() ? GedcomCharset::SixteenBit
                                                  : GedcomCharset::Ansi;
    options.rtfNotes = radioRTF->isChecked();
    options.mapping = mapping->Mapping();
    options.fileName = FromQ(QDir::toNativeSeparators(file_));

    UI().SetBusyCursor(true);
    const std::optional<std::string> bytes = WriteGedcom(db_, options);
    // Without bytes the second half is not evaluated, so an existing file is not touched when
    // nothing was selected. The two checks below tell this case from a file that could not be
    // written.
    const bool written = bytes && WriteFileDurably(PathFromQ(file_), *bytes);
    UI().SetBusyCursor(false);
    if (!bytes) {
        // Only a walk from a chosen person can select nothing.
        ShowNumberedError(kMessageNoPerson, true);
        return;
    }
    if (!written) {
        UI().Beep();
        UI().ShowMessage(LangText(kInformationCaption),
                         LangText(kCannotCreateText) + " " + FromQ(QDir::toNativeSeparators(file_)));
        return;
    }
    UI().ShowMessage(LangText(kInformationCaption), LangText(kWrittenText));
}

void RegisterGedcomExportWindow() {
    // The database is fetched when the window is opened, and exec keeps the window on the stack
    // alive until it closes.
    RegisterWindow(QStringLiteral("Texport_f"), [](QWidget* owner, int) {
        Texport_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
