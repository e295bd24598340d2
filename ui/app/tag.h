#pragma once
// Every control and menu item carries a number, its Tag: the language text of its
// caption and, for commands, the command it stands for.
class QObject;

namespace kinreed {

void SetTag(QObject* object, int tag);
// The Tag of a control or menu item; 0 when it has none.
int TagOf(const QObject* object);

}  // namespace kinreed
