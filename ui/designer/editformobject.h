#pragma once
// Opens the editor that belongs to a form object.
class QWidget;

namespace kinreed {

class tmotherobject;

// True when the object was changed; markers have no editor.
bool EditFormObject(QWidget* owner, tmotherobject& object);

}  // namespace kinreed
