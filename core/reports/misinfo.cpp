/*
 * Shows for each person which of the chosen fields are filled in. StartPrint builds legend_ from
 * the options; BelowHeader prints it and PrintItem walks it again for every person. An entry's
 * position fixes its letter, its place in the legend and its mark column, so the list must not
 * change while pages are printed.
 */
#include "reports/misinfo.h"

#include "app/langtext.h"
#include "data/personfields.h"
#include "reports/columntables.h"
#include "reports/personblock.h"

namespace kinreed {

namespace {

// The legend names which part of an event a letter stands for.
constexpr int kDateSuffix = 1677, kPlaceSuffix = 1678, kSourceSuffix = 1679;
constexpr int kSourcesOption = 10;
constexpr int kLegendIndentMm = 5, kLegendColumns = 4;
constexpr int kNameIndentMm = 2, kMarksIndentMm = 25, kShadeInsetMm = 2;
constexpr int kLastMarkColumn = 30;
constexpr int kThirdTextField = 3;  // the three after it follow the notes

// The fields after the events that are no text fields of the person block.
struct NoteField {
    int option;
    int text;
    int field;
};
constexpr NoteField kNotes[] = {{14, 170, 18}, {16, 949, 42}};
constexpr NoteField kAddressField{30, 169, 17};

}  // namespace

// The letter follows from the number of entries already held: with two in the list, the next gets
// 'A' + 2 = "C". A suffixText of 0 means the label stands alone.
void tmis_info::AddEntry(const std::string& label, int suffixText, int field) {
    std::string text(1, static_cast<char>('A' + legend_.size()));
    text += " = " + label;
    if (suffixText != 0) text += " " + LangText(suffixText);
    legend_.push_back({text, field});
}

// Clearing first lets the same object print again without doubling its entries. The order of the
// calls below decides the letters. An event adds a date and a place entry, plus a source entry if
// sources are chosen: the second chosen event starts at "C" without sources and at "D" with them.
void tmis_info::StartPrint() {
    tskelprint::StartPrint();
    legend_.clear();
    for (const PersonEventFields& event : kPersonEvents) {
        if (!job_.Option(event.option)) continue;
        const std::string label = LabelText(db_, event.label);
        AddEntry(label, kDateSuffix, event.date);
        AddEntry(label, kPlaceSuffix, event.place);
        if (job_.Option(kSourcesOption)) AddEntry(label, kSourceSuffix, event.source);
    }
    auto addTextFields = [&](auto first, auto last) {
        for (auto field = first; field != last; ++field)
            if (job_.Option(field->option)) AddEntry(LabelText(db_, field->label), 0, field->field);
    };
    addTextFields(kPersonTextFields.begin(), kPersonTextFields.begin() + kThirdTextField);
    for (const NoteField& note : kNotes)
        if (job_.Option(note.option)) AddEntry(LangText(note.text), 0, note.field);
    addTextFields(kPersonTextFields.begin() + kThirdTextField, kPersonTextFields.end());
    if (job_.Option(kAddressField.option)) AddEntry(LangText(kAddressField.text), 0, kAddressField.field);
}

void tmis_info::SetColumns() {
    // Both tables start with the legend's stops; BelowHeader later replaces those of the main
    // table.
    ColumnTable& legendColumns = AlternateColumns();
    legendColumns[0] = MmToX(kLegendIndentMm);
    const int32_t step = (RightEdge() - MmToX(kLegendIndentMm)) / kLegendColumns;
    for (int column = 1; column < kLegendColumns; ++column) legendColumns[column] = legendColumns[0] + column * step;
    for (int column = 0; column < kLegendColumns; ++column) Columns()[column] = legendColumns[column];
}

void tmis_info::BelowHeader() {
    for (size_t k = 0; k < legend_.size(); ++k) {
        // Every fourth entry begins a new line, so ten entries take three lines of 4, 4 and 2.
        const int column = static_cast<int>(k) % kLegendColumns;
        if (column == 0 && !NewLine()) return;
        PrintText(column, legend_[k].text, 'N');
    }
    ColumnTable& columns = Columns();
    columns[0] = MmToX(kNameIndentMm);
    columns[1] = columns[0] + MmToX(kMarksIndentMm);
    // Each mark column is as wide as "M ", which leaves a gap after a wide letter. Column 1 holds
    // the first mark.
    const int step = NormalWidth("M ");
    for (int column = 2; column <= kLastMarkColumn; ++column) columns[column] = columns[column - 1] + step;
    // The persons' lines have tab stops of their own.
    ColumnsToTwips(job_.Paper.HorizontalFactor());
    UseTabs(TabTable::Main);
}

titemreport::ItemEnd tmis_info::PrintItem(int32_t index) {
    // Room for both lines is checked before anything is printed, so a name is not parted from its
    // marks by a page break.
    if (!HasRoomFor(2)) return ItemEnd::NoRoom;
    tperson& person = ItemPerson(index);
    if (!NewLine()) return ItemEnd::Stopped;
    // Odd items get a band two lines high. It is drawn before the text, so that the text lies on
    // top of it.
    if (index % 2 == 1) {
        const int32_t top = CurrentLine().top;
        ShadeBand({ColumnX(0) - MmToX(kShadeInsetMm), top, RightEdge(), top + 2 * LineHeight()}, false);
    }
    PrintText(0, DisplayNameOf(person), 'N');
    StampPage(person);
    if (!NewLine()) return ItemEnd::Stopped;
    for (size_t k = 0; k < legend_.size(); ++k) {
        const bool present = !PersonFieldText(db_, person, legend_[k].field, false).empty();
        // Column 0 belongs to the name, so entry k goes to column k + 1. The first character of
        // the legend text is its letter.
        PrintText(1 + static_cast<int>(k), present ? "+" : legend_[k].text.substr(0, 1), 'N');
    }
    return ItemEnd::Printed;
}

}  // namespace kinreed
