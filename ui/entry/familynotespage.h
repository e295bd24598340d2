#pragma once
// The notes page of the family editor: the public and the private note and the three
// shared notes of the selected marriage.
#include "entry/familynotes.h"
#include "entry/notespage.h"

namespace kinreed {

class TFamilyNotesPage : public TNotesPage {
public:
    explicit TFamilyNotesPage(QWidget* parent = nullptr);

    // The family whose notes the page shows; none empties it.
    void SetFamily(const Database* db, const tfamily* family);
    FamilyNote Shown() const { return static_cast<FamilyNote>(ShownIndex()); }
    void Select(FamilyNote note) { SelectIndex(static_cast<int>(note)); }
};

}  // namespace kinreed
