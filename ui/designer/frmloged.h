#pragma once
// The logo's window: the logo's picture and a button to choose another from the picture library.
#include <QDialog>

#include "app/langcontrols.h"

namespace kinreed {

class PictureBox;
class tlogoobject;

class Tfrmloged_f : public QDialog {
public:
    Tfrmloged_f(QWidget* owner, tlogoobject& logo);
    // True when a picture was chosen; the choice holds at once.
    bool Edit();

    PictureBox* pbox;
    TLangButton* fetchbut;
    TLangButton* slutbut;

private:
    void fetchbutClick();

    tlogoobject& logo_;
    bool changed_ = false;
};

}  // namespace kinreed
