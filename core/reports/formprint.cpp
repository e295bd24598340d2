/*
 * Prints a designed form for the persons of the job. PrintPage first runs the form's objects for
 * the fixed parts above and below the person region, then runs them again for each person inside
 * it. RunObjects walks the list in order and keeps its state in run_: the row shift so far,
 * repeats, held objects and open frames. Region positions count from the start of a person's
 * content, and the scroll is where the current page takes up that content, so a person too long
 * for one page is laid out again with the printed part skipped.
 */
#include "reports/formprint.h"

#include <algorithm>
#include <cmath>

#include "app/wraptext.h"
#include "data/database.h"
#include "data/familyops.h"
#include "designer/formfile.h"
#include "reports/ownfamilies.h"

namespace kinreed {

namespace {

constexpr int kLineWidths[] = {1, 2, 4, 8, 12};
constexpr int kUnmeasuredLineHeight = 12;
// What one person's pass may take at most, so that a form whose groups are tangled still ends.
constexpr size_t kStepsPerObject = 4096;

int32_t Rounded(double value) { return static_cast<int32_t>(std::lround(value)); }

CanvasRect Intersection(const CanvasRect& a, const CanvasRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Gives Count() for an object that is not in the list, which ends the walk in RunObjects.
size_t IndexOf(const tformlist& list, const tmotherobject* object) {
    for (size_t i = 0; i < list.Count(); ++i)
        if (&list[i] == object) return i;
    return list.Count();
}

}  // namespace

tformprint::tformprint(std::string_view title, tlistparm& job, const Database& db, PageOutput& pages,
                       const ReportPictures& pictures)
    : tkindreport(title, job, db, pages, pictures), form_(job.Form.get()) {}

void tformprint::PrintPage(int32_t page) {
    tskelprint::PrintPage(page);
    if (!form_ || job_.ItemIndex > ItemCount()) {
        Finish();
        return;
    }
    const FormHeader& header = form_->Header;
    grid_ = FormGrid::Of(job_.Paper);
    formLeft_ = LeftEdge();
    stopRow_ = header.StopRow;
    job_.BodyTop = 0;
    regionTop_ = grid_.RowY(header.FirstRegionRow);
    regionBottom_ = job_.BodyBottom - grid_.RowY(header.RowsBelowStop);

    // The fixed parts take their values from the first person on the page.
    RunObjects(Pass::Header, ItemPerson(job_.ItemIndex), 0, 0);
    if (regionBottom_ - regionTop_ < 2) {  // no room for any person
        Finish();
        return;
    }
    int32_t below = regionTop_;
    for (bool firstOnPage = true;; firstOnPage = false) {
        tperson& person = ItemPerson(job_.ItemIndex);
        const int32_t scroll = continuing_ ? continuedScroll_ : 0;
        const int32_t origin = firstOnPage ? regionTop_ : below;
        // Stamped once, with the number of the person's first page: page 3 of a job that starts at
        // 10 gives 12.
        if (person.PageStamp == 0) person.PageStamp = job_.Page + job_.FirstPageNumber - 1;
        const bool fitted = RunObjects(Pass::Region, person, origin, scroll);
        // The person goes on overleaf: ItemIndex stays, and the next page starts at the topmost
        // thing that did not fit.
        if (!fitted && run_.nextScroll > scroll) {
            continuing_ = true;
            continuedScroll_ = run_.nextScroll;
            break;
        }
        continuing_ = false;
        if (++job_.ItemIndex > ItemCount()) {
            Finish();
            break;
        }
        // In a continuous form the next person starts where this one's content ended; otherwise
        // the page is left after one person.
        below = YOf(run_.bottom);
        if (!header.Continuous || below >= regionBottom_) break;
    }
    if (!Finished() && NextPageRefused()) Finish();
}

// Returns false when something did not fit. run_ is built afresh, so nothing of an earlier pass or
// person remains; a continued person is laid out whole again, and FitOf skips what earlier pages
// hold.
bool tformprint::RunObjects(Pass pass, tperson& person, int32_t origin, int32_t scroll) {
    run_ = Run{};
    run_.pass = pass;
    run_.person = &person;
    run_.origin = origin;
    run_.scroll = scroll;
    StartPerson();
    const tformlist& list = form_->Objects;
    // Going back in a repeat costs steps too: a form of 50 objects ends after 204800 at the
    // latest.
    size_t steps = list.Count() * kStepsPerObject;
    for (size_t i = 0; i < list.Count() && steps > 0; ++i, --steps) {
        const tmotherobject& object = list[i];
        switch (object.TypeCode()) {
            case kStartType: StartPerson(); break;
            case kStopType: CloseFrames(0, true); break;
            case kLineFreeType:
                if (!InPass(object.Row) || InGroupWithout()) break;
                // Comes first, as it settles an earlier line-free row still open before run_ takes
                // the new one.
                TrackRow(object.Row);
                run_.lineFreeOpen = true;
                run_.lineFreeRow = object.Row;
                run_.held.clear();
                run_.heldHasValue = false;
                break;
            case kFamilyRepeatType:
                if (!InPass(object.Row)) break;
                TrackRow(object.Row);
                run_.familyActive = true;
                run_.marriages = OwnFamilies(db_, person);
                run_.marriage = 0;
                break;
            case kChildRepeatType: {
                if (!InPass(object.Row)) break;
                TrackRow(object.Row);
                run_.childActive = true;
                // Inside a family repeat the children are those of the current marriage, or none
                // without one; elsewhere they come from the person's first marriage alone.
                const tfamily* family = CurrentFamily();
                if (!run_.familyActive) {
                    const std::vector<const tfamily*> own = OwnFamilies(db_, person);
                    family = own.empty() ? nullptr : own.front();
                }
                run_.children = family ? ChildrenOf(db_, *family) : std::vector<const tperson*>{};
                run_.child = 0;
                break;
            }
            case kFamilyRepeatEndType:
            case kChildRepeatEndType: {
                const auto& end = static_cast<const tlinefreeobj&>(object);
                if (!InPass(object.Row) || !end.Partner) break;
                const bool family = object.TypeCode() == kFamilyRepeatEndType;
                if (family ? !run_.familyActive : !run_.childActive) break;
                TrackRow(object.Row);
                // A group from row 10 to row 13 has 4 rows, so the second marriage prints 4 rows
                // lower and the third 8.
                const int groupRows = end.Row - end.Partner->Row + 1;
                const size_t count = family ? run_.marriages.size() : run_.children.size();
                size_t& current = family ? run_.marriage : run_.child;
                if (current + 1 < count) {
                    ++current;
                    run_.rowShift += groupRows;
                    i = IndexOf(list, end.Partner);  // the loop goes on after the start
                    break;
                }
                // With nobody to list, the rows below move up: by 4 for a family group of 4 rows,
                // by 2 for a child group of the same size.
                if (count == 0) run_.rowShift -= family ? groupRows : groupRows - 2;
                (family ? run_.familyActive : run_.childActive) = false;
                break;
            }
            default:
                if (!InPass(object.Row) || InGroupWithout()) break;
                TrackRow(object.Row);
                // Objects of a line-free row wait until the row is over, since the one with a
                // value may come last.
                if (run_.lineFreeOpen && object.Row == run_.lineFreeRow) {
                    run_.held.push_back(&object);
                    if (HasValue(object)) run_.heldHasValue = true;
                } else {
                    PrintObject(object);
                }
                break;
        }
    }
    // INT_MAX acts as a row below all others: it settles a line-free row still held and gives the
    // open frames their bottom.
    TrackRow(INT_MAX);
    CloseFrames(0, true);
    return !run_.overflow;
}

// Relatives are numbered by doubling: 1 is the person, 2n and 2n + 1 the parents of n, so 3 is the
// mother and 6 her father. An unknown relative stays null, and so do that relative's ancestors.
void tformprint::StartPerson() {
    run_.openFrames.clear();
    run_.lineFreeOpen = false;
    run_.held.clear();
    run_.relatives.fill(nullptr);
    run_.relatives[1] = run_.person;
    for (int n = 1; 2 * n + 1 < kRelatives; ++n) {
        const tperson* person = run_.relatives[static_cast<size_t>(n)];
        const tfamily* parents = person ? db_.Family(person->ParentFamily()) : nullptr;
        if (!parents) continue;
        for (const auto& [slot, number] : {std::pair{2 * n, parents->Husband()}, std::pair{2 * n + 1, parents->Wife()}}) {
            const tperson* parent = db_.Person(number);
            run_.relatives[static_cast<size_t>(slot)] = parent && parent->InUse() ? parent : nullptr;
        }
    }
    if (job_.PageCanvas) Sheet().SetTextBackground(std::nullopt);
}

// Objects in one row share a shift, and growth counts from the next row on: a field that prints
// three lines in a one-row space moves later rows down by 2. Frames are closed last, so that their
// bottom follows the new shift.
void tformprint::TrackRow(int row) {
    if (row == run_.lastRow) return;
    if (run_.lineFreeOpen) {
        ResolveLineFree(row);
    } else {
        run_.rowShift += run_.pendingRows;
    }
    run_.pendingRows = 0;
    run_.lastRow = row;
    CloseFrames(row, false);
}

// With a value in the row the held objects print and their growth is added. Without one the rows
// up to the next object go: if row 8 is empty and the next object is in row 10, the shift drops by
// 2 and that object lands where row 8 was. After a jump back in a repeat the next row can be
// lower, and nothing is taken off.
void tformprint::ResolveLineFree(int nextRow) {
    run_.lineFreeOpen = false;
    if (run_.heldHasValue) {
        for (const tmotherobject* object : run_.held) PrintObject(*object);
        run_.rowShift += run_.pendingRows;
    } else if (nextRow != INT_MAX && nextRow > run_.lineFreeRow) {
        run_.rowShift -= nextRow - run_.lineFreeRow;
    }
    run_.held.clear();
}

// The top was fixed when the frame opened, while the bottom takes in the rows added since: a frame
// over rows 5 to 7 that grew by 2 ends at row 10 instead of 8.
void tformprint::CloseFrames(int row, bool all) {
    std::erase_if(run_.openFrames, [&](const OpenFrame& open) {
        const int lastRow = open.frame->Row + open.frame->Height;
        if (!all && row < lastRow) return false;
        DrawFrame(*open.frame, open.top, PositionOfRow(lastRow));
        return true;
    });
}

// Rows from FirstRegionRow up to, but not including, the stop row belong to the persons; those
// above and below belong to the header pass.
bool tformprint::InPass(int row) const {
    const bool inRegion = row >= form_->Header.FirstRegionRow && row < stopRow_;
    return inRegion == (run_.pass == Pass::Region);
}

bool tformprint::InGroupWithout() const {
    return (run_.familyActive && !CurrentFamily()) || (run_.childActive && run_.child >= run_.children.size());
}

const tfamily* tformprint::CurrentFamily() const {
    return run_.familyActive && run_.marriage < run_.marriages.size() ? run_.marriages[run_.marriage] : nullptr;
}

// Outside repeats the object's own relative is read. A family repeat puts the spouse there and
// makes the printed person the owner; a child repeat, applied second, puts the child there and
// leaves the family set.
FormFieldScope tformprint::ScopeFor(const tmotherobject& object) const {
    FormFieldScope scope;
    scope.pageLabel = job_.Page + job_.FirstPageNumber - 1;
    scope.owner = run_.relatives[static_cast<size_t>(object.Font.RelativeIndex())];
    scope.relative = scope.owner;
    if (run_.familyActive) {
        scope.inFamilyRepeat = true;
        scope.owner = run_.person;
        scope.family = CurrentFamily();
        scope.relative = scope.family ? PartnerOf(db_, *scope.family, *run_.person) : nullptr;
    }
    if (run_.childActive) {
        scope.inChildRepeat = true;
        scope.owner = run_.person;
        scope.child = run_.child < run_.children.size() ? run_.children[run_.child] : nullptr;
        scope.relative = scope.child;
    }
    return scope;
}

// Fixed rows ignore the shift, and those from the stop row on move to the foot of the page: with
// stop row 50, 3 rows below it and 66 rows on the page, row 50 goes to 63 and row 52 to 65.
int32_t tformprint::PositionOfRow(int row) const {
    if (run_.pass == Pass::Region) return grid_.RowY(row - form_->Header.FirstRegionRow + run_.rowShift);
    if (row < stopRow_) return grid_.RowY(row);
    const int rowsOnPage = Rounded(job_.BodyBottom / grid_.CellHeight());
    return grid_.RowY(row - stopRow_ + rowsOnPage - form_->Header.RowsBelowStop);
}

// With origin 200 and scroll 0, region position 30 comes out at 231 on the page.
int32_t tformprint::YOf(int32_t position) const {
    return run_.pass == Pass::Region ? run_.origin + position - run_.scroll + 1 : position;
}

// The least top that did not fit becomes the next page's scroll. In a region from 100 to 900, with
// origin 100 and scroll 0, a line from 780 to 820 would end at 921, so it overflows and the next
// page draws it at 101.
tformprint::Fit tformprint::FitOf(int32_t top, int32_t bottom) {
    if (run_.pass == Pass::Header) return Fit::Draw;
    run_.bottom = std::max(run_.bottom, bottom);
    if (top < run_.scroll) return Fit::Skip;  // printed on an earlier page
    // Whatever is taller than the whole region is cut at its bottom: no page would hold it.
    if (YOf(bottom) <= regionBottom_ || bottom - top >= regionBottom_ - regionTop_ - 1) return Fit::Draw;
    run_.overflow = true;
    run_.nextScroll = std::min(run_.nextScroll, top);
    return Fit::Overflow;
}

CanvasRect tformprint::ClipBand() const {
    if (run_.pass == Pass::Header) return {0, 0, job_.Paper.width, job_.Paper.height};
    return {0, regionTop_, job_.Paper.width, regionBottom_};
}

int32_t tformprint::FormX(int column) const { return formLeft_ + grid_.ColumnX(column); }

CanvasRect tformprint::ObjectRect(const tmotherobject& object, int columns, int rows) const {
    return {FormX(object.Column), YOf(PositionOfRow(object.Row)), FormX(object.Column + columns),
            YOf(PositionOfRow(object.Row + rows))};
}

std::vector<std::string> tformprint::DataLines(const tpdatobject& object) {
    const FormFieldScope scope = ScopeFor(object);
    const bool anyone = scope.relative || scope.inFamilyRepeat || scope.inChildRepeat;
    // Codes 85 and 86 need no person, so they print even where the relative is unknown.
    if (!anyone && object.Code != 85 && object.Code != 86) return {};
    return FormFieldLines(db_, scope, object.Code);
}

// A family picture needs a family repeat with a current marriage; otherwise the answer is -1,
// which the callers take as no picture.
int32_t tformprint::PictureOf(const tpdatobject& object) {
    const FormFieldScope scope = ScopeFor(object);
    if (object.Code == kFamilyPictureCode)
        return scope.inFamilyRepeat && scope.family ? SelectedPicture(*scope.family, object.Text(), 1, pictures_) : -1;
    return scope.relative ? SelectedPicture(*scope.relative, object.Text(), 1, pictures_) : -1;
}

// Decides whether a line-free row is kept. Plain text, logos and frames count as no value, so a
// label alone does not keep its row.
bool tformprint::HasValue(const tmotherobject& object) {
    if (object.TypeCode() == kLongType) {
        const auto& text = static_cast<const tlongobject&>(object);
        return !ExpandFormTemplate(db_, ScopeFor(object), text.Template()).empty();
    }
    if (object.TypeCode() != kDataType) return false;
    const auto& field = static_cast<const tpdatobject&>(object);
    if (field.IsPicture()) return PictureOf(field) >= 0;
    const std::vector<std::string> lines = DataLines(field);
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return !line.empty(); });
}

