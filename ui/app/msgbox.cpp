/*
 * Shows a progress text in a non-modal window that work running on the same thread can update
 * through ShowText.
 */
#include "app/msgbox.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace kinreed {

Tmsgbox_f::Tmsgbox_f(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), msg(new QLabel(this)) {
    setModal(false);
    QFont bold = msg->font();
    bold.setBold(true);
    msg->setFont(bold);
    msg->setAlignment(Qt::AlignCenter);
    msg->setWordWrap(true);
    msg->setFrameStyle(QFrame::Panel | QFrame::Raised);
    msg->setLineWidth(2);
    msg->setMinimumSize(300, 70);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(msg);
}

void Tmsgbox_f::ShowText(const QString& text) {
    msg->setText(text);
    // Size and position are set only while hidden, so later texts don't make the window jump.
    if (isHidden()) {
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        show();
    }
    // The caller's work keeps the event loop from running, so painting is forced here; user input
    // is held back so that no click starts something in mid-work.
    msg->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace kinreed
