#pragma once
// What the form designer works on: the form, its file, the toolbar's font and the page's
// geometry, with the operations the mouse and the commands ask for. The window only shows
// this state and turns the user's gestures into these calls.
#include <memory>
#include <string>

#include "designer/designergeometry.h"
#include "designer/formentries.h"
#include "designer/formfile.h"
#include "designer/formgrid.h"

namespace kinreed {

class Canvas;

enum class FormHit { None, Anchor, Corner, Inside };

struct FormHitResult {
    FormHit kind = FormHit::None;
    tmotherobject* object = nullptr;
};

class FormDesigner {
public:
    static constexpr const char* kFirstFileName = "testform.KRF";
    static constexpr const char* kNewTitle = "Ikke navngivet";

    // A new form for a printer page; `boxWidth` is the paint box's width on the screen.
    FormDesigner(const PageGeometry& printer, int boxWidth);

    // Recomputes the screen geometry; false when the printer's page cannot be used.
    bool Layout(const PageGeometry& printer, int boxWidth);
    const DesignerGeometry& Geometry() const { return geometry_; }
    FormGrid Grid() const;
    int RowsPerPage() const { return geometry_.rowsPerPage; }
    int StopRow() const { return form.Header.StopRowFor(RowsPerPage()); }

    // A new form with a start and a stop marker; the region's rows stay as they were.
    void NewForm();
    FormOutcome Open(const std::string& path);
    // Sorts, fills in the header and writes the file under the current name.
    FormOutcome Save();

    // What lies at a screen point; the cell's row is remembered for the row commands.
    FormHitResult HitTest(int x, int y, Canvas& printer);
    // The object's rectangle on the screen; a text without a size is measured on `printer`.
    void ScreenRect(const tmotherobject& object, Canvas& printer, int& left, int& top, int& right, int& bottom) const;

    // A new object from a source list dropped on a cell; a repeat start gets its end.
    tmotherobject& Drop(std::unique_ptr<tmotherobject> object, int column, int row);
    void Move(tmotherobject& object, int column, int row);
    // A copy at the cell with the toolbar's relative; markers are not copied.
    tmotherobject* Copy(const tmotherobject& object, int column, int row);
    // The object's last cell dragged to (column, row).
    void Resize(tmotherobject& object, int column, int row);
    // Start and stop markers stay; a repeat marker takes its partner along.
    bool Delete(tmotherobject* object);
    // Every object of the remembered row's part (header, region, footer) below that row moves.
    void InsertRow();
    void RemoveRow();
    void GiveToolbarFont(tmotherobject& object);

    FormDocument form;
    std::string fileName = kFirstFileName;
    bool named = false;
    bool modified = false;
    FormFont toolbarFont;
    tmotherobject* current = nullptr;
    int hitRow = 0;

private:
    // 0 header, 1 region, 2 footer.
    int PartOf(int row) const;
    void ShiftRowsBelow(int by);

    DesignerGeometry geometry_;
};

}  // namespace kinreed
