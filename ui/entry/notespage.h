#pragma once
// The notes page of an editor: a selector for each note of the record (its own texts,
// then its three shared notes), the chosen note shown read-only, and an image beside
// each selector telling whether that note holds something.
#include <QWidget>
#include <array>
#include <span>
#include <vector>

#include "app/langcontrols.h"
#include "entry/notechoice.h"

class QLabel;
class QTextEdit;
class QToolButton;

namespace kinreed {

class Database;

struct NoteSelector {
    int text;          // the language text of its caption
    const char* name;  // the control's name
};

class TNotesPage : public QWidget {
public:
    static constexpr int kSharedNotes = 3;

    // The selectors in order; the last three are the shared notes.
    TNotesPage(std::span<const NoteSelector> selectors, QWidget* parent);

    // The notes to show, in selector order; none empties the page.
    void SetNotes(const Database* db, std::vector<NoteChoice> notes);
    int ShownIndex() const { return shown_; }
    void SelectIndex(int note);
    // Shows the chosen note again and the images of all notes.
    void Refresh();

    std::vector<TLangRadioButton*> selectors;
    std::vector<QLabel*> images;
    std::array<QToolButton*, kSharedNotes> listcomnote;  // the lists of shared notes
    QTextEdit* notmemo;
    QLabel* noteshort;
    TLangButton* notedit;

private:
    const Database* db_ = nullptr;
    std::vector<NoteChoice> notes_;
    int shown_;
};

}  // namespace kinreed
