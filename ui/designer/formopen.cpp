/*
 * Lists the form files of the program folder with their titles and returns the path of the one
 * picked. Each row is a single string, file name, slash, title; the delegate splits it to paint
 * two columns and Choose splits it again to get the name back. The separator must stay the same in
 * all three places.
 */
#include "designer/formopen.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "app/programdir.h"
#include "app/qtext.h"
#include "designer/formfile.h"
#include "designer/okcancelrow.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1228;
constexpr int kNameLeft = 5, kTitleLeft = 130, kShownName = 15, kShownEntry = 100;

// The file name and, further right, the title; gray when selected, silver otherwise.
class FormEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString entry = index.data().toString();
        // The first slash is the separator, since a file name cannot contain one; a title may, so
        // "a/b/c" is file a with title b/c.
        const qsizetype slash = entry.indexOf(QLatin1Char('/'));
        painter->fillRect(option.rect, option.state & QStyle::State_Selected ? QColor(128, 128, 128) : QColor(192, 192, 192));
        const QRect text = option.rect;
        // Only the painted name is cut to 15 characters, to limit how far it runs towards the
        // title column; Choose still returns the full name.
        painter->drawText(text.adjusted(kNameLeft, 0, 0, 0), Qt::AlignVCenter, entry.left(slash).left(kShownName));
        painter->drawText(text.adjusted(kTitleLeft, 0, 0, 0), Qt::AlignVCenter, entry.mid(slash + 1));
    }
};

}  // namespace

Tformopen_f::Tformopen_f(QWidget* owner) : QDialog(owner) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    auto* layout = new QVBoxLayout(this);
    list = new QListWidget(this);
    list->setItemDelegate(new FormEntryDelegate(list));
    for (const FormFileEntry& entry : ListFormFiles(ProgramDir())) {
        const std::string title = entry.title.empty() ? "???" : entry.title;
        list->addItem(ToQ(entry.fileName + "/" + title).left(kShownEntry));
    }
    // With a row selected from the start, OK works without a click.
    if (list->count() > 0) list->setCurrentRow(0);
    layout->addWidget(list);
    const OkCancelRow row = AddOkCancelRow(*this, *layout);
    okbut = row.ok;
    cancelbut = row.cancel;
    connect(list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(460, 300);
}

std::optional<std::string> Tformopen_f::Choose() {
    // An empty list has no current item, so even OK returns nothing then.
    if (exec() != QDialog::Accepted || !list->currentItem()) return std::nullopt;
    const QString entry = list->currentItem()->text();
    // Folder and name are joined as they stand, with no separator added.
    return ProgramDir() + FromQ(entry.left(entry.indexOf(QLatin1Char('/'))));
}

}  // namespace kinreed
