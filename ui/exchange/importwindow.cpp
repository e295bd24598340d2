/*
 * Reads a GEDCOM file into the database in two stages. Choosing a file only scans it:
 * ScanChosenFile lists the tags the shown mapping rejects, and a changed mapping repeats the scan.
 * ImportClick then stores the mapping, runs the import and puts the rejected lines in the same
 * list. scanShown_ tells whether the list holds a scan's tags; rejectedLines_, from which printing
 * and saving work, is filled only by an import.
 */
#include "exchange/importwindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>
#include <initializer_list>

#include "app/langtext.h"
#include "app/textutil.h"
#include "app/qtext.h"
#include "app/profile.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/wholefile.h"
#include "exchange/gedcomimport.h"
#include "exchange/gedcommappingbox.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1070, kStepsText = 1079, kMappingText = 1077, kResultText = 1078;
constexpr int kTagSelectFile = 1071, kTagImport = 1072, kTagNew = 1073, kTagAdd = 1074;
constexpr int kSubmitterText = 1075, kReadText = 87, kRejectedText = 1076;
constexpr int kTagPrint = 924;
constexpr int kUnmappedTagsText = 2401, kEveryTagTakenText = 2402, kTagSaveList = 2403;
constexpr int kCannotCreateText = 1696, kInformationCaption = 48;
constexpr int kMessageCannotOpen = 5;  // language text 20
constexpr int kMessageNotGedcom = 17;  // language text 32
constexpr int kHelpContext = 25;
const QString kNoSubmitter = QStringLiteral("???");

// A file's name without its folder, for a caption: an "&" in it is no access key.
QString ShortName(const QString& path) {
    // Qt shows a doubled "&" in a caption as a single one: A&B.ged is passed on as A&&B.ged and
    // read by the user as A&B.ged.
    return QFileInfo(path).fileName().replace(QStringLiteral("&"), QStringLiteral("&&"));
}

}  // namespace

// Arrange comes before the connections because its arguments create the buttons. C++ does not fix
// the order in which arguments are evaluated, so neither Build method may use a control made by
// the other.
Timport_f::Timport_f(QWidget* owner, Database& db)
    : TGedcomWindow(owner, db.Header, kCaptionText, kMappingText, kHelpContext), db_(db) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Arrange({BuildStepsBox()}, BuildResultBox(), buttons);

    connect(gedbut, &QPushButton::clicked, this, &Timport_f::SelectFileClick);
    connect(importbut, &QPushButton::clicked, this, &Timport_f::ImportClick);
    connect(savebut, &QPushButton::clicked, this, &Timport_f::SaveListClick);
    for (QComboBox* box : mapping->imexp)
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            // Once an import has filled the list, or a scan has failed, a changed mapping must not
            // rescan: the tag counts would replace the rejected lines the user may still want to
            // print or save.
            if (scanShown_) ScanChosenFile();
        });
    connect(printbut, &QPushButton::clicked, this, [this] {
        // The report window is given only its number, so caption and lines have to be in the
        // shared job before it opens.
        tlistparm& job = Job();
        job.SetCaption(FromQ(windowTitle()));
        job.Lines = rejectedLines_;
        OpenWindow(QStringLiteral("Tlistwind5_f"), this, kRejectedLinesReport);
    });
}

QWidget* Timport_f::BuildStepsBox() {
    auto* box = new TLangGroupBox(kStepsText, this);
    gedbut = new TLangButton(kTagSelectFile, box);
    radionew = new TLangRadioButton(kTagNew, box);
    radioadd = new TLangRadioButton(kTagAdd, box);
    importbut = new TLangButton(kTagImport, box);
    radionew->setObjectName(QStringLiteral("radionew"));
    radioadd->setObjectName(QStringLiteral("radioadd"));
    radionew->setChecked(true);
    // There is no file to import yet; SelectFileClick enables the button together with setting
    // file_.
    importbut->setEnabled(false);
    // Needs radioadd, so it cannot move above the line that makes it.
    ShowDatabaseName();
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(gedbut);
    layout->addWidget(radionew);
    layout->addWidget(radioadd);
    layout->addWidget(importbut);
    return box;
}

