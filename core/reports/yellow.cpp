/*
 * Prints each person as a shaded name line with the note as rich text from column 1, 6 mm in, up
 * to the right edge.
 */
#include "reports/yellow.h"

#include "data/personfields.h"
#include "reports/columntables.h"

namespace kinreed {

namespace {
constexpr int kYellowNoteField = 43;
constexpr int kIndentMm = 3;
}  // namespace

void tyellow::SetColumns() {
    Columns()[0] = MmToX(kIndentMm);
    Columns()[1] = Columns()[0] + MmToX(kIndentMm);
}

titemreport::ItemEnd tyellow::PrintItem(int32_t index) {
    tperson& person = ItemPerson(index);
    if (!ShadedNameLine(person)) return ItemEnd::Stopped;
    const std::string note = PersonFieldText(db_, person, kYellowNoteField, false);
    // The note may run over page breaks, so it too can stop the report.
    return RichTextBelow(1, note, RightEdge()) ? ItemEnd::Printed : ItemEnd::Stopped;
}

}  // namespace kinreed
