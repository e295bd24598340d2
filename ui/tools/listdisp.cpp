/*
 * Lists the given items in a dialog and prints the same items as lines of text. The window keeps
 * just pointers: the delegate fetches the item of a row from items_ when it asks for it, so the
 * rows of the list and items_ must stay the same in order and number. PrintClick copies the texts
 * into the job before it opens the report window by name.
 */
#include "tools/listdisp.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/qtext.h"
#include "app/windowopeners.h"
#include "check/listitem.h"
#include "check/listitemdelegate.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {

constexpr int kCloseTag = 460, kPrintTag = 924;
constexpr int kPrintedListReport = 93;

}  // namespace

Tlistdisp_f::Tlistdisp_f(QWidget* owner, const QString& caption, std::vector<const tdlistitem*> items)
    : QDialog(owner),
      list(new QListWidget(this)),
      jspeedbutton1(new TLangSpeedButton(kCloseTag, this)),
      jspeedbutton3(new TLangSpeedButton(kPrintTag, this)),
      items_(std::move(items)) {
    setWindowTitle(caption);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new TListItemDelegate(
        [this](int row) -> const tdlistitem* {
            // With three items, rows 0 to 2 give an item; -1 and 3 give null instead of reading
            // outside the vector.
            return row >= 0 && row < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(row)] : nullptr;
        },
        list));
    // The text stays on each row for what reads the list without drawing it.
    for (const tdlistitem* item : items_) list->addItem(ToQ(item->Text()));
    jspeedbutton3->setEnabled(!items_.empty());

    auto* tools = new QHBoxLayout;
    tools->addWidget(jspeedbutton1);
    tools->addWidget(jspeedbutton3);
    tools->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(tools);
    column->addWidget(list, 1);
    resize(520, 420);

    connect(jspeedbutton1, &QToolButton::clicked, this, &QDialog::accept);
    connect(jspeedbutton3, &QToolButton::clicked, this, &Tlistdisp_f::PrintClick);
}

void Tlistdisp_f::PrintClick() {
    tlistparm& job = Job();
    job.SetCaption(FromQ(windowTitle()));
    job.HeaderTitle = job.HeaderPageNumber = job.HeaderDate = true;
    // The job is not made anew for a print, so what an earlier one left must go before the lines
    // are added.
    job.Items.clear();
    job.Lines.clear();
    for (const tdlistitem* item : items_) job.Lines.push_back(item->Text());
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kPrintedListReport);
}

}  // namespace kinreed
