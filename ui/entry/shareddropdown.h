#pragma once
// The drop-down list of the shared records of one kind, sorted by title: the selected
// line black on yellow, the others white on grey, a marker before records with a long
// text or pictures, a silver line under each line. Double-click or Enter picks a record.
#include <QListWidget>

#include <cstdint>
#include <functional>

namespace kinreed {

class tcomdatlist;

class SharedDropDown : public QListWidget {
public:
    explicit SharedDropDown(std::function<void(int32_t)> picked, QWidget* parent = nullptr);

    // Fills the list with the records in use of the kind.
    void Fill(const tcomdatlist& list, uint16_t kind);
    // Selects record n; the first line when it is not listed.
    void SelectRecord(int32_t n);
    // The record of the line at `row`, -1 for none.
    int32_t RecordAt(int row) const;
    // Shows the list over `anchor` (a child of the list's parent), moved up when it
    // would reach below the parent, and gives it the focus.
    void DropOver(const QWidget* anchor);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Pick(int row);
    void ScrollToSelection();

    std::function<void(int32_t)> picked_;
};

}  // namespace kinreed
