#pragma once
// The form header: the title, one person a page or persons one after another, and the orientation.
#include <QDialog>

#include "app/langcontrols.h"

class QLineEdit;

namespace kinreed {

struct FormHeader;

class Tformhead_f : public QDialog {
public:
    Tformhead_f(QWidget* owner, FormHeader& header);
    // Stores the choices however the window is closed.
    void Edit();

    QLineEdit* Edit1;
    TLangRadioButton* oneperpage;
    TLangRadioButton* runlist;
    TLangRadioButton* portrait;
    TLangRadioButton* landscape;
    TLangButton* endbut;
    TLangButton* helpbut;

private:
    FormHeader& header_;
};

}  // namespace kinreed
