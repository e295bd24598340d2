/*
 * Keeps a table from window class names to the functions that open them. RegisterWindow fills it,
 * and OpenWindow runs the entry it finds or shows a message when there is none.
 */
#include "app/windowopeners.h"

#include <QHash>

#include "app/langtext.h"
#include "app/userinterface.h"

namespace kinreed {

namespace {

constexpr int kInformationCaption = 48, kNotAvailableText = 1690;

// Built on first use, so registering works however early it happens.
QHash<QString, WindowOpener>& Openers() {
    static QHash<QString, WindowOpener> openers;
    return openers;
}

}  // namespace

void RegisterWindow(const QString& windowClass, WindowOpener opener) {
    if (opener)
        Openers().insert(windowClass, std::move(opener));
    else
        Openers().remove(windowClass);
}

void OpenWindow(const QString& windowClass, QWidget* owner, int argument) {
    const auto found = Openers().constFind(windowClass);
    if (found == Openers().constEnd()) {
        UI().ShowMessage(LangText(kInformationCaption), LangText(kNotAvailableText));
        return;
    }
    const WindowOpener opener = found.value();  // the window may register others while it is open
    opener(owner, argument);
}

}  // namespace kinreed