void tformprint::PrintObject(const tmotherobject& object) {
    switch (object.TypeCode()) {
        case kTextType: {
            const auto& text = static_cast<const ttextobject&>(object);
            PrintText(text, {text.Text()}, false);
            break;
        }
        case kDataType: {
            const auto& field = static_cast<const tpdatobject&>(object);
            if (field.IsPicture()) {
                PrintPicture(field, PictureOf(field), true);
            } else {
                PrintText(field, DataLines(field), IsMultiLineCode(field.Code));
            }
            break;
        }
        case kLongType: {
            const auto& text = static_cast<const tlongobject&>(object);
            PrintText(text, {ExpandFormTemplate(db_, ScopeFor(object), text.Template())}, true);
            break;
        }
        case kLogoType: {
            const auto& logo = static_cast<const tlogoobject&>(object);
            if (logo.Picture != 0) PrintPicture(logo, logo.Picture, false);
            break;
        }
        case kFrameType: {
            const auto& frame = static_cast<const tframeobject&>(object);
            const int32_t top = PositionOfRow(frame.Row);
            // A stretching frame waits in openFrames, as its bottom is known only after the rows
            // inside it have printed.
            if (frame.Stretches() && run_.pass == Pass::Region) {
                run_.openFrames.push_back({&frame, top});
            } else {
                DrawFrame(frame, top, PositionOfRow(frame.Row + std::max(frame.Height, 1)));
            }
            break;
        }
        default: break;
    }
}

