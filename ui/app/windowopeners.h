#pragma once
// The windows that commands open, looked up by class name. The code that builds a
// window registers how to open it; until then its commands say it is not available yet.
#include <QString>
#include <functional>

class QWidget;

namespace kinreed {

// Creates the window with `owner`, shows it modally and releases it. `argument` is
// what the command hands over (the record kind of the shared-record editor), else 0.
using WindowOpener = std::function<void(QWidget* owner, int argument)>;

// An empty opener takes the registration back.
void RegisterWindow(const QString& windowClass, WindowOpener opener);
void OpenWindow(const QString& windowClass, QWidget* owner, int argument = 0);

}  // namespace kinreed