QWidget* Timport_f::BuildResultBox() {
    auto* box = new TLangGroupBox(kResultText, this);
    subname = new QLabel(kNoSubmitter, box);
    subname->setObjectName(QStringLiteral("subname"));
    result = new QLabel(box);
    result->setObjectName(QStringLiteral("result"));
    badtags = new QLabel(box);
    badtags->setObjectName(QStringLiteral("badtags"));
    Gauge1 = new QProgressBar(box);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    // The range matches the percentages the import's progress callback delivers, so they go in
    // unconverted.
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    list = new QListWidget(box);
    list->setObjectName(QStringLiteral("list"));
    list->setUniformItemSizes(true);  // up to 9999 lines
    // The line numbers are padded with blanks, which line up only in a fixed-pitch font.
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    printbut = new TLangButton(kTagPrint, box);
    printbut->setEnabled(false);
    savebut = new TLangButton(kTagSaveList, box);
    savebut->setObjectName(QStringLiteral("savebut"));
    savebut->setEnabled(false);

    auto* submitter = new QHBoxLayout;
    submitter->addWidget(new TLangLabel(kSubmitterText, box));
    submitter->addWidget(subname, 1);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(submitter);
    layout->addWidget(result);
    layout->addWidget(badtags);
    layout->addWidget(Gauge1);
    layout->addWidget(list, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addStretch();
    listButtons->addWidget(savebut);
    listButtons->addWidget(printbut);
    layout->addLayout(listButtons);
    return box;
}

// The add choice names the database it adds to.
void Timport_f::ShowDatabaseName() {
    const QString database = PathToQ(db_.CurrentFileName);
    SetCaption(radioadd, LangQ(kTagAdd) + ShortName(database));
    radioadd->setToolTip(database);
}

// A cancelled dialog returns before anything is touched, so an earlier choice and its caption stay
// valid. The import button is enabled whatever the scan finds: a scan fails without a message, and
// ImportClick is where the user is told why.
void Timport_f::SelectFileClick() {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("GEDCOM data (*.ged)"));
    dialog.setDefaultSuffix(QStringLiteral("GED"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    file_ = dialog.selectedFiles().first();
    SetCaption(importbut, LangQ(kTagImport) + ShortName(file_));
    importbut->setToolTip(file_);
    importbut->setEnabled(true);
    ScanChosenFile();
}

void Timport_f::ScanChosenFile() {
    // The mapping on show goes into a copy of the profile. Trying out mappings therefore changes
    // no stored setting; only ImportClick stores one.
    tprofile shown = Profile();
    StoreMappingInProfile(mapping->Mapping(), shown);
    UI().SetBusyCursor(true);
    const GedcomImportResult scan = ScanGedcomFile(PathFromQ(file_), shown);
    UI().SetBusyCursor(false);
    list->clear();
    // Printing and saving work on rejected lines, which a scan does not have, so the old ones go
    // and both buttons are disabled.
    rejectedLines_.clear();
    printbut->setEnabled(false);
    savebut->setEnabled(false);
    scanShown_ = scan.status == GedcomImportResult::Status::Imported;
    if (!scanShown_) {
        badtags->clear();
        return;
    }
    badtags->setText(LangQ(scan.rejectedTags.empty() ? kEveryTagTakenText : kUnmappedTagsText));
    for (const auto& [tag, count] : scan.rejectedTags)
        list->addItem(ToQ(tag).leftJustified(8) + QString::number(count).rightJustified(7));
}

// The listed lines as a text file in UTF-8, which every editor of today reads.
void Timport_f::SaveListClick() {
    const QString file = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("Text (*.txt)"));
    if (file.isEmpty()) return;
    std::string text;
    // toStdString() gives UTF-8 whatever the encoding of the line itself. A line break follows the
    // last line too.
    for (const std::string& line : rejectedLines_) text += ToQ(line).toStdString() + "\r\n";
    if (!WriteFileDurably(PathFromQ(file), text)) {
        UI().Beep();
        UI().ShowMessage(LangText(kInformationCaption),
                         LangText(kCannotCreateText) + " " + FromQ(QDir::toNativeSeparators(file)));
    }
}

// The mapping is stored first because the call below hands over only the database, the file and
// the options. On failure the method reports and returns early, leaving the list and the texts as
// they were.
void Timport_f::ImportClick() {
    mapping->StoreMapping();
    GedcomImportOptions options;
    options.addToDatabase = radioadd->isChecked();
    options.progress = [this](GedcomImportPass, int percent) {
        Gauge1->setValue(percent);
        // Draws the bar at once instead of leaving it to the event loop, which gets no turn here
        // while the import runs.
        Gauge1->repaint();
    };
    const GedcomImportResult imported = ImportGedcomFile(db_, PathFromQ(file_), options);
    // Stands before the checks so that the bar is also empty again after a failed import.
    Gauge1->setValue(0);
    if (imported.status == GedcomImportResult::Status::CannotOpen) {
        ShowNumberedError(kMessageCannotOpen, true);
        return;
    }
    if (imported.status == GedcomImportResult::Status::NotGedcom) {
        ShowNumberedError(kMessageNotGedcom, true);
        return;
    }
    subname->setText(imported.submitterName.empty() ? kNoSubmitter : ToQ(imported.submitterName));
    result->setText(ToQ(WithNumbers(LangText(kReadText), {imported.persons, imported.families})));
    badtags->setText(ToQ(WithNumbers(LangText(kRejectedText), {imported.rejected})));
    rejectedLines_ = imported.rejectedLines;
    // From here on the list belongs to the import, and a changed mapping no longer replaces it
    // with a scan.
    scanShown_ = false;
    list->clear();
    for (const std::string& line : rejectedLines_) list->addItem(ToQ(line));
    printbut->setEnabled(list->count() > 0);
    savebut->setEnabled(list->count() > 0);
    // Reads the database's file name again, so that the add choice names the right file if the
    // import has changed it.
    ShowDatabaseName();
}

// Each opening makes a new window on the database current at that time and blocks until it is
// closed.
void RegisterGedcomImportWindow() {
    RegisterWindow(QStringLiteral("Timport_f"), [](QWidget* owner, int) {
        Timport_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
