#pragma once
// The program's name, version and emblem.
#include <QDialog>

namespace kinreed {

class TAboutBox_f : public QDialog {
public:
    explicit TAboutBox_f(QWidget* owner);
};

}  // namespace kinreed
