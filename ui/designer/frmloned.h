#pragma once
// The long-text editor: the template with its fields, a list of the fields to insert, and the font.
#include <QDialog>

#include "app/langcontrols.h"
#include "designer/formfontbar.h"

class QListWidget;
class QPlainTextEdit;

namespace kinreed {

class tlongobject;

class Tfrmloned_f : public QDialog {
public:
    Tfrmloned_f(QWidget* owner, tlongobject& text);
    // Always stores what the window shows on closing.
    bool Edit();

    FormFontBar* fontbar;
    QPlainTextEdit* Memo;
    QListWidget* list;
    TLangButton* insertbut;
    TLangButton* slutbut;
    TLangButton* helpbut;

private:
    void insertbutClick();

    tlongobject& text_;
};

}  // namespace kinreed
