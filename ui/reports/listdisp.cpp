/*
 * Shows a list of events, one row for each entry of the input, through a delegate that looks the
 * event up by its row. Printing turns the same input into the shared print job and opens the
 * report window on it. The dialog keeps a reference to its input and not a copy, so the input must
 * outlive the dialog.
 */
#include "reports/listdisp.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/windowopeners.h"
#include "check/listitem.h"
#include "check/listitemdelegate.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {
constexpr int kTagPrint = 924, kTagClose = 460;
constexpr int kPrintedListReport = 93;
constexpr int kWidth = 480, kHeight = 360;
}  // namespace

Tlistdisp_f::Tlistdisp_f(QWidget* owner, const EventListInput& input) : QDialog(owner), input_(input) {
    setObjectName(QStringLiteral("listdisp"));
    setWindowTitle(ToQ(input.caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("list"));
    list->setUniformItemSizes(true);
    // The row number is the index in input_.events, which holds because a null event still gets an
    // empty row below. A row outside the list yields null.
    list->setItemDelegate(new TListItemDelegate(
        [this](int row) -> const tdlistitem* {
            return row >= 0 && row < static_cast<int>(input_.events.size()) ? input_.events[row] : nullptr;
        },
        list));
    // The rows carry the events' texts too, for the accessibility tools and the tests.
    for (const tdlistitem* event : input.events) list->addItem(event ? ToQ(event->Text()) : QString());

    jspeedbutton3 = new TLangSpeedButton(kTagPrint, this);
    jspeedbutton3->setObjectName(QStringLiteral("jspeedbutton3"));
    jspeedbutton1 = new TLangSpeedButton(kTagClose, this);
    jspeedbutton1->setObjectName(QStringLiteral("jspeedbutton1"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(jspeedbutton3);
    buttons->addWidget(jspeedbutton1);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(list, 1);
    resize(kWidth, kHeight);

    connect(jspeedbutton3, &QToolButton::clicked, this, &Tlistdisp_f::PrintClick);
    connect(jspeedbutton1, &QToolButton::clicked, this, &QDialog::accept);
}

// Works on a copy, so the title shown on the window can replace the caption without changing the
// input. The job is filled before the report window opens.
void Tlistdisp_f::PrintClick() {
    EventListInput printed = input_;
    printed.caption = FromQ(windowTitle());
    PrepareEventListJob(printed, Job());
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kPrintedListReport);
}

void RegisterEventListWindow() {
    RegisterWindow(QStringLiteral("Tlistdisp_f"), [](QWidget* owner, int) {
        Tlistdisp_f window(owner, EventList());
        window.exec();
    });
}

}  // namespace kinreed
