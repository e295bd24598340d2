#pragma once
// Windows keep their place between runs in the profile's window slots (1..20).
class QWidget;

namespace kinreed {

// Moves and sizes the window to the slot's rectangle, maximized when the slot says so.
void RestoreWindowBounds(QWidget* window, int slot);
// Stores the window's state; a maximized or minimized window keeps its last normal rectangle.
void SaveWindowBounds(const QWidget* window, int slot);

}  // namespace kinreed
