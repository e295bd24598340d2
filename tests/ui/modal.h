#pragma once
// Modal dialogs run their own event loop; a test answers them from inside it.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace kinreed::test {

// Calls `answer` with the next modal dialog as soon as it is open.
inline void WhenModalOpens(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

}  // namespace kinreed::test
