/*
 * Converts the stored dates of a database between two of ten formats, picked by row in two lists.
 * The start button builds a DateConversion from the two rows and a callback, and ConvertAllDates
 * runs it over the database. When the conversion calls back with a text, the correction dialog
 * opens over the main window and its answer goes back to the conversion. A finished run closes the
 * main window; a cancelled one leaves it open for another try.
 */
#include "data/dateconv.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/profile.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/dateconversion.h"
#include "data/datefield.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1190, kHelpContext = 20;
constexpr int kTagGroup = 1196, kTagSource = 1191, kTagTarget = 1192, kTagStart = 1193;
constexpr int kTagClose = 460, kTagHelp = 85, kTagAccept = 459, kTagCancel = 80;
constexpr int kFirstFormatText = 210, kFormatCount = 10;
constexpr int kMessageConverted = 11;
constexpr int kCorrectionInset = 2;

QListWidget* FormatList(QWidget* parent, const QString& name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    // The row number serves as the format number, since currentRow is passed on as the format. The
    // rows must therefore stay in the order of texts 210 to 219, unsorted and complete.
    for (int format = 0; format < kFormatCount; ++format)
        list->addItem(QStringLiteral("    ") + LangQ(kFirstFormatText + format));
    return list;
}

}  // namespace

Tdateconv1_f::Tdateconv1_f(QWidget* owner, int targetFormat)
    : QDialog(owner),
      Edit1(new QLineEdit(this)),
      acceptbut(new TLangButton(kTagAccept, this)),
      cancelbut(new TLangButton(kTagCancel, this)),
      targetFormat_(targetFormat) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // A date field holds 15 characters.
    Edit1->setMaxLength(static_cast<int>(DateField::kSize) - 1);
    acceptbut->setDefault(true);
    connect(Edit1, &QLineEdit::textChanged, this, &Tdateconv1_f::Edit1Change);
    connect(acceptbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelbut, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(acceptbut);
    buttons->addWidget(cancelbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);
}

std::optional<std::string> Tdateconv1_f::Correct(const std::string& text) {
    Edit1->setText(ToQ(text));
    // setText signals a change only when the text differs from what the edit holds, so an empty
    // text in a fresh dialog would go unjudged without this call.
    Edit1Change();
    Edit1->setFocus();
    // An accepted empty text comes back as an empty string, so a cancel needs a value of its own.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return FromQ(Edit1->text());
}

void Tdateconv1_f::Edit1Change() {
    QPalette colours = Edit1->palette();
    const bool valid = IsValidDateIn(FromQ(Edit1->text()), targetFormat_);
    // The normal colour comes from the dialog's palette, because the edit's own base may still be
    // red from the previous text.
    colours.setColor(QPalette::Base, valid ? palette().color(QPalette::Base) : QColor(Qt::red));
    Edit1->setPalette(colours);
}

Tdateconv_f::Tdateconv_f(QWidget* owner, Database& db)
    : QDialog(owner),
      jgroupbox1(new TLangGroupBox(kTagGroup, this)),
      listi(FormatList(jgroupbox1, QStringLiteral("listi"))),
      listo(FormatList(jgroupbox1, QStringLiteral("listo"))),
      startbut(new TLangButton(kTagStart, this)),
      helpbut(new TLangButton(kTagHelp, this)),
      slutbut(new TLangButton(kTagClose, this)),
      Panel2(new QFrame(this)),
      db_(db) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetHelpContext(this, kHelpContext);
    // Both lists get a current row here because startbutClick passes currentRow on as it is, and a
    // list without one answers -1.
    listi->setCurrentRow(Profile().DateFormat());
    listo->setCurrentRow(0);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setMinimumHeight(80);
    connect(startbut, &QPushButton::clicked, this, &Tdateconv_f::startbutClick);
    connect(slutbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });

    auto* sourceLabel = new TLangLabel(kTagSource, jgroupbox1);
    sourceLabel->SetBuddy(listi);
    auto* targetLabel = new TLangLabel(kTagTarget, jgroupbox1);
    targetLabel->SetBuddy(listo);
    auto* lists = new QHBoxLayout(jgroupbox1);
    // Writing out the type of the first pair lets the second be given as plain braces.
    for (auto [label, list] : {std::pair<QLabel*, QListWidget*>{sourceLabel, listi}, {targetLabel, listo}}) {
        auto* column = new QVBoxLayout;
        column->addWidget(label);
        column->addWidget(list);
        lists->addLayout(column);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(startbut);
    buttons->addStretch();
    buttons->addWidget(helpbut);
    buttons->addWidget(slutbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jgroupbox1);
    layout->addWidget(Panel2);
    layout->addLayout(buttons);
}

void Tdateconv_f::EnableButtons(bool enabled) {
    for (TLangButton* button : {startbut, slutbut, helpbut}) button->setEnabled(enabled);
}

void Tdateconv_f::startbutClick() {
    const int target = listo->currentRow();
    // One dialog serves the whole run. The callback below holds it by reference, so it is declared
    // before the conversion and outlives it.
    Tdateconv1_f correction(this, target);
    // A window is placed in screen coordinates, so the panel's point (2, 2) is mapped to the
    // screen first.
    correction.move(Panel2->mapToGlobal(QPoint(kCorrectionInset, kCorrectionInset)));
    EnableButtons(false);
    DateConversion conversion(listi->currentRow(), target,
                              [&correction](const std::string& text) { return correction.Correct(text); });
    const DateConversionCounts counts = ConvertAllDates(db_, conversion);
    // Done before the test for a cancel, since a cancelled run leaves the window open and its
    // buttons have to work again.
    EnableButtons(true);
    if (counts.cancelled) return;
    ShowNumberedError(kMessageConverted, false);
    accept();
}

void RegisterDateConversionWindow() {
    RegisterWindow(QStringLiteral("Tdateconv_f"), [](QWidget* owner, int) {
        Tdateconv_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
