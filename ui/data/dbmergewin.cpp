/*
 * Lets the user choose a second database file and merges it into the open one. SetFile alone
 * changes the stored path, the label and the state of the start button, which keeps the three in
 * step. StartClick hands the path to MergeDatabaseFile and turns the status it gets back into an
 * error message or a summary of the counts.
 */
#include "data/dbmergewin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/databasedialogs.h"
#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/qtext.h"
#include "app/textutil.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/dbmerge.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1030, kHelpContext = 34;
constexpr int kCloseTag = 460, kHelpTag = 85, kSelectTag = 1031, kStartTag = 1032;
constexpr int kCannotOpenError = 5, kDamagedError = 1786;
constexpr int kTextInformation = 48, kTextCounts = 2270, kTextDroppedPictures = 2271;

}  // namespace

Tdbmerge_f::Tdbmerge_f(QWidget* owner, Database& db)
    : QDialog(owner),
      jspeedbutton1(new TLangSpeedButton(kCloseTag, this)),
      jspeedbutton2(new TLangSpeedButton(kHelpTag, this)),
      selectbut(new TLangButton(kSelectTag, this)),
      startbut(new TLangButton(kStartTag, this)),
      filename(new QLabel(this)),
      db_(db) {
    setObjectName(QStringLiteral("dbmerge"));
    setWindowTitle(LangQ(kCaptionText));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetHelpContext(this, kHelpContext);
    auto* tools = new QHBoxLayout;
    tools->addWidget(jspeedbutton1);
    tools->addWidget(jspeedbutton2);
    tools->addStretch(1);
    filename->setMinimumWidth(360);
    filename->setFrameShape(QFrame::StyledPanel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selectbut);
    buttons->addWidget(startbut);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(tools);
    column->addWidget(filename);
    column->addLayout(buttons);
    column->addStretch(1);
    // No file is chosen yet; SetFile enables the button with the first path that is not empty.
    startbut->setEnabled(false);
    connect(jspeedbutton1, &QToolButton::clicked, this, &QDialog::reject);
    connect(jspeedbutton2, &QToolButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    connect(selectbut, &QPushButton::clicked, this, &Tdbmerge_f::SelectClick);
    connect(startbut, &QPushButton::clicked, this, &Tdbmerge_f::StartClick);
}

void Tdbmerge_f::SetFile(const std::string& path) {
    file_ = path;
    filename->setText(PathToQ(path));
    startbut->setEnabled(!path.empty());
    // Comes after the enabling, because a disabled widget does not take the focus.
    if (!path.empty()) startbut->setFocus();
}

void Tdbmerge_f::SelectClick() {
    const QString chosen = AskOpenDatabaseName(this);
    // An empty answer leaves the file chosen earlier in place.
    if (!chosen.isEmpty()) SetFile(PathFromQ(chosen));
}

void Tdbmerge_f::StartClick() {
    // The button is disabled without a file, but this method is public and can be called without
    // it.
    if (file_.empty()) return;
    const DatabaseMergeResult result = MergeDatabaseFile(db_, file_);
    if (result.status == DatabaseMergeResult::Status::CannotOpen) {
        ShowNumberedError(kCannotOpenError, true);
        return;
    }
    if (result.status == DatabaseMergeResult::Status::Damaged) {
        ShowNumberedError(kDamagedError, true);
        return;
    }
    // The counts go in by position, so their order here has to agree with language text 2270.
    std::string told = WithNumbers(LangText(kTextCounts), {result.persons, result.families, result.shared, result.sharedMatched});
    // With 0 dropped pictures the message is the counts alone; otherwise a second line follows.
    if (result.droppedPictures > 0) told += "\n" + WithNumbers(LangText(kTextDroppedPictures), {result.droppedPictures});
    UI().ShowMessage(LangText(kTextInformation), told);
    accept();
}

void RegisterDatabaseMergeWindow() {
    RegisterWindow(QStringLiteral("Tdbmerge_f"), [](QWidget* owner, int) {
        Tdbmerge_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
