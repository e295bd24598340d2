/*
 * Catches key presses for the whole application with an event filter on qApp, before the receiving
 * widget gets them. The filter passes plain keys and the widget's top-level window to
 * HandleShortCut, and a true result swallows the key.
 */
#include "app/shortcuts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/helpviewer.h"
#include "app/windowopeners.h"

namespace kinreed {

ShortCutHandler::ShortCutHandler(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow) {
    qApp->installEventFilter(this);
}

bool ShortCutHandler::HandleShortCut(int key, QWidget* active) {
    switch (key) {
        case Qt::Key_F1:
            ShowHelpTopic(HelpContextOf(active));
            return true;
        case Qt::Key_F2:
            OpenWindow(QStringLiteral("Tyellow_f"), mainWindow_);
            return true;
        case Qt::Key_F3:
            if (active) active->close();
            return true;
        default:
            return false;
    }
}

bool ShortCutHandler::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift, Ctrl or Alt lets the key through, so Alt+F3 is not taken; the keypad flag alone does
    // not matter.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    return HandleShortCut(key->key(), static_cast<QWidget*>(watched)->window());
}

}  // namespace kinreed
