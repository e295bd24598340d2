#pragma once
// The event list of the anniversary calendar: the day's dated events as the calendar
// draws them, with the calendar's heading as caption, and a print of the list.
#include <QDialog>

#include "app/langcontrols.h"
#include "reports/eventlist.h"

class QListWidget;

namespace kinreed {

class Tlistdisp_f : public QDialog {
public:
    Tlistdisp_f(QWidget* owner, const EventListInput& input);

    QListWidget* list;
    TLangSpeedButton* jspeedbutton3;  // print
    TLangSpeedButton* jspeedbutton1;  // close

private:
    void PrintClick();

    const EventListInput& input_;
};

// Lets OpenWindow open the list as "Tlistdisp_f" on the calendar's EventList().
void RegisterEventListWindow();

}  // namespace kinreed
