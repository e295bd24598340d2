/*
 * Turns the job's findings into a flat list of lines at the start of printing, then prints each
 * line as one item, either a bold heading or a row of cells. The item count is the size of that
 * list, so it is zero until StartPrint has run.
 */
#include "reports/validatereport.h"

#include "reports/columntables.h"

namespace kinreed {

namespace {
constexpr int kHeadingColumn = 1, kFirstCellColumn = 2, kLastCellColumn = 5;
constexpr int kCellStepMm = 40;
}  // namespace

void tvalidate::StartPrint() {
    tskelprint::StartPrint();
    lines_ = ProblemReportLines(db_, job_.Findings);
}

void tvalidate::SetColumns() {
    ColumnTable& columns = Columns();
    columns[0] = MmToX(1);
    columns[1] = columns[0] + MmToX(3);
    columns[2] = columns[1] + NormalWidth("1234 ");
    for (int column = 3; column <= kLastCellColumn; ++column) columns[column] = columns[column - 1] + MmToX(kCellStepMm);
}

titemreport::ItemEnd tvalidate::PrintItem(int32_t index) {
    const ProblemReportLine& line = lines_[static_cast<size_t>(index - 1)];
    if (line.Heading) {
        // The first step leaves a blank line above the heading; if it has to stop, the second is
        // not tried.
        if (!NewLine() || !NewLine()) return ItemEnd::Stopped;
        PrintText(kHeadingColumn, line.Cells.empty() ? std::string() : line.Cells[0], 'B');
        return ItemEnd::Printed;
    }
    if (!NewLine()) return ItemEnd::Stopped;
    // Columns 2 to 5 take cells 0 to 3; further cells are not printed.
    for (size_t k = 0; k < line.Cells.size() && kFirstCellColumn + static_cast<int>(k) <= kLastCellColumn; ++k)
        PrintText(kFirstCellColumn + static_cast<int>(k), line.Cells[k], 'N');
    return ItemEnd::Printed;
}

}  // namespace kinreed
