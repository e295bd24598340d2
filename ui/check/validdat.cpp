/*
 * Lets the user pick plausibility checks and limits, runs them over the database and opens a
 * report of the findings. The settings live in the profile: the constructor loads them into the
 * controls, and both a run and the closing of the window write them back. A run keeps its result
 * in problems_ and hands it to the report job before the report window opens.
 */
#include "check/validdat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <limits>

#include "app/helpviewer.h"
#include "app/profile.h"
#include "app/textutil.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "entry/picturelibrary.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1100, kHelpContext = 30, kTagGroup = 1101, kFirstBoxTag = 1102;
constexpr int kTagOk = 459, kTagExit = 460, kTagHelp = 85;
constexpr int kMessageNoProblems = 13;
constexpr int kPictureKnownOperation = 10;
constexpr int kEditWidth = 50;
// The boxes whose limit stands beside them, in the order of the limits.
constexpr std::array<DataCheck, kLimitCount> kBoxesWithLimit = {kCheckAge, kCheckFirstMarriage, kCheckFirstChild,
                                                                kCheckLastChild};

// The picture library confirms a reference when asked about it.
bool PictureKnown(int32_t reference) {
    // The call itself carries only the operation, so the reference has to be in the parameter
    // block first. A result other than 1 counts as not known.
    PictureParameters().Number = reference;
    return CallPictureLibrary(kPictureKnownOperation) == 1;
}

}  // namespace

Tvalid_dat::Tvalid_dat(QWidget* owner, Database& db)
    : QDialog(owner),
      jgroupbox1(new TLangGroupBox(kTagGroup, this)),
      okbut(new TLangButton(kTagOk, this)),
      exitbut(new TLangButton(kTagExit, this)),
      helpbut(new TLangButton(kTagHelp, this)),
      db_(db) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetHelpContext(this, kHelpContext);
    auto* grid = new QGridLayout(jgroupbox1);
    for (int k = 0; k < kDataCheckCount; ++k) {
        jcheckboxes[k] = new TLangCheckBox(kFirstBoxTag + k, jgroupbox1);
        jcheckboxes[k]->setObjectName(QStringLiteral("jcheckbox%1").arg(k + 1));
        grid->addWidget(jcheckboxes[k], k, 0);
    }
    for (int k = 0; k < kLimitCount; ++k) {
        edits[k] = new QLineEdit(jgroupbox1);
        edits[k]->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
        edits[k]->setFixedWidth(kEditWidth);
        // The row is the index of the check the limit belongs to, so Edit1 lands in row 2 beside
        // jcheckbox3, whose number is one higher than its row.
        grid->addWidget(edits[k], kBoxesWithLimit[k], 1);
    }
    okbut->setDefault(true);
    connect(okbut, &QPushButton::clicked, this, &Tvalid_dat::okbutClick);
    connect(exitbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okbut);
    buttons->addStretch();
    buttons->addWidget(helpbut);
    buttons->addWidget(exitbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jgroupbox1);
    layout->addLayout(buttons);
    ShowSettings();
}

std::vector<ProblemReportLine> Tvalid_dat::ReportLines() const { return ProblemReportLines(db_, problems_); }

void Tvalid_dat::ShowSettings() {
    const DataCheckSettings settings = LoadDataCheckSettings(Profile());
    for (int k = 0; k < kDataCheckCount; ++k) jcheckboxes[k]->setChecked(settings.Checks[k]);
    for (int k = 0; k < kLimitCount; ++k) edits[k]->setText(QString::number(settings.Limits[k]));
}

DataCheckSettings Tvalid_dat::StoreSettings() {
    DataCheckSettings settings = LoadDataCheckSettings(Profile());
    for (int k = 0; k < kDataCheckCount; ++k) settings.Checks[k] = jcheckboxes[k]->isChecked();
    for (int k = 0; k < kLimitCount; ++k) {
        int value = 0;
        // Limits are 16 bits wide, so the range is tested before the cast: 40000 is refused and
        // the limit loaded above stays, where a bare cast would store -25536.
        if (ParseInt(FromQ(edits[k]->text()), value) && value >= std::numeric_limits<int16_t>::min() &&
            value <= std::numeric_limits<int16_t>::max())
            settings.Limits[k] = static_cast<int16_t>(value);
    }
    StoreDataCheckSettings(Profile(), settings);
    return settings;
}

void Tvalid_dat::okbutClick() {
    const DataCheckSettings settings = StoreSettings();
    UI().SetBusyCursor(true);
    problems_ = ValidateData(db_, settings, PictureKnown);
    UI().SetBusyCursor(false);
    // The window stays open after this message, and the job keeps the findings it held before.
    if (problems_.empty()) {
        ShowNumberedError(kMessageNoProblems, false);
        return;
    }
    // OpenWindow passes on only the window name, the owner and the report kind, so the findings
    // must already be in the job.
    Job().Findings = problems_;
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kValidationReport);
}

void Tvalid_dat::done(int result) {
    // QDialog sends accept, reject and the close box through done, so this one override covers
    // them.
    StoreSettings();
    QDialog::done(result);
}

void RegisterDataValidationWindow() {
    RegisterWindow(QStringLiteral("Tvalid_dat"), [](QWidget* owner, int) {
        Tvalid_dat window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
