#pragma once
// The person grid that most windows choosing a person embed: a header that sorts
// the name index, a search row that finds persons as the user types, and the
// filtered rows of a name index. The rows are a virtual view: a grid over a
// hundred thousand persons makes no widget per row.
#include <QWidget>
#include <array>
#include <cstdint>

#include "entry/gridcolumns.h"

class QHeaderView;
class QLineEdit;
class QTableView;

namespace kinreed {

class Database;
class TPersGridModel;
class tlistpers;

class tpersgrid : public QWidget {
    Q_OBJECT

public:
    // `owner` is the window that embeds the grid: its object name keeps the header widths and
    // it owns the windows the popup opens. `index` is the program's name index (which the header
    // re-sorts) or a list of the owner's own, which keeps its order.
    tpersgrid(QWidget* owner, Database& db, tlistpers& index, QWidget* parent);

    // The person of the selected row, 0 when the grid is empty.
    int32_t CurrentPerson() const;
    // The person of the row at a position in the grid's coordinates, 0 when none is there.
    int32_t PersonAt(const QPoint& position) const;
    int Filter() const;
    // Shows the persons passing filter 1-6 (see gridfilter.h); the selected person stays selected when listed.
    void SetFilter(int filter);
    // Reads the index again; the selected person stays selected when still listed, else the first row.
    void RebuildRows();
    // The rows get the height less the header and the search row.
    void SetHeight(int height);
    // Selects the row, remembers it as the database's grid row and scrolls it to the middle.
    // A row outside the grid is ignored.
    void PositionOnRow(int row);
    void PositionOnPerson(int32_t person);

    int RowCount() const;
    int CurrentRow() const;  // -1 when the grid is empty
    int TopRow() const;
    int VisibleRows() const;

    // The grid popup's actions on the selected person.
    void DeleteCurrentPerson();
    void EditCurrentPerson();
    void NavigateFromCurrentPerson();
    void PrintCurrentPerson();

    QHeaderView* header;
    QWidget* searchrow;
    std::array<QLineEdit*, kGridColumns> searchcells;
    QTableView* grid;

signals:
    // A row was clicked (after the focus went to the search row).
    void rowClicked();
    // A row was double-clicked, or Enter was pressed in the search row.
    void rowDoubleClicked();
    // A person was deleted through the popup.
    void onpdelete();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildHeader();
    void BuildSearchRow();
    void BuildRows();
    void ApplyGridFont();
    void PlaceSearchCells();
    void SaveSectionWidths();
    void SortByColumn(int column);
    void SearchColumn(int column);
    bool SearchKey(int key);
    void MoveToRow(int row);
    void ScrollToMiddle(int row);
    void SelectRow(int row);
    void RowClicked(const QModelIndex& index);
    void RightButtonPressed(const QPoint& viewportPosition);
    void KeepPersonAfterRebuild(int32_t person);

    QWidget* owner_;
    Database& db_;
    tlistpers& index_;
    TPersGridModel* model_;
    bool remembering_ = true;    // selections store the database's grid row
    int pendingMiddleRow_ = -1;  // to scroll to the middle once shown
};

}  // namespace kinreed
