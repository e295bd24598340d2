#pragma once
// The editor of picture fields: whose picture, and which one ("*" the first, else category letters).
#include <QComboBox>
#include <QDialog>

#include "app/langcontrols.h"

class QLineEdit;

namespace kinreed {

class tpdatobject;

class Tfrmpiced_f : public QDialog {
public:
    Tfrmpiced_f(QWidget* owner, tpdatobject& object);
    bool Edit();

    QComboBox* anebox;
    QLineEdit* Edit1;
    TLangButton* okbut;
    TLangButton* cancelbut;

private:
    tpdatobject& object_;
};

}  // namespace kinreed
