#pragma once
// The shared-record editor: the places, the sources or the notes of the database, one
// record at a time. The user picks a record of the kind from the drop-down list or types
// a new title to create one, edits the title, the long text and up to four pictures,
// sees who cites the record, and deletes it. The record shown when the window closes
// with OK is the one the caller links.
#include <QDialog>

#include <array>
#include <cstdint>

#include "app/langcontrols.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTextEdit;
class QToolButton;

namespace kinreed {

class PictureBox;
class RichTextPanel;
class SharedDropDown;

// Set by the caller before opening: the kind (1 place, 2 source, 3 note) and the record
// to show, -1 for none. After the window has closed, `record` holds the record chosen,
// -1 when there is none; callers take it only when the window closed with OK.
struct SharedEditorCall {
    uint16_t kind = 1;
    int32_t record = -1;
};
SharedEditorCall& SharedEditorParameters();

class Tcdated_f : public QDialog {
public:
    explicit Tcdated_f(QWidget* owner);

    // The record shown, -1 for none.
    int32_t ShownRecord() const { return shown_; }

    QLineEdit* shorted;
    QToolButton* placdown1;
    RichTextPanel* richpanel;
    QTextEdit* riched;
    QLabel* chdate;
    std::array<PictureBox*, 4> pictureboxes;  // pbox0, PBox1, PBox2, PBox3
    QMenu* picpopup;
    QAction* popnew;
    QAction* popdelete;
    QAction* popshow;
    QComboBox* refcombo;
    SharedDropDown* comgrid;
    TLangButton* exitbut;
    TLangButton* cancelbut;
    TLangButton* newbut;
    TLangButton* deletebut;
    TLangButton* helpbut;

    // OK stores; Cancel leaves the record as it was.
    void accept() override;
    void reject() override;

protected:
    // The close box stores, as OK does, but the window does not answer OK.
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRecord(int32_t n);
    void ShowChangeDate();
    void ShowPictures();
    // Stores the title and the text into the shown record, or into a new one; the record
    // shown afterwards, -1 when the title is too short to name one.
    int32_t Store();
    void DropList();
    void Choose(int32_t n);
    void NewRecord();
    void DeleteRecord();
    void EnablePictureActions();
    void NewPicture();
    void DeletePicture();
    void ShowPicture();

    uint16_t kind_;
    int32_t shown_ = -1;
    bool newRecordMode_ = false;
    bool titleTyped_ = false;
    int pictureSlot_ = 0;
};

// Lets OpenWindow open the shared-record editor as "Tcdated_f" with the record kind as
// argument and no record preset, as the main window's data commands do.
void RegisterSharedEditorWindow();

}  // namespace kinreed