void tformprint::PrintText(const ttextobject& object, const std::vector<std::string>& lines, bool wrap) {
    if (lines.empty()) return;
    Canvas& page = Sheet();
    const GridExtent extent = object.GetExtent(page, grid_);
    page.SetFont(object.Font.CanvasFont(page.PixelsPerInch()));
    page.SetTextBackground(std::nullopt);
    const int format = object.Font.Format;
    CanvasRect box = ObjectRect(object, extent.columns, extent.rows);
    // A field never sized by the user is measured from its label, which says nothing of how long
    // its value is: a left-aligned value runs on to the right margin instead of being cut.
    if (object.TypeCode() == kDataType && object.Width == 0 && (format & 3) == kFormatLeft)
        box.right = std::max(box.right, RightEdge());
    const auto draw = [&](const CanvasRect& rect, const std::string& text) {
        int x = rect.left;
        if ((format & 3) == kFormatCentre) x = rect.left + (rect.Width() - page.TextWidth(text)) / 2;
        if ((format & 3) == kFormatRight) x = rect.right - page.TextWidth(text);
        const int y = (format & kFormatVerticalCentre) && !wrap ? rect.top + (rect.Height() - page.TextHeight(text)) / 2
                                                                 : rect.top;
        page.TextOutClipped(Intersection(rect, ClipBand()), x, y, text);
    };
    const int32_t top = PositionOfRow(object.Row);
    if (!wrap) {
        // One line a value, each an object's height lower.
        const int32_t height = PositionOfRow(object.Row + extent.rows) - top;
        for (size_t k = 0; k < lines.size(); ++k) {
            const int32_t lineTop = top + static_cast<int32_t>(k) * height;
            if (FitOf(lineTop, lineTop + height) != Fit::Draw) continue;
            draw({box.left, YOf(lineTop), box.right, YOf(lineTop + height)}, lines[k]);
        }
        // The tallest field decides how far later rows move: three values of one row each ask for
        // 2 more.
        run_.pendingRows = std::max(run_.pendingRows, static_cast<int>(lines.size() - 1) * extent.rows);
        return;
    }
    int lineHeight = page.TextHeight("M");
    if (lineHeight <= 0) lineHeight = kUnmeasuredLineHeight;
    std::vector<std::string> wrapped;
    for (const std::string& line : lines)
        for (std::string& part : WrapText(page, line, box.Width())) wrapped.push_back(std::move(part));
    // Each wrapped line is fitted by itself, so a long text can break between two lines and go on
    // overleaf.
    for (size_t k = 0; k < wrapped.size(); ++k) {
        const int32_t lineTop = top + static_cast<int32_t>(k) * lineHeight;
        if (FitOf(lineTop, lineTop + lineHeight) != Fit::Draw) continue;
        draw({box.left, YOf(lineTop), box.right, YOf(lineTop) + lineHeight}, wrapped[k]);
    }
    // Five lines of 14 on cells of 12 give 70 / 12, cut to 5, plus 1, so 6 rows; an object of 2
    // rows then asks for 4 more. A text within its own rows asks for none.
    const int rowsNeeded = static_cast<int>(static_cast<double>(wrapped.size()) * lineHeight / grid_.CellHeight()) + 1;
    run_.pendingRows = std::max(run_.pendingRows, rowsNeeded - extent.rows);
}

