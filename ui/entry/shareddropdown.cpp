/*
 * Shows the shared records of one kind in a list that floats over its parent widget and reports
 * the picked record number through a callback. Toggle does a whole opening: it fills the list,
 * selects the current record, then places and shows it. Each line carries its record number as
 * item data, which Pick reads back. The list hides itself on a pick, on Escape and when it loses
 * the focus.
 */
#include "entry/shareddropdown.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include "app/qtext.h"
#include "data/shared.h"

namespace kinreed {

namespace {

constexpr int kRecordRole = Qt::UserRole;
constexpr int kHasContentRole = Qt::UserRole + 1;
constexpr int kTextLeft = 20;
constexpr int kMarkerLeft = 2;
constexpr int kShownLines = 12;
constexpr int kFewestLines = 3;
constexpr int kScrollFromRow = 5;
constexpr int kNarrowest = 250;
const QColor kListGrey(0x80, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);

// A sheet with two lines of text: the record has a long text or pictures.
void DrawContentMarker(QPainter& painter, const QRect& line) {
    const int size = std::min(line.height() - 4, 12);
    const QRectF sheet(line.left() + kMarkerLeft + 2, line.top() + (line.height() - size) / 2.0, size * 0.75, size);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0xFF, 0xF8, 0xC8));
    painter.drawRect(sheet);
    painter.drawLine(QPointF(sheet.left() + 2, sheet.top() + size * 0.35), QPointF(sheet.right() - 2, sheet.top() + size * 0.35));
    painter.drawLine(QPointF(sheet.left() + 2, sheet.top() + size * 0.65), QPointF(sheet.right() - 2, sheet.top() + size * 0.65));
}

class DropDownLine : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const QRect line = option.rect;
        painter->save();
        painter->fillRect(line, selected ? Qt::yellow : kListGrey);
        if (index.data(kHasContentRole).toBool()) DrawContentMarker(*painter, line);
        painter->setFont(option.font);
        painter->setPen(selected ? Qt::black : Qt::white);
        painter->drawText(line.adjusted(kTextLeft, 0, -2, -1), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->setPen(kSilver);
        painter->drawLine(line.bottomLeft(), line.bottomRight());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The base class does not know of the marker column, so its width is added here.
        return {QStyledItemDelegate::sizeHint(option, index).width() + kTextLeft, option.fontMetrics.height() + 5};
    }
};

}  // namespace

SharedDropDown::SharedDropDown(std::function<void(int32_t)> picked, QWidget* parent)
    : QListWidget(parent), picked_(std::move(picked)) {
    setItemDelegate(new DropDownLine(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Base, kListGrey);
    setPalette(grey);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Pick(row(item)); });
    hide();
}

void SharedDropDown::Fill(const tcomdatlist& list, uint16_t kind) {
    clear();
    for (const auto& [title, n] : list.TitleList(kind)) {
        // Giving the list as parent appends the item, so the lines keep the order of TitleList.
        auto* item = new QListWidgetItem(ToQ(title), this);
        item->setData(kRecordRole, n);
        item->setData(kHasContentRole, list.SharedAt(n)->HasContent());
    }
}

void SharedDropDown::SelectRecord(int32_t n) {
    int found = 0;
    for (int line = 0; line < count(); ++line) {
        if (RecordAt(line) == n) {
            found = line;
            break;
        }
    }
    setCurrentRow(found);
    ScrollToSelection();
}

// A line further down than the first few goes to the top of the list.
void SharedDropDown::ScrollToSelection() {
    // Row 5 is only brought into view, while row 6 moves to the top. An empty list has no current
    // item and is left alone.
    if (QListWidgetItem* selected = currentItem())
        scrollToItem(selected, currentRow() > kScrollFromRow ? PositionAtTop : EnsureVisible);
}

int32_t SharedDropDown::RecordAt(int row) const {
    // A row out of range, such as the -1 of a list without a current line, gives null.
    const QListWidgetItem* line = item(row);
    return line != nullptr ? line->data(kRecordRole).toInt() : -1;
}

void SharedDropDown::DropOver(const QWidget* anchor) {
    const QWidget* host = parentWidget();
    const int lineHeight = std::max(sizeHintForRow(0), fontMetrics().height() + 5);
    // With 40 records 12 lines are shown, with one record 3.
    const int lines = std::clamp(count(), kFewestLines, kShownLines);
    QRect place(anchor->mapTo(host, QPoint(0, 0)),
                QSize(std::max(anchor->width(), kNarrowest), lines * lineHeight + 2 * frameWidth()));
    // Fitting the bottom comes first and the top edge has the last word, so in a parent lower than
    // the list the upper lines stay visible.
    if (place.bottom() >= host->height()) place.moveBottom(host->height() - 1);
    if (place.top() < 0) place.moveTop(0);
    // A list that shows all its lines needs no scroll bar, and must not make room for one.
    setVerticalScrollBarPolicy(count() > lines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setGeometry(place);
    show();
    raise();
    // The keys need the focus, and so does closing through focusOutEvent.
    setFocus();
    // Scrolled while hidden and small, the list starts again from its top.
    scrollToTop();
    ScrollToSelection();
}

void SharedDropDown::Toggle(const tcomdatlist& list, Target target, int32_t current, const QWidget* anchor,
                            bool besideButton) {
    // An open list asked for another target is refilled and moved instead of closed.
    if (isVisible() && target_ == target) {
        hide();
        return;
    }
    target_ = target;
    Fill(list, target.kind);
    SelectRecord(current);
    DropOver(anchor);
    // Comes after DropOver because it needs the final width: an anchor at 300 puts a list 250 wide
    // at 50, an anchor at 200 puts it at 0.
    if (besideButton) move(std::max(0, anchor->mapTo(parentWidget(), QPoint(0, 0)).x() - width()), y());
}

void SharedDropDown::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Pick(currentRow());
            return;
        case Qt::Key_Escape:
            hide();
            return;
        default:
            QListWidget::keyPressEvent(event);
    }
}

void SharedDropDown::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    hide();
}

void SharedDropDown::Pick(int row) {
    const int32_t n = RecordAt(row);
    // Without a line to pick, the list stays open and nothing is reported.
    if (n <= 0) return;
    // Hidden before the callback runs, so a callback that moves the focus finds the list already
    // closed.
    hide();
    picked_(n);
}

}  // namespace kinreed
