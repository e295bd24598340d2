/*
 * Asks whether a shared record may be deleted, showing its title and the names of its users. The
 * constructor fills everything from the database, which it only reads; the dialog merely answers
 * Accepted or Rejected, and the caller does the deleting.
 */
#include "entry/deleteshared.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/langcontrols.h"
#include "data/database.h"
#include "data/sharedediting.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 129, kQuestionText = 94, kYesText = 736, kNoText = 737;

}  // namespace

Tdeleteshared_f::Tdeleteshared_f(const Database& db, int32_t record, QWidget* owner)
    : QDialog(owner),
      titleband(new QLabel(this)),
      userlist(new QListWidget(this)),
      question(new QLabel(this)),
      yesbut(new TLangButton(kYesText, this)),
      nobut(new TLangButton(kNoText, this)) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const QString title = ToQ(db.Shared.SharedTitle(record));
    titleband->setText(title);
    titleband->setAutoFillBackground(true);
    QPalette yellow = titleband->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    yellow.setColor(QPalette::WindowText, Qt::black);
    titleband->setPalette(yellow);
    QFont bold = titleband->font();
    bold.setBold(true);
    titleband->setFont(bold);
    titleband->setMargin(6);

    for (const std::string& user : SharedUserNames(db, record)) userlist->addItem(ToQ(user));

    QString text = LangQ(kQuestionText);
    // Only the first placeholder is replaced, by position, so a "%s" inside the title itself stays
    // as it is. A question text without a placeholder is shown unchanged.
    const qsizetype at = text.indexOf(QStringLiteral("%s"));
    if (at >= 0) text.replace(at, 2, title);
    question->setText(text);
    question->setWordWrap(true);

    // No is the default and has the focus, so pressing Enter straight away keeps the record.
    nobut->setDefault(true);
    nobut->setFocus();
    connect(yesbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(nobut, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yesbut);
    buttons->addWidget(nobut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleband);
    layout->addWidget(userlist, 1);
    layout->addWidget(question);
    layout->addLayout(buttons);
    resize(380, 320);
}

}  // namespace kinreed
