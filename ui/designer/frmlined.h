#pragma once
// The editor of frames and lines: colour, line width and whether the frame grows with its contents.
#include <QComboBox>
#include <QDialog>

#include "app/langcontrols.h"

namespace kinreed {

class tframeobject;

class Tfrmlined_f : public QDialog {
public:
    Tfrmlined_f(QWidget* owner, tframeobject& frame);
    bool Edit();

    QComboBox* colorbox;
    QComboBox* linecomb;
    TLangCheckBox* varhei;
    TLangButton* okbut;
    TLangButton* cancelbut;

private:
    tframeobject& frame_;
};

}  // namespace kinreed
