// The person grid over 100,000 persons: rebuilding its rows under each filter, one
// keystroke in each search column, moving to a row, and sorting by a header click.
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <stdexcept>

#include <memory>
#include <string>

#include "app/binaryio.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "benchsetup.h"
#include "app/programdir.h"
#include "app/qtext.h"
#include "data/database.h"
#include "data/generator.h"
#include "entry/gridcolumns.h"
#include "entry/gridfilter.h"
#include "entry/persgrid.h"

namespace {

using namespace kinreed;

constexpr int32_t kPersons = 100000;

// One database and one shown grid for every benchmark, made on first use.
struct GridBench {
    GridBench() {
        bench::UseShippedSettings();
        // The person filter: condition 1 only, "the person is female".
        PutInt32(Profile().FilterRecord(1), 61);
        PutInt32(Profile().FilterRecord(1) + 12, 2);
        GenerateDatabase(db, kPersons);
        db.Index.RebuildIndex(db, 1);
        owner.setObjectName(QStringLiteral("persgridbench"));
        owner.resize(500, 640);
        grid = std::make_unique<tpersgrid>(&owner, db, db.Index, &owner);
        grid->setGeometry(0, 0, 500, 640);
        owner.show();
        if (!QTest::qWaitForWindowExposed(&owner)) throw std::runtime_error("the grid window was not shown");
    }

    // Draws the visible rows now, as the screen would after the change.
    void Paint() { grid->grid->viewport()->repaint(); }

    Database db;
    QWidget owner;
    std::unique_ptr<tpersgrid> grid;
};

GridBench& Bench() {
    static GridBench bench;
    return bench;
}

void BM_GridRebuildRows(benchmark::State& state) {
    GridBench& b = Bench();
    b.grid->SetFilter(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b.grid->RebuildRows();
        b.Paint();
    }
    state.counters["rows"] = b.grid->RowCount();
    b.grid->SetFilter(kGridAllPersons);
}
BENCHMARK(BM_GridRebuildRows)->DenseRange(kGridAllPersons, kGridYellowNotes)->Unit(benchmark::kMillisecond);

// The text typed into a search column: the cell of a person near the end of the index, or
// one that nothing matches, so that the whole index is read.
std::string TypedText(GridBench& b, int column, bool found) {
    if (!found) return column == 0 ? "0" : "#";
    for (int32_t i = kPersons * 9 / 10; i < b.db.Index.Count(); ++i) {
        const std::string cell = GridCellText(*b.db.Person(b.db.Index.PersonAtIndex(i)), column);
        if (!cell.empty() && cell != "-") return cell;
    }
    return "#";
}

// One key pressed in a search cell, as the keyboard delivers it.
void PressKey(QLineEdit* cell, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(cell, &press);
}

// The last keystroke of the text: the search, the move to the row found and the repaint.
void BM_GridSearchKeystroke(benchmark::State& state) {
    GridBench& b = Bench();
    const int column = static_cast<int>(state.range(0));
    const std::string typed = TypedText(b, column, state.range(1) != 0);
    QLineEdit* cell = b.grid->searchcells[column];
    const QString before = ToQ(typed.substr(0, typed.size() - 1));
    const QString last = ToQ(typed.substr(typed.size() - 1));
    for (auto _ : state) {
        state.PauseTiming();
        cell->setText(before);
        b.grid->PositionOnRow(0);
        state.ResumeTiming();
        PressKey(cell, last);
        b.Paint();
    }
    state.SetLabel(typed);
    cell->clear();
}
BENCHMARK(BM_GridSearchKeystroke)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 0}})
    ->ArgNames({"column", "found"})
    ->Unit(benchmark::kMillisecond);

// Moving to a row far away, as the navigator or a window opening on the remembered row does.
void BM_GridPositionOnRow(benchmark::State& state) {
    GridBench& b = Bench();
    int row = 0;
    for (auto _ : state) {
        row = (row + 37813) % b.grid->RowCount();
        b.grid->PositionOnRow(row);
        b.Paint();
    }
}
BENCHMARK(BM_GridPositionOnRow)->Unit(benchmark::kMillisecond);

// A click on the last-name header and back on the name header: two rebuilds of the name index.
void BM_GridSortByHeader(benchmark::State& state) {
    GridBench& b = Bench();
    QHeaderView* header = b.grid->header;
    auto click = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(section) + 5, 10));
    };
    for (auto _ : state) {
        click(5);
        click(4);
        b.Paint();
    }
}
BENCHMARK(BM_GridSortByHeader)->Unit(benchmark::kMillisecond);

}  // namespace
