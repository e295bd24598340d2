#pragma once
// The family validation window: every family and person with a link problem, the
// repair of the chosen one, and the raw record editor for what the repair cannot mend.
#include <QDialog>
#include <vector>

#include "check/linkentries.h"

class QListWidget;
class QPushButton;

namespace kinreed {

class Database;

class Tdbvalid_f : public QDialog {
public:
    Tdbvalid_f(QWidget* owner, Database& db);

    const std::vector<LinkEntry>& Entries() const { return entries_; }

    QListWidget* ListBox1;
    QPushButton* fixbut;
    QPushButton* editbut;
    QPushButton* slutbut;

private:
    void RebuildList();
    void fixbutClick();
    void editbutClick();

    Database& db_;
    std::vector<LinkEntry> entries_;
};

// Lets OpenWindow open the family validation as "Tdbvalid_f" on the program's database.
void RegisterFamilyValidationWindow();

}  // namespace kinreed
