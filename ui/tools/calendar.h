#pragma once
// The anniversary calendar: a month as a grid of weeks with the days marked on which a
// person has a birthday or a couple a 25th, 50th or 75th wedding anniversary, the list of
// those events, and the days between two dates or the date some days after a date.
#include <QDialog>
#include <memory>
#include <vector>

#include "app/langcontrols.h"
#include "check/calendarmonth.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace kinreed {

class Database;

class Tcalendar_f : public QDialog {
public:
    Tcalendar_f(QWidget* owner, Database& db);
    ~Tcalendar_f() override;

    QLineEdit* Edit1;  // the date whose month is shown; the first date of the arithmetic
    QLineEdit* Edit2;  // the second date
    QLineEdit* Edit3;  // days
    QPushButton* yminus;
    QPushButton* mminus;
    QPushButton* mplus;
    QPushButton* yplus;
    QLabel* calhead;
    QWidget* calgrid;
    QListWidget* eventlist;
    TLangButton* showcalbut;
    TLangButton* showeventsbut;
    TLangButton* calcdiffbut;
    TLangButton* calcdate2but;
    TLangSpeedButton* exitbut;

    // The month of Edit1; false, after telling the user, when it is not a date.
    bool ShowMonth();
    // Tags 1..4: a year back, a month back, a month on, a year on.
    void StepClick(int tag);
    void DifferenceClick();
    void DateAfterClick();
    // The list window with the month's events.
    void ShowEvents();

    const MonthGrid& Grid() const { return grid_; }
    const std::vector<std::unique_ptr<tcalevent>>& Events() const { return events_; }
    // Whether an event falls on the day.
    bool Marked(int day) const;

private:
    void TellNotADate(const QString& text);

    Database& db_;
    MonthGrid grid_;
    std::vector<std::unique_ptr<tcalevent>> events_;
};

void RegisterCalendarWindow();

}  // namespace kinreed
