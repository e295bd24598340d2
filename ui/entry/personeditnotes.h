#pragma once
// The notes page of the person editor: the address, the public and the private note and
// the three shared notes, one shown at a time, read-only; an image beside each selector
// tells whether that note holds something.
#include <QWidget>
#include <array>

#include "app/langcontrols.h"
#include "entry/personnotes.h"

class QLabel;
class QTextEdit;
class QToolButton;

namespace kinreed {

class Database;

class TPersonNotesPage : public QWidget {
public:
    explicit TPersonNotesPage(QWidget* parent = nullptr);

    // The person whose notes the page shows; none empties it.
    void SetPerson(const Database* db, const tperson* person);
    PersonNote Shown() const { return shown_; }
    void Select(PersonNote note);
    // Shows the chosen note again and the images of all six.
    void Refresh();

    std::array<TLangRadioButton*, kNoteChoices> selectors;  // seladdr, selpubnote, selprivnote, selcomnote1..3
    std::array<QLabel*, kNoteChoices> images;
    std::array<QToolButton*, 3> listcomnote;  // the lists of shared notes
    QTextEdit* notmemo;
    QLabel* noteshort;
    TLangButton* notedit;

private:
    const Database* db_ = nullptr;
    const tperson* person_ = nullptr;
    PersonNote shown_ = PersonNote::PublicNote;
};

}  // namespace kinreed
