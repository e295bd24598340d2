#pragma once
// The picture of a family on the family editor's first page: the father and the mother
// above, the current person in the middle with the spouses beside and the children
// below, joined by frame lines. The lines of the slot a person is dragged over turn red.
#include <QWidget>
#include <array>
#include <vector>

class QLineEdit;
class QListWidget;
class QToolButton;

namespace kinreed {

class TFamilyPicture : public QWidget {
public:
    static constexpr int kChildMarkers = 10;
    static constexpr int kSlotButtons = 5;

    explicit TFamilyPicture(QWidget* parent = nullptr);

    // The slot (1-5) whose frame lines are drawn red; 0 for none.
    void SetHighlight(int slot);
    int Highlight() const { return highlight_; }

    // Shows a marker beside each visible row of the children list whose child has children;
    // `rowHasChildren` holds one entry per row.
    void PlaceChildMarkers(const std::vector<bool>& rowHasChildren);
    // The children list's row a marker stands beside.
    int MarkerRow(int marker) const { return markerRows_[marker]; }

    QToolButton* labelfather;
    QToolButton* labelmother;
    QToolButton* fatbit;
    QToolButton* motbit;
    QLineEdit* editfather;
    QLineEdit* editmother;
    QLineEdit* editperson;
    QListWidget* listw;  // the spouses
    QListWidget* listc;  // the children
    std::array<QToolButton*, kChildMarkers> childmarkers;  // image0..Image9
    std::array<QToolButton*, kSlotButtons> newbuttons;     // new1..new5
    std::array<QToolButton*, kSlotButtons> editbuttons;    // edit1..edit5

protected:
    void paintEvent(QPaintEvent* event) override;
    // The rows have their places only once the list is shown.
    void showEvent(QShowEvent* event) override;

private:
    int highlight_ = 0;
    std::array<int, kChildMarkers> markerRows_{};
    std::vector<bool> rowHasChildren_;
};

}  // namespace kinreed
