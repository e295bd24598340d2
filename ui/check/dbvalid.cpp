/*
 * Lists the link problems found in the database and lets the user repair a selected one or open
 * another editor. The entries and the list rows are filled from the same scan, so a row number is
 * also the index of its entry. After either action the scan is run again, because a change to one
 * record can alter which problems remain.
 */
#include "check/dbvalid.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qtext.h"
#include "app/windowopeners.h"
#include "data/database.h"

namespace kinreed {

namespace {

constexpr int kWidth = 420, kHeight = 400;

}  // namespace

// A maintenance window: its captions are fixed, not language texts.
Tdbvalid_f::Tdbvalid_f(QWidget* owner, Database& db)
    : QDialog(owner),
      ListBox1(new QListWidget(this)),
      fixbut(new QPushButton(QStringLiteral("Fix det !"), this)),
      editbut(new QPushButton(QStringLiteral("Super_edit"), this)),
      slutbut(new QPushButton(QStringLiteral("Slut"), this)),
      db_(db) {
    setWindowTitle(QStringLiteral("Familie-validering"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    connect(fixbut, &QPushButton::clicked, this, &Tdbvalid_f::fixbutClick);
    connect(editbut, &QPushButton::clicked, this, &Tdbvalid_f::editbutClick);
    connect(slutbut, &QPushButton::clicked, this, &QDialog::accept);
    // Push buttons in a QDialog are auto-default, so Enter in the list could press one; with this
    // off it cannot start a repair by accident.
    for (QPushButton* button : {fixbut, editbut, slutbut}) button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {fixbut, editbut}) buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(slutbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(buttons);
    resize(kWidth, kHeight);
    RebuildList();
}

void Tdbvalid_f::RebuildList() {
    // The entries are replaced as a whole together with the rows; updating only one of the two
    // would make fixbutClick repair a different entry from the one shown.
    entries_ = LinkProblemEntries(db_);
    ListBox1->clear();
    for (const LinkEntry& entry : entries_) ListBox1->addItem(ToQ(entry.Text));
}

// The focus gives the list a current row; only a row the user chose counts.
void Tdbvalid_f::fixbutClick() {
    const QList<QListWidgetItem*> chosen = ListBox1->selectedItems();
    const int row = chosen.isEmpty() ? -1 : ListBox1->row(chosen.first());
    // The entry is passed straight out of entries_, so the list may be rebuilt only after the
    // repair has returned.
    if (row >= 0 && row < static_cast<int>(entries_.size())) RepairEntry(db_, entries_[row]);
    RebuildList();
}

void Tdbvalid_f::editbutClick() {
    OpenWindow(QStringLiteral("Tpedit_f"), this);
    RebuildList();
}

void RegisterFamilyValidationWindow() {
    RegisterWindow(QStringLiteral("Tdbvalid_f"), [](QWidget* owner, int) {
        Tdbvalid_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
