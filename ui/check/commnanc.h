#pragma once
// Common ancestors: two persons chosen in two person grids, their nearest common ancestors
// in a drop-down, and for the chosen one the two lines of descent, which can be shown as a
// tree or printed.
#include <QDialog>
#include <vector>

#include "app/langcontrols.h"

class QComboBox;
class QListWidget;

namespace kinreed {

class Database;
class tpersgrid;
class tperson;

class Tcommnanc_f : public QDialog {
public:
    Tcommnanc_f(QWidget* owner, Database& db);

    tpersgrid* grid1;
    tpersgrid* grid2;
    QComboBox* common;
    QListWidget* res1;
    QListWidget* res2;
    TLangButton* searchbut;
    TLangSpeedButton* treescrbut;
    TLangSpeedButton* treeprtbut;
    TLangSpeedButton* printbut;

    void SearchClick();
    // The common ancestor chosen in the drop-down; none before a search found one.
    tperson* Ancestor() const;

private:
    void ShowLines();
    void OpenTree(const char* windowClass);
    void PrintClick();

    Database& db_;
    std::vector<tperson*> ancestors_;
};

void RegisterCommonAncestorsWindow();

}  // namespace kinreed
