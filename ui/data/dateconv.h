#pragma once
// The date format conversion: rewrites every stored date of the database from one
// format into another; dates that read in neither are shown for correction one at a time.
#include <QDialog>
#include <optional>
#include <string>

#include "app/langcontrols.h"

class QLineEdit;
class QListWidget;
class QFrame;

namespace kinreed {

class Database;

// Shows one unreadable date; the text turns red while it is not a date in the target format.
class Tdateconv1_f : public QDialog {
public:
    Tdateconv1_f(QWidget* owner, int targetFormat);

    // The content as it stands on OK (valid or not), nothing on cancel.
    std::optional<std::string> Correct(const std::string& text);

    QLineEdit* Edit1;
    TLangButton* acceptbut;
    TLangButton* cancelbut;

private:
    void Edit1Change();

    int targetFormat_;
};

class Tdateconv_f : public QDialog {
public:
    Tdateconv_f(QWidget* owner, Database& db);

    TLangGroupBox* jgroupbox1;
    QListWidget* listi;  // source format
    QListWidget* listo;  // target format
    TLangButton* startbut;
    TLangButton* helpbut;
    TLangButton* slutbut;
    QFrame* Panel2;  // the correction window is placed over it

private:
    void startbutClick();
    void EnableButtons(bool enabled);

    Database& db_;
};

void RegisterDateConversionWindow();

}  // namespace kinreed
