#pragma once
// The person editor: one person's names, sex, events, other data, notes, pictures and
// yellow note. Mode 0 is the full editor with a person grid from which the user picks
// the next person; mode 1 the compact editor on one person; modes 2 and 3 the compact
// editor creating a new man or woman, who enters the person list only when stored.
// Names, sex, living flag, dates, places, other data and the yellow note are stored by
// the save that every leaving action runs first; sources, shared notes, notes and
// pictures go into the record at once.
#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

#include "app/langcontrols.h"
#include "entry/editedperson.h"
#include "entry/personpages.h"
#include "entry/personsaving.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace kinreed {

class Database;
class SharedDropDown;
class TPersonEventsPage;
class TPersonNotesPage;
class TPersonRefsPage;
class TPersonTextsPage;
class TPersonYellowPage;
class tpersgrid;

enum PersonEditMode { kFullEditor = 0, kCompactEditor = 1, kNewMale = 2, kNewFemale = 3 };

class Tpersonedit : public QDialog {
public:
    // `person` is shown at once; none leaves the editor empty (modes 0 and 1) or
    // gives the new person (modes 2 and 3).
    Tpersonedit(QWidget* owner, Database& db, tperson* person, int mode);

    int Mode() const { return mode_; }
    // The person shown, nullptr when the editor is empty.
    tperson* Person() const { return edited_.Get(); }
    SexState Sex() const { return sex_; }

    // The save that the leaving actions run first; true when the action may go on.
    bool SavePerson();

    QWidget* recordpanel;
    QLineEdit* fname;
    QComboBox* lname;
    QToolButton* sexbut;
    TLangCheckBox* livecheck;
    QLabel* chdate;
    QTabWidget* pages;
    TPersonEventsPage* eventspage;
    TPersonTextsPage* textspage;
    TPersonNotesPage* notespage;
    TPersonRefsPage* refspage;
    TPersonYellowPage* yellowpage;
    SharedDropDown* comgrid;

    QWidget* bottompanel;
    tpersgrid* grid = nullptr;  // mode 0 only
    TLangButton* exitbut;
    TLangButton* helpbut;
    TLangButton* navigatebut;
    TLangButton* treescrbut;
    TLangButton* familybut;
    TLangButton* deletebut;
    TLangButton* printbut;
    TLangButton* okbut;
    TLangButton* newbut;
    TLangButton* showbut;

protected:
    // The window's placement is kept however it closes.
    void done(int result) override;
    // Esc does not close the editor; in the full editor it clears it, dropping what was typed.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildRecordPanel();
    void BuildBottomPanel();
    void ConnectControls();
    void ApplyMode();

    void ShowPerson();
    void ShowPerson(tperson* person);
    void ClearControls();
    void ClearEditor();
    void UpdateMarkers();
    void UpdateEnabling();
    void ShowChangeDate();
    PersonEdits CollectEdits() const;
    // After a save the boxes count as unchanged.
    void MarkStored();
    bool NoNameAnswer();
    void RememberLastName(const std::string& name);

    void ExitClick();
    void OkClick();
    void NewClick();
    void ShowClick();
    void FamilyClick();
    void DeleteClick();
    void PrintClick();
    void NavigateClick();
    void TreeClick();
    // Saves, then lets a window of another part work on this person, whom the editor shows afterwards.
    void OpenOnPerson(const char* windowClass, int argument);
    void SexClick();
    void ClearAfterGridDelete();

    // The list of shared records of `kind` for an event row or a shared note.
    void DropList(uint16_t kind, int row, QWidget* anchor, bool besideButton);
    void HideList();
    void ListPicked(int32_t record);
    void PlaceEditorClick(int row);
    void SourceEditorClick(int row);
    void NoteEditClick();

    Database& db_;
    const int mode_;
    EditedPerson edited_;
    int32_t shownId_ = 0;
    SexState sex_ = SexState::NotChosen;
    bool lastNameChanged_ = false;
    bool sexOrLivingChanged_ = false;
    bool filling_ = false;
    bool noNameCancels_ = false;  // modes 2 and 3: the new person without a name closes the window
    PendingPlaces pendingPlaces_{};
    std::array<QIcon, 2> placeGlyphs_;
    std::array<QIcon, 2> sourceGlyphs_;
    std::array<QIcon, 2> pageGlyphs_;
};

// Lets OpenWindow open the person editor as "Tpersonedit" with the mode as argument;
// mode 1 shows the database's current person.
void RegisterPersonEditorWindow();

}  // namespace kinreed
