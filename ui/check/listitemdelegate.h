#pragma once
// Draws the rows of an owner-drawn list through their list items, on the core's canvas.
#include <QStyledItemDelegate>
#include <functional>

namespace kinreed {

class tdlistitem;

class TListItemDelegate : public QStyledItemDelegate {
public:
    // The item of a row, nullptr when the row has none.
    using ItemOfRow = std::function<const tdlistitem*(int row)>;

    TListItemDelegate(ItemOfRow itemOfRow, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ItemOfRow itemOfRow_;
};

}  // namespace kinreed
