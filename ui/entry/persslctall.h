#pragma once
// The person picker: a person grid over a list chosen by kind (see pickerlist.h);
// OK gives the person of the selected row. With no person or a single one to
// choose from it closes by itself without being seen.
#include <QDialog>
#include <cstdint>

#include "app/langcontrols.h"
#include "data/nameindex.h"

namespace kinreed {

class Database;
class tpersgrid;

class Tpersslctall : public QDialog {
public:
    Tpersslctall(QWidget* owner, Database& db, int kind, int32_t person);

    // Cancel for an empty list, OK with its person for a list of one; otherwise the user chooses.
    int exec() override;
    void accept() override;
    // The chosen person; 0 after Cancel.
    int32_t Result() const { return result_; }

    tpersgrid* grid;
    TLangButton* okbut;
    TLangButton* cancelbut;

protected:
    // A double-click on the window counts as OK.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    tlistpers list_;
    int32_t result_ = 0;
};

}  // namespace kinreed
