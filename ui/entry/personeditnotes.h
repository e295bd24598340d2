#pragma once
// The notes page of the person editor: the address, the public and the private note and
// the three shared notes.
#include "entry/notespage.h"
#include "entry/personnotes.h"

namespace kinreed {

class TPersonNotesPage : public TNotesPage {
public:
    explicit TPersonNotesPage(QWidget* parent = nullptr);

    // The person whose notes the page shows; none empties it.
    void SetPerson(const Database* db, const tperson* person);
    PersonNote Shown() const { return static_cast<PersonNote>(ShownIndex()); }
    void Select(PersonNote note) { SelectIndex(static_cast<int>(note)); }
};

}  // namespace kinreed
