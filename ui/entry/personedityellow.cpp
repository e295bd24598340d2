/*
 * Builds the yellow note box and its clear button; the document's modified flag tells that the
 * note was changed.
 */
#include "entry/personedityellow.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/langcontrols.h"

namespace kinreed {

namespace {

constexpr int kTextClear = 257;

}  // namespace

TPersonYellowPage::TPersonYellowPage(QWidget* parent)
    : QWidget(parent), yelmemo(new QPlainTextEdit(this)), clearyellow(new TLangButton(kTextClear, this)) {
    yelmemo->setObjectName(QStringLiteral("yelmemo"));
    QPalette paper = yelmemo->palette();
    // Paper and text colour are set together, so the writing stays readable on yellow under a dark
    // theme as well.
    paper.setColor(QPalette::Base, Qt::yellow);
    paper.setColor(QPalette::Text, Qt::black);
    yelmemo->setPalette(paper);
    // The note is cleared but counts as changed, so that the next save stores it empty.
    connect(clearyellow, &QPushButton::clicked, this, [this] {
        yelmemo->clear();
        // Has to follow clear(), which resets the flag.
        yelmemo->document()->setModified(true);
    });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(clearyellow);
    // Keeps the button at the top.
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(yelmemo, 1);
    layout->addLayout(buttons);
}

}  // namespace kinreed
