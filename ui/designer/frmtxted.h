#pragma once
// The editor of fixed texts and data fields: the text (fixed texts) or the relative (data
// fields), and the font.
#include <QDialog>

#include "app/langcontrols.h"
#include "designer/formfontbar.h"

class QLineEdit;

namespace kinreed {

class ttextobject;

class Tfrmtxted_f : public QDialog {
public:
    Tfrmtxted_f(QWidget* owner, ttextobject& object);
    // True when the object was changed (OK).
    bool Edit();

    QLineEdit* Edit1;
    FormFontBar* fontbar;
    TLangButton* okbut;
    TLangButton* cancelbut;

private:
    ttextobject& object_;
    bool fixedText_;
};

}  // namespace kinreed
