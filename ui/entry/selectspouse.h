#pragma once
// Which family of a parent the family editor's current person becomes a child of: a new
// family, or one of the parent's own families, shown by partner.
#include <QDialog>

#include "app/langcontrols.h"

class QLabel;
class QListWidget;

namespace kinreed {

class Database;
class tperson;

class Tselect_spouse : public QDialog {
public:
    Tselect_spouse(QWidget* owner, const Database& db, const tperson& parent);

    // 0 for a new family, k for own family k; -1 after Cancel.
    int Choice() const;

    QLabel* pname;
    QListWidget* list;
    TLangButton* okbut;
    TLangButton* cancelbut;
};

// Shows the dialog and gives its choice.
int AskParentFamily(QWidget* owner, const Database& db, const tperson& parent);

}  // namespace kinreed
