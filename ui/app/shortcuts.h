#pragma once
// Keys that work in every window before the window sees them: F1 help on the
// active window's topic, F2 a fresh yellow-note window, F3 closes the active window.
#include <QObject>

class QWidget;

namespace kinreed {

class ShortCutHandler : public QObject {
public:
    // Watches the keys of the whole application; yellow notes belong to `mainWindow`.
    explicit ShortCutHandler(QWidget* mainWindow);

    // True when the key was one of the three and has been handled; `active` is the window that has the keyboard.
    bool HandleShortCut(int key, QWidget* active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mainWindow_;
};

}  // namespace kinreed
