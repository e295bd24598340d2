/*
 * Lets the user pick a person from the list that PickerList makes for the given kind. OK, a
 * double-click on a grid row and a double-click on the window all lead to accept, which stores the
 * grid's current person before closing. Cancel goes to reject and leaves result_ at 0.
 */
#include "entry/persslctall.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/langcontrols.h"
#include "entry/persgrid.h"
#include "entry/pickerlist.h"

namespace kinreed {

namespace {

constexpr int kTextOk = 459, kTextCancel = 264;
constexpr int kGridWidth = 420, kGridHeight = 360;

}  // namespace

Tpersslctall::Tpersslctall(QWidget* owner, Database& db, int kind, int32_t person)
    : QDialog(owner), list_(PickerList(db, kind, person)) {
    setObjectName(QStringLiteral("persslctall"));
    // The grid works on list_, which as a member is complete before this body runs.
    grid = new tpersgrid(this, db, list_, this);
    grid->setMinimumSize(kGridWidth, kGridHeight);
    okbut = new TLangButton(kTextOk, this);
    cancelbut = new TLangButton(kTextCancel, this);
    okbut->setDefault(true);
    connect(okbut, &QPushButton::clicked, this, &Tpersslctall::accept);
    connect(cancelbut, &QPushButton::clicked, this, &Tpersslctall::reject);
    connect(grid, &tpersgrid::rowDoubleClicked, this, &Tpersslctall::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbut);
    buttons->addWidget(cancelbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
}

int Tpersslctall::exec() {
    if (list_.Count() > 1) return QDialog::exec();
    result_ = list_.PersonAtIndex(0);
    const int verdict = list_.Count() == 1 ? Accepted : Rejected;
    // The base exec() does not run here, so the dialog's own result code is set to match the
    // returned one.
    setResult(verdict);
    return verdict;
}

void Tpersslctall::accept() {
    result_ = grid->CurrentPerson();
    QDialog::accept();
}

void Tpersslctall::mouseDoubleClickEvent(QMouseEvent*) { accept(); }

}  // namespace kinreed
