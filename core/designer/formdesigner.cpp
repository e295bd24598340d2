/*
 * Holds the form being edited and carries out the edits made to it in grid cells. A screen point
 * goes through the geometry to a column and row, HitTest finds the object there, and the edit is
 * then applied to that object and marks the form as modified. HitTest also leaves its row in
 * hitRow, which the row commands use, so it has to run before them. The current pointer refers
 * into the form's object list and is cleared when the list is replaced or an object is deleted.
 */
#include "designer/formdesigner.h"

#include <algorithm>

#include "app/canvas.h"

namespace kinreed {

namespace {
constexpr int kMinimumResizeWidth = 2;
}  // namespace

FormDesigner::FormDesigner(const PageGeometry& printer, int boxWidth) {
    form.Header.Orientation = printer.width > printer.height ? kLandscape : kPortrait;
    Layout(printer, boxWidth);
}

bool FormDesigner::Layout(const PageGeometry& printer, int boxWidth) {
    const std::optional<DesignerGeometry> geometry = DesignerGeometry::Of(printer, boxWidth);
    // The geometry in use is replaced only by a usable one, so a refused printer leaves the
    // earlier layout in force.
    if (!geometry) return false;
    geometry_ = *geometry;
    return true;
}

FormGrid FormDesigner::Grid() const {
    return {geometry_.printerPerMmX, geometry_.printerPerMmY, geometry_.rowsPerPage};
}

void FormDesigner::NewForm() {
    // The header is copied first because the next line replaces the whole document; the rows and
    // the orientation are then put back.
    const FormHeader old = form.Header;
    form = FormDocument{};
    form.Header.FirstRegionRow = old.FirstRegionRow;
    form.Header.RowsBelowStop = old.RowsBelowStop;
    form.Header.Orientation = old.Orientation;
    form.Header.Title = kNewTitle;
    current = nullptr;
    named = false;
}

FormOutcome FormDesigner::Open(const std::string& path) {
    FormOutcome outcome = LoadFormFile(path, form);
    // Returning here keeps the file name, the modified flag and the current object, since a
    // refused file leaves the form as it was.
    if (!outcome.ok) return outcome;
    fileName = path;
    named = true;
    modified = false;
    current = nullptr;
    toolbarFont = form.Header.DefaultFont;
    return outcome;
}

FormOutcome FormDesigner::Save() {
    // The toolbar's font and the stop row are kept outside the stored header fields while editing,
    // so they are filled in just before writing.
    form.Header.DefaultFont = toolbarFont;
    form.Header.StopRow = StopRow();
    FormOutcome outcome = SaveFormFile(fileName, form);
    if (outcome.ok) modified = false;
    return outcome;
}

void FormDesigner::ScreenRect(const tmotherobject& object, Canvas& printer, int& left, int& top, int& right,
                              int& bottom) const {
    int column = object.Column, row = object.Row;
    GridExtent extent = object.GetExtent(printer, Grid());
    // Start and stop markers are shown where the header puts them, not at their own Row: with a
    // first region row of 5 the start marker is at row 4.
    if (object.TypeCode() == kStartType) row = form.Header.FirstRegionRow - 1;
    if (object.TypeCode() == kStopType) row = StopRow();
    if (object.IsMarker()) column = 0, extent = {};
    left = geometry_.X(column);
    top = geometry_.Y(row);
    right = geometry_.X(column + extent.columns);
    bottom = geometry_.Y(row + extent.rows);
}

FormHitResult FormDesigner::HitTest(int x, int y, Canvas& printer) {
    const int column = geometry_.ColumnAt(x), row = geometry_.RowAt(y);
    hitRow = row;
    // Searches from the end, so of several matching objects the one latest in the list wins. The
    // test comes before the decrement, which lets the unsigned index stop at zero and handles an
    // empty list.
    const auto last = [this](auto test) -> tmotherobject* {
        for (size_t i = form.Objects.Count(); i-- > 0;)
            if (test(form.Objects[i])) return &form.Objects[i];
        return nullptr;
    };
    FormHitResult hit;
    // Each pass covers the whole list before the next begins, so an anchor on one object beats a
    // corner or inside hit on another.
    if ((hit.object = last([&](const tmotherobject& o) { return o.HitAt(column, row, form.Header, RowsPerPage()); }))) {
        hit.kind = FormHit::Anchor;
    } else if ((hit.object = last([&](const tmotherobject& o) {
                    if (o.IsMarker()) return false;
                    const GridExtent extent = o.GetExtent(printer, Grid());
                    // An object at column 4 that is 3 columns wide ends in column 6, and 4 + 3
                    // equals 6 + 1.
                    return o.Column + extent.columns == column + 1 && o.Row + extent.rows == row + 1;
                }))) {
        hit.kind = FormHit::Corner;
    } else if ((hit.object = last([&](const tmotherobject& o) {
                    int left, top, right, bottom;
                    ScreenRect(o, printer, left, top, right, bottom);
                    return x >= left && x < right && y >= top && y < bottom;
                }))) {
        hit.kind = FormHit::Inside;
    }
    // A miss gives null here, so clicking on an empty place also clears the current object.
    current = hit.object;
    return hit;
}

tmotherobject& FormDesigner::Drop(std::unique_ptr<tmotherobject> object, int column, int row) {
    tmotherobject& dropped = form.Objects.Add(std::move(object));
    dropped.MoveTo(column, row, form.Header, RowsPerPage());
    // The start has already been moved, so its end is placed relative to the final cell. The check
    // on Partner prevents a second end for a start that already has one.
    if (auto* start = dynamic_cast<tlinefreeobj*>(&dropped); start && start->IsRepeatStart() && !start->Partner) {
        auto end = NewRepeatEnd(*start);
        end->MoveTo(end->Column, end->Row, form.Header, RowsPerPage());
        form.Objects.Add(std::move(end));
    }
    modified = true;
    return dropped;
}

void FormDesigner::Move(tmotherobject& object, int column, int row) {
    object.MoveTo(column, row, form.Header, RowsPerPage());
    modified = true;
}

tmotherobject* FormDesigner::Copy(const tmotherobject& object, int column, int row) {
    std::unique_ptr<tmotherobject> copy = object.Clone();
    if (!copy) return nullptr;
    copy->Font.Relative = toolbarFont.Relative;
    tmotherobject& added = form.Objects.Add(std::move(copy));
    Move(added, column, row);
    return &added;
}

void FormDesigner::Resize(tmotherobject& object, int column, int row) {
    if (column < object.Column || row < object.Row) return;  // a corner dragged above or left of the anchor
    // Both the anchor cell and the target cell count: from column 4 to column 9 gives width 6.
    // Dragging back to column 4 would give 1, which is raised to 2.
    object.Width = std::max(column - object.Column + 1, kMinimumResizeWidth);
    object.Height = std::max(row - object.Row + 1, 1);
    modified = true;
}

bool FormDesigner::Delete(tmotherobject* object) {
    if (!object || !form.Objects.Contains(object)) return false;
    if (object->TypeCode() == kStartType || object->TypeCode() == kStopType) return false;
    form.Objects.Remove(object);
    // Cleared whichever object was deleted, because a repeat marker's partner goes with it and
    // could be the current one.
    current = nullptr;
    modified = true;
    return true;
}

// With a first region row of 5 and a stop row of 20, rows 5 to 19 are the region and row 20
// already belongs to the footer.
int FormDesigner::PartOf(int row) const {
    if (row < form.Header.FirstRegionRow) return 0;
    return row < StopRow() ? 1 : 2;
}

void FormDesigner::ShiftRowsBelow(int by) {
    const int part = PartOf(hitRow);
    for (const auto& object : form.Objects) {
        if (object->TypeCode() == kStartType || object->TypeCode() == kStopType) continue;
        // Objects on the remembered row itself stay. With hitRow 7, removing a row moves an object
        // from row 8 to 7, while objects in the other parts keep their rows.
        if (object->Row > hitRow && PartOf(object->Row) == part) object->Row = std::max(object->Row + by, 0);
    }
    modified = true;
}

void FormDesigner::InsertRow() { ShiftRowsBelow(1); }
void FormDesigner::RemoveRow() { ShiftRowsBelow(-1); }

void FormDesigner::GiveToolbarFont(tmotherobject& object) {
    object.Font = toolbarFont;
    modified = true;
}

}  // namespace kinreed
