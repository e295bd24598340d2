#pragma once
// Asks whether to use one family: its husband and wife, its children, and when and where
// the marriage began. The family editor and the core's marriage question show it.
#include <QDialog>

#include "app/langcontrols.h"

class QLabel;
class QListWidget;

namespace kinreed {

class Database;
class tfamily;

class Tsel_marriage : public QDialog {
public:
    Tsel_marriage(QWidget* owner, const Database& db, const tfamily& family);

    QLabel* husband;
    QLabel* wife;
    QListWidget* children;
    QLabel* started;
    QLabel* question;
    TLangButton* okbut;
    TLangButton* cancelbut;
};

}  // namespace kinreed
