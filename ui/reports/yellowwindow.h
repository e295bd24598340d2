#pragma once
// The yellow notes: a grid of the persons that have one, and the selected person's note
// on yellow paper to read and change; a print of all of them.
#include <QDialog>
#include <cstdint>

#include "app/langcontrols.h"

class QLabel;
class QPlainTextEdit;

namespace kinreed {

class Database;
class tpersgrid;

class Tyellow_f : public QDialog {
public:
    static constexpr int kMaxNoteLength = 32000;

    Tyellow_f(QWidget* owner, Database& db);

    // The person whose note the memo shows, 0 for none.
    int32_t ShownPerson() const { return shown_; }
    // Shows a person's note, first keeping a change to the note shown before.
    void ShowPerson(int32_t person);

    tpersgrid* grid;
    QLabel* name;
    QPlainTextEdit* memo;
    TLangButton* newbut;
    TLangButton* sletbut;
    TLangButton* printbut;
    TLangButton* closebut;

protected:
    void done(int result) override;

private:
    // Keeps a changed memo as the shown person's note and lists the persons with notes again.
    void StoreMemo();
    void NewClick();
    void DeleteClick();
    void PrintClick();

    Database& db_;
    int32_t shown_ = 0;
};

// Lets OpenWindow open the yellow notes as "Tyellow_f" on the program's database.
void RegisterYellowNotesWindow();

}  // namespace kinreed
