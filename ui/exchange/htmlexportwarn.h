#pragma once
// The warning before the web folder is emptied: its path between two red texts, with a
// beep. OK lets every file of the folder go; Cancel stops the export.
#include <QDialog>

#include "app/langcontrols.h"

namespace kinreed {

class Thtmlwarn_f : public QDialog {
public:
    Thtmlwarn_f(QWidget* owner, const QString& folder);

    QLabel* warning;
    QLabel* folder;
    QLabel* deleted;
    TLangButton* okbut;
    TLangButton* cancelbut;
};

}  // namespace kinreed
