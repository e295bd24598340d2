#pragma once
// The duplicate check shown before a new person is entered: the persons whose names
// begin like the new one's, with a summary of the one under the mouse. OK enters the
// new person, Cancel drops it. Without candidates it says OK at once, unseen.
#include <QDialog>
#include <cstdint>
#include <vector>

#include "app/langcontrols.h"

class QLabel;
class QListWidget;

namespace kinreed {

class Database;
class TPersonSummary;
class tperson;

class Tdoubleperson : public QDialog {
public:
    Tdoubleperson(QWidget* owner, Database& db, const tperson& newPerson);

    int exec() override;

    QListWidget* list;
    QLabel* label;
    TLangButton* jbitbtn1;
    TLangButton* jbitbtn2;
    TPersonSummary* summary;

private:
    void Summarise(int32_t person);

    const Database& db_;
    std::vector<int32_t> candidates_;
};

}  // namespace kinreed
