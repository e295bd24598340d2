#pragma once
// Editing what an editor's fields refer to: the place a box names, the source of an
// event, a note of the record. Person and family editors work alike here.
#include <cstdint>
#include <optional>

#include "entry/notechoice.h"

class QLineEdit;
class QWidget;

namespace kinreed {

class Database;

// Opens the shared-record editor on `record` of `kind` (0 for none). The record chosen,
// 0 for none, when the editor closed with OK; nothing when it was cancelled.
std::optional<int32_t> EditSharedRecord(QWidget* owner, uint16_t kind, int32_t record);

// Opens the shared-record editor on the place the box names; a name not known yet becomes
// a place record first. When the box now stands for another place or the place was renamed,
// the box shows its title (marked modified) and the place is returned.
std::optional<int32_t> EditPlaceOfBox(QWidget* owner, Database& db, QLineEdit* box);

// Opens the shared-record editor on the source; true when the event now has another one.
bool EditEventSource(QWidget* owner, Database& db, int32_t& source);

// An own text in the note editor, a shared note in the shared-record editor; true when it changed.
bool EditNote(QWidget* owner, Database& db, EditableNoteChoice note);

}  // namespace kinreed
