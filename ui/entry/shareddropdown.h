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
    // What an editor opened the list for: the kind of record and the row (event or note) of that kind.
    struct Target {
        uint16_t kind = 0;
        int row = 0;
        bool operator==(const Target&) const = default;
    };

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
    // Opens the list of the target's kind with `current` selected, over `anchor` or, `besideButton`,
    // ending at its left edge; when it is open for the same target already, closes it instead.
    void Toggle(const tcomdatlist& list, Target target, int32_t current, const QWidget* anchor, bool besideButton);
    // The target of the last opening; a picked record is meant for it.
    Target OpenedFor() const { return target_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Pick(int row);
    void ScrollToSelection();

    std::function<void(int32_t)> picked_;
    Target target_;
};

}  // namespace kinreed
