#pragma once
// The question the full person editor asks when a person is left without a name:
// go back and type one (Rejected), or delete the person (Accepted).
#include <QDialog>

#include "app/langcontrols.h"

namespace kinreed {

class Tpersednoname : public QDialog {
public:
    explicit Tpersednoname(QWidget* owner);

    QLabel* question;
    TLangButton* backbut;
    TLangButton* deletebut;
};

}  // namespace kinreed
