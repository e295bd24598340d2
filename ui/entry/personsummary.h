#pragma once
// The bottom panel that summarises one person in three lines: name with number,
// life dates, parents. It changes only when another person with a number is shown.
#include <QFrame>
#include <cstdint>

class QLabel;

namespace kinreed {

class Database;
class tperson;

class TPersonSummary : public QFrame {
public:
    explicit TPersonSummary(QWidget* parent = nullptr);

    void ShowPerson(const Database& db, const tperson& person);
    int32_t ShownPerson() const { return shown_; }

    QLabel* disname;
    QLabel* disdata1;
    QLabel* disdata2;

private:
    int32_t shown_ = 0;
};

}  // namespace kinreed
