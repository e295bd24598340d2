#pragma once
// The busy message: a small borderless window centred on the screen that says what
// the program is doing while the user waits.
#include <QDialog>

class QLabel;

namespace kinreed {

class Tmsgbox_f : public QDialog {
public:
    explicit Tmsgbox_f(QWidget* parent = nullptr);

    // Puts the text up, shows the window when hidden and lets it paint before the work goes on.
    void ShowText(const QString& text);

    QLabel* msg;
};

}  // namespace kinreed
