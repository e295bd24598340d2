#include "app/windowbounds.h"

#include <QWidget>

#include "app/profile.h"

namespace kinreed {

// The rectangle is the window's outer position with its inner size, so that storing
// and restoring give back the same window whatever the frame is.
void RestoreWindowBounds(QWidget* window, int slot) {
    const WindowRect rect = Profile().WindowSlot(slot);
    window->move(rect.left, rect.top);
    window->resize(rect.right - rect.left, rect.bottom - rect.top);
    if (Profile().WindowMaximized(slot)) window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void SaveWindowBounds(const QWidget* window, int slot) {
    const QPoint place = window->pos();
    const QSize size = window->size();
    const WindowRect rect{place.x(), place.y(), place.x() + size.width(), place.y() + size.height()};
    Profile().SaveWindowBounds(slot, rect, window->isMaximized(), window->isMinimized());
}

}  // namespace kinreed
