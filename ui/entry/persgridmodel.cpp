/*
 * Presents the filtered part of a name index as a table without copying any person. rows_ holds
 * positions in the index, so a row leads to a position, the position to a person number, and that
 * to the record in the database. The positions go stale when the index is re-sorted or changed, so
 * RebuildRows must follow such a change.
 */
#include "entry/persgridmodel.h"

#include <QColor>
#include <algorithm>

#include "app/profile.h"
#include "app/qtext.h"
#include "data/database.h"
#include "entry/gridcolumns.h"
#include "entry/gridfilter.h"

namespace kinreed {

namespace {

constexpr int kTextNumber = 855, kTextRefNumber = 44, kTextFirstName = 711, kTextLastName = 712;
const QColor kMenColour(0, 0, 128);    // navy
const QColor kWomenColour(128, 0, 0);  // maroon

QString HeaderText(int section) {
    switch (section) {
        case 0: return LangQ(kTextNumber);
        case 1: return QStringLiteral("*");
        case 2: return ToQ("\x86");  // dagger
        case 3: return LangQ(kTextRefNumber);
        case 4: return LangQ(kTextFirstName);
        case 5: return LangQ(kTextLastName);
        default: return {};
    }
}

}  // namespace

TPersGridModel::TPersGridModel(const Database& db, const tlistpers& index, QObject* parent)
    : QAbstractTableModel(parent), db_(db), index_(index), filter_(kGridAllPersons) {
    rows_ = FilteredRows(db_, index_, filter_, Profile());
}

void TPersGridModel::SetFilter(int filter) {
    filter_ = filter;
    RebuildRows();
}

void TPersGridModel::RebuildRows() {
    // The reset tells attached views to drop their selection and row count, so callers that want
    // to keep a person selected must note it first.
    beginResetModel();
    rows_ = FilteredRows(db_, index_, filter_, Profile());
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, kGridColumns - 1);  // the sort kind may have changed
}

int32_t TPersGridModel::PersonAtRow(int row) const {
    // Accepts any row, including the -1 that stands for no selection, and answers 0 outside the
    // list.
    return row >= 0 && row < RowCount() ? index_.PersonAtIndex(rows_[row]) : 0;
}

int TPersGridModel::RowOfPerson(int32_t person) const {
    const int32_t position = index_.IndexOf(person);
    if (position < 0) return -1;
    const int row = RowAtOrAfter(position);
    // With rows_ 2, 5, 9, position 5 gives row 1; position 6 lands on row 2, which holds 9, so
    // that person is filtered out and the answer is -1.
    return row < RowCount() && rows_[row] == position ? row : -1;
}

int TPersGridModel::RowAtOrAfter(int32_t indexPosition) const {
    // The binary search needs rows_ in ascending order. A position beyond the last listed one
    // gives one past the last row.
    return static_cast<int>(std::lower_bound(rows_.begin(), rows_.end(), indexPosition) - rows_.begin());
}

// A table has no child rows, so a valid parent gets 0.
int TPersGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : RowCount(); }

int TPersGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kGridColumns; }

QVariant TPersGridModel::data(const QModelIndex& index, int role) const {
    const tperson* person = db_.Person(PersonAtRow(index.row()));
    // A person deleted since the rows were built is not drawn.
    if (!person || !person->InUse()) return {};
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return ToQ(GridCellText(*person, column));
        case Qt::ForegroundRole:
            if (column == 0) return QColor(Qt::black);
            return person->IsMale() ? kMenColour : kWomenColour;
        case Qt::TextAlignmentRole:
            return column <= 2 ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant TPersGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    switch (role) {
        case Qt::DisplayRole:
            return HeaderText(section);
        case Qt::FontRole: {
            QFont font = headerFont_;
            // Only the column the index is sorted by is bold.
            font.setBold(section == ColumnOfSortKind(index_.Kind()));
            return font;
        }
        default:
            return {};
    }
}

}  // namespace kinreed
