#pragma once
// Drives the library's modal windows from inside their event loop.
#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace xpict::test {

// Once a modal window other than `below` shows, runs `act` on it. Keep the
// result alive while the window is expected; dropping it cancels the wait.
inline std::unique_ptr<QTimer> OnNextWindow(std::function<void(QWidget*)> act, const QWidget* below = nullptr) {
    auto timer = std::make_unique<QTimer>();
    QTimer* raw = timer.get();
    QObject::connect(raw, &QTimer::timeout, raw, [raw, act, below] {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr || window == below)
            return;
        raw->stop();
        act(window);
    });
    timer->start(5);
    return timer;
}

inline void Click(QWidget* window, const char* button) {
    auto* found = window->findChild<QPushButton*>(button);
    ASSERT_NE(found, nullptr) << button;
    ASSERT_TRUE(found->isEnabled()) << button;
    found->click();
}

// Picture numbers shown by a list or mosaic window, in order.
inline std::vector<int> ShownNumbers(QWidget* window) {
    std::vector<int> numbers;
    const auto* view = window->findChild<QAbstractItemView*>("pictures");
    if (view == nullptr)
        return numbers;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        numbers.push_back(view->model()->index(row, 0).data(Qt::UserRole).toInt());
    return numbers;
}

inline void Select(QWidget* window, int number) {
    auto* view = window->findChild<QAbstractItemView*>("pictures");
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (view->model()->index(row, 0).data(Qt::UserRole).toInt() == number)
            view->setCurrentIndex(view->model()->index(row, 0));
}

}  // namespace xpict::test
