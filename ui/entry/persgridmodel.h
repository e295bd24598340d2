#pragma once
// The rows of a person grid: the positions of a name index that pass the grid's
// filter. Cell texts are made only when the view asks for them, so that a grid
// over a hundred thousand persons costs one integer per row.
#include <QAbstractTableModel>
#include <QFont>
#include <cstdint>
#include <vector>

namespace kinreed {

class Database;
class tlistpers;

class TPersGridModel : public QAbstractTableModel {
public:
    TPersGridModel(const Database& db, const tlistpers& index, QObject* parent = nullptr);

    int Filter() const { return filter_; }
    // Takes the filter and rebuilds the rows.
    void SetFilter(int filter);
    // Reads the index again, after it was rebuilt or a person changed.
    void RebuildRows();

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The person of a row, 0 outside the rows.
    int32_t PersonAtRow(int row) const;
    // The row of a person, -1 when the grid does not list it.
    int RowOfPerson(int32_t person) const;
    // The first row at or after an index position, RowCount() when there is none.
    int RowAtOrAfter(int32_t indexPosition) const;

    void SetHeaderFont(const QFont& font) { headerFont_ = font; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Database& db_;
    const tlistpers& index_;
    int filter_;
    std::vector<int32_t> rows_;  // index positions
    QFont headerFont_;
};

}  // namespace kinreed
