/*
 * Gives the report kinds a common page start and the drawing steps they share. StartKindPage opens
 * a page and calls the kind's SetColumns and BelowHeader at fixed points; the text methods then
 * print at the columns set there. ShadedNameLine and RichTextBelow take their own lines and return
 * false once the report has to stop.
 */
#include "reports/kindreport.h"

#include <cassert>
#include <utility>

#include "data/person.h"
#include "data/personfields.h"
#include "reports/columntables.h"
#include "reports/reportkinds.h"

namespace kinreed {

namespace {
constexpr int kTitleBoxTopMm = 10;
constexpr int kTitleBoxLines = 3;
constexpr int kTitleBoxInsetMm = 5;
constexpr std::string_view kDateSample = "12 MAR 1993    ";
}  // namespace

std::string DisplayNameFor(const tlistparm& job, const tperson& person) { return DisplayName(person, job.Option(1)); }

tkindreport::tkindreport(std::string_view title, tlistparm& job, const Database& db, PageOutput& pages,
                         ReportPictures pictures)
    : tskelprint(title, job, db, pages), pictures_(std::move(pictures)) {}

std::string tkindreport::ReportTitle() const { return KindReportTitle(job_); }

void tkindreport::StartKindPage(int32_t page) {
    tskelprint::PrintPage(page);
    // The columns come first because the tab stops are worked out from them, and UseTabs then
    // selects the filled table.
    SetColumns();
    // Also in RTF mode: a report saved without a preview before it has no tab stops yet.
    ColumnsToTwips(job_.Paper.HorizontalFactor());
    UseTabs(TabTable::Main);
    PrintHeader(page);
    BelowHeader();
}

// Needs an index from 1 to ItemCount(), so item 1 is Items[0], and an item that holds a person
// rather than a shared record.
tperson& tkindreport::ItemPerson(int32_t index) const {
    tperson* person = job_.Items[static_cast<size_t>(index - 1)].Person;
    assert(person);
    return *person;
}

bool tkindreport::ShadedNameLine(tperson& person) {
    if (!NewLine()) return false;
    // The band goes down before the name, which would otherwise be painted over. The page is
    // stamped last, so a person whose line was refused keeps the old stamp.
    ShadeBand({ColumnX(0), CurrentLine().top, RightEdge(), CurrentLine().bottom}, true);
    PrintText(0, DisplayNameOf(person), 'B');
    StampPage(person);
    return true;
}

int tkindreport::NormalWidth(std::string_view text) { return MeasureText(NormalFont(), text); }

void tkindreport::TitleBox(int32_t left, std::string_view text) {
    if (Trtfgen_m* rtf = RtfWriter()) {
        rtf->RtfTitle(text);
        return;
    }
    const int32_t top = TopPlus(kTitleBoxTopMm);
    // The whole box becomes the current line, so SkipLine continues below all three lines of it.
    // The right edge is put back afterwards, or the following lines would stay 5 mm short.
    CurrentLine() = {left, top, RightEdge() - MmToX(kTitleBoxInsetMm), top + kTitleBoxLines * job_.LineHeight};
    ShadeBand(CurrentLine(), true);
    PrintCentred(CurrentLine(), text, 'L');
    SkipLine();
    CurrentLine().right = RightEdge();
    UseNormal();
}

// Empty text succeeds without using up a line.
bool tkindreport::RichTextBelow(int column, const std::string& text, int32_t right) {
    if (text.empty()) return true;
    return NewLine() && PrintRichText(column, text, right);
}

const std::vector<const tperson*>& tkindreport::AdoptedChildrenOf(const tperson& person) {
    if (!adoptions_) adoptions_ = std::make_unique<AdoptedChildrenIndex>(db_);
    return adoptions_->Of(person);
}

bool tkindreport::FramedPicture(int32_t number, const CanvasRect& rect, const CanvasRect& frame) {
    if (!Output().DrawPicture(number, rect)) return false;
    Output().SetPen(kBlack, 1);
    // No brush, so the frame's inside stays open and the picture drawn before it remains visible.
    Output().SetBrush(std::nullopt);
    Output().Rectangle(frame);
    return true;
}

bool tkindreport::FramedPicture(int32_t number, const CanvasRect& rect, int frameX, int frameY) {
    return FramedPicture(number, rect, {rect.left - frameX, rect.top - frameY, rect.right + frameX, rect.bottom + frameY});
}

// Each column builds on the one before it, so the assignments must stay in this order.
void tkindreport::SetPersonColumns(int firstMm, int labelGapMm, std::string_view labelSample) {
    ColumnTable& columns = Columns();
    columns[0] = MmToX(firstMm);
    columns[1] = columns[0] + MmToX(labelGapMm);
    columns[2] = columns[1] + NormalWidth(labelSample);
    columns[3] = columns[2] + NormalWidth(kDateSample);
}

// The last column itself is refused: with lastColumn 6, column 5 fits if column 6 starts within
// the right edge, while column 6 fails without a look at column 7.
bool tkindreport::ColumnFits(int column, int lastColumn) const {
    return column < lastColumn && ColumnX(column + 1) <= RightEdge();
}

}  // namespace kinreed
