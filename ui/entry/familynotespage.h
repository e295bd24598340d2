#pragma once
// The notes page of the family editor: the public and the private note and the three
// shared notes of the selected marriage, one shown at a time, read-only; an image beside
// each selector tells whether that note holds something.
#include <QWidget>
#include <array>

#include "app/langcontrols.h"
#include "entry/familynotes.h"

class QLabel;
class QTextEdit;
class QToolButton;

namespace kinreed {

class Database;

class TFamilyNotesPage : public QWidget {
public:
    explicit TFamilyNotesPage(QWidget* parent = nullptr);

    // The family whose notes the page shows; none empties it.
    void SetFamily(const Database* db, const tfamily* family);
    FamilyNote Shown() const { return shown_; }
    void Select(FamilyNote note);
    // Shows the chosen note again and the images of all five.
    void Refresh();

    std::array<TLangRadioButton*, kFamilyNoteChoices> selectors;  // selpubnote, selprivnote, selcomnote1..3
    std::array<QLabel*, kFamilyNoteChoices> images;
    std::array<QToolButton*, 3> listcomnote;  // the lists of shared notes
    QTextEdit* notmemo;
    QLabel* noteshort;
    TLangButton* notedit;

private:
    const Database* db_ = nullptr;
    const tfamily* family_ = nullptr;
    FamilyNote shown_ = FamilyNote::PublicNote;
};

}  // namespace kinreed