void tformprint::PrintPicture(const tmotherobject& object, int32_t number, bool framed) {
    if (number < 0) return;
    const GridExtent extent = object.GetExtent(Sheet(), grid_);
    const int32_t top = PositionOfRow(object.Row);
    if (FitOf(top, PositionOfRow(object.Row + extent.rows)) != Fit::Draw) return;
    const CanvasRect rect = Intersection(ObjectRect(object, extent.columns, extent.rows), ClipBand());
    if (rect.IsEmpty() || !Sheet().DrawPicture(number, rect) || !framed) return;
    Sheet().SetPen(kBlack, 1);
    Sheet().SetBrush(std::nullopt);
    Sheet().Rectangle(rect);
}

void tformprint::DrawFrame(const tframeobject& frame, int32_t top, int32_t bottom) {
    // A frame that ends at or above the scroll belongs wholly to earlier pages.
    if (run_.pass == Pass::Region && bottom <= run_.scroll) return;
    const int32_t yTop = YOf(top);
    if (run_.pass == Pass::Region && yTop >= regionBottom_) {
        FitOf(top, bottom);  // below this page: the person goes on with it
        return;
    }
    const int index = std::clamp<int>(frame.Font.LineWidth, 0, 4);
    // The division is in whole numbers, giving 0, 1, 2, 4 and 6; the thinnest line would vanish
    // without the lower limit of 1.
    const int pen = std::max(Rounded(grid_.vertical * 19.5 / 72 * (kLineWidths[index] / 2)), 1);
    const CanvasRect band = ClipBand();
    const int32_t left = FormX(frame.Column), right = FormX(frame.Column + std::max(frame.Width, 1)) - pen;
    const int32_t yBottom = YOf(bottom) - pen;
    // A frame that crosses a page edge keeps its sides up to the edge, and its top and bottom
    // lines are drawn only where they fall inside the band.
    const int32_t shownTop = std::max(yTop, band.top), shownBottom = std::min(yBottom, band.bottom);
    if (shownBottom < shownTop) return;
    Canvas& page = Sheet();
    page.SetPen(PaletteRgb(frame.Font.Colour), pen);
    const auto line = [&page](int x1, int y1, int x2, int y2) {
        page.MoveTo(x1, y1);
        page.LineTo(x2, y2);
    };
    if (frame.Code == kLineCode) {
        if (frame.Width > frame.Height) {
            if (yTop >= band.top) line(left, yTop, right, yTop);
        } else {
            line(left, shownTop, left, shownBottom);
        }
        return;
    }
    if (yTop >= band.top) line(left, yTop, right, yTop);
    line(left, shownTop, left, shownBottom);
    line(right, shownTop, right, shownBottom);
    if (yBottom <= band.bottom) line(left, yBottom, right, yBottom);
}

}  // namespace kinreed
