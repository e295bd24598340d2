#pragma once
// The family editor: family links are made around one current person by dragging
// persons from the person grid, or from the editor's own slots, onto the father,
// mother, person, spouse and children slots; a drop onto the grid unlinks. The pages
// beside the family hold the selected marriage's data, notes and pictures.
#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

#include "app/langcontrols.h"
#include "entry/familydrops.h"
#include "entry/familylines.h"
#include "entry/marriagedata.h"

class QLabel;
class QMenu;
class QTabWidget;

namespace kinreed {

class Database;
class SharedDropDown;
class TFamilyMarriagePage;
class TFamilyNotesPage;
class TFamilyPicture;
class TPersonRefsPage;
class TPersonSummary;
class tpersgrid;

class Tfamilyedit : public QDialog {
public:
    static constexpr int kGridFilters = 5;

    // `person` is the current person; 0 opens the editor without one.
    Tfamilyedit(QWidget* owner, Database& db, int32_t person);

    int32_t CurrentPerson() const { return focus_.current; }
    bool AdoptiveView() const { return focus_.adoptiveView; }
    // The family of the selected spouse line, 0 for none.
    int32_t SelectedMarriage() const { return focus_.marriage; }
    const FamilyLines& Lines() const { return lines_; }

    // What the mouse does at the end of a drag: the person picked up from slot `source`
    // is released over slot `target` (6 the person grid, 0 nowhere).
    void PersonDropped(int source, int32_t person, int target);
    // The slot under a point of the window, 0 for none.
    int SlotAt(const QPoint& windowPosition) const;
    void MakeCurrent(int32_t person);
    // Moves the selected marriage or child one place in its order.
    void MoveSelectedSpouse(bool up);
    void MoveSelectedChild(bool up);
    // The new buttons: the compact person editor makes a person, who is dropped onto the slot.
    void NewPersonFor(int slot);
    void EditPersonOf(int slot);

    QTabWidget* pages;
    TFamilyPicture* picture;
    TFamilyMarriagePage* marriagepage;
    TFamilyNotesPage* notespage;
    TPersonRefsPage* refspage;
    QWidget* bottompanel;
    tpersgrid* grid;
    TPersonSummary* summary;
    std::array<TLangRadioButton*, kGridFilters> radio;  // radio1..radio5
    TLangButton* exitbut;
    TLangButton* helpbut;
    TLangButton* printbut;
    TLangButton* defbut;
    QLabel* dragpanel;
    SharedDropDown* comgrid;
    QMenu* spousepopup;
    QMenu* childpopup;

protected:
    // The marriage data are stored and the placement kept however the window closes.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

    void BuildPages();
    void BuildBottomPanel();
    void ConnectControls();
    void WatchSlots();

    void ShowCurrentPerson();
    void FillLists();
    void ShowMarriage();
    void StoreMarriage();
    void UpdateImages();
    void UpdateButtons();
    void UpdateChildMarkers();
    void Summarise(int32_t person);

    // The person a slot shows at a point of the watched control, 0 for none.
    int32_t PersonInSlot(int slot, QObject* watched, const QPoint& position) const;
    int SlotOfControl(const QObject* control) const;
    bool MousePressed(QObject* watched, QMouseEvent* event);
    bool MouseMoved(QObject* watched, QMouseEvent* event);
    bool MouseReleased(QMouseEvent* event);
    void EndDrag();
    void SpouseRowChanged();
    void SwitchAdoptiveView();
    void ChooseFilter(int filter);
    void PrintClick();
    void FilterClick();

    // The list of shared records of `kind` for a marriage event row or a shared note.
    void DropList(uint16_t kind, int row, QWidget* anchor);
    void HideList();
    void ListPicked(int32_t record);
    void PlaceEditorClick(int row);
    void SourceEditorClick(int row);
    void NoteEditClick();

    Database& db_;
    FamilyFocus focus_;
    FamilyLines lines_;
    int32_t shownMarriage_ = 0;  // the family whose data the marriage page holds
    bool marriageChanged_ = false;
    PendingMarriagePlaces pendingPlaces_{};
    bool filling_ = false;

    int dragSource_ = 0;
    int32_t dragPerson_ = 0;
    QPoint pressPosition_;
    bool dragging_ = false;

    std::array<QIcon, 2> placeGlyphs_;
    std::array<QIcon, 2> sourceGlyphs_;
    std::array<QIcon, 2> pageGlyphs_;
};

// Lets OpenWindow open the family editor as "Tfamilyedit" on the database's current person,
// which afterwards is the person the editor left as current.
void RegisterFamilyEditorWindow();

}  // namespace kinreed
