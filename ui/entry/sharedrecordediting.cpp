/*
 * Runs modal editors on what a field refers to and writes the outcome back to the box, the source
 * number or the note. Data travels through SharedEditorParameters and NoteExchangeBuffer, which
 * are filled before an editor is built and read after it has closed, so that order must stay.
 * Changes of a source or note also set the database's Modified flag.
 */
#include "entry/sharedrecordediting.h"

#include <QLineEdit>
#include <algorithm>

#include "app/textutil.h"
#include "app/qtext.h"
#include "data/database.h"
#include "entry/cdated.h"
#include "entry/editor2.h"

namespace kinreed {

namespace {

// A shorter name is taken for no place at all.
constexpr size_t kShortestPlaceTitle = 2;

// Puts `chosen` into `slot`; true when that changed it.
bool Replace(int32_t& slot, std::optional<int32_t> chosen) {
    if (!chosen || *chosen == slot) return false;
    slot = *chosen;
    return true;
}

}  // namespace

std::optional<int32_t> EditSharedRecord(QWidget* owner, uint16_t kind, int32_t record) {
    // The editor call takes -1 for no record while callers use 0, so the number is converted here
    // and back again on return.
    SharedEditorParameters() = SharedEditorCall{kind, record > 0 ? record : -1};
    Tcdated_f editor(owner);
    if (editor.exec() != QDialog::Accepted) return std::nullopt;
    return std::max(SharedEditorParameters().record, 0);
}

std::optional<int32_t> EditPlaceOfBox(QWidget* owner, Database& db, QLineEdit* box) {
    const std::string typed = TrimBlanks(FromQ(box->text()));
    const int32_t opened = typed.size() < kShortestPlaceTitle ? 0 : db.Shared.FindOrAddShared(typed, kPlace);
    const std::optional<int32_t> chosen = EditSharedRecord(owner, kPlace, opened);
    if (!chosen || *chosen <= 0) return std::nullopt;
    // A renamed place is followed too: saving finds the place by the box's text.
    const QString title = ToQ(db.Shared.SharedTitle(*chosen));
    // The title is compared with the untrimmed text, so blanks around a known name are enough to
    // rewrite the box and return the place.
    if (*chosen == opened && title == box->text()) return std::nullopt;
    if (title != box->text()) {
        box->setText(title);
        box->setModified(true);
    }
    return chosen;
}

bool EditEventSource(QWidget* owner, Database& db, int32_t& source) {
    if (!Replace(source, EditSharedRecord(owner, kSource, source))) return false;
    db.Modified = true;
    return true;
}

bool EditNote(QWidget* owner, Database& db, EditableNoteChoice note) {
    bool changed = false;
    if (note.own) {
        NoteExchangeBuffer() = *note.own;
        {
            Teditor2_f editor(owner);
            editor.exec();
        }
        // Compared before the buffer is copied back, since afterwards both texts would be equal.
        changed = NoteExchangeBuffer().Text() != note.own->Text();
        *note.own = NoteExchangeBuffer();
    } else if (note.shared) {
        changed = Replace(*note.shared, EditSharedRecord(owner, kNote, *note.shared));
    }
    if (changed) db.Modified = true;
    return changed;
}

}  // namespace kinreed
