#pragma once
// The timeline window: the life lines of the chosen persons, one row each under a line of
// years, as many rows as the window holds, scrolled by the bar on the right.
#include <QDialog>

#include "app/langcontrols.h"
#include "check/timeline.h"

class QScrollBar;

namespace kinreed {

class Ttimeshow_f : public QDialog {
public:
    Ttimeshow_f(QWidget* owner, Timeline timeline);
    ~Ttimeshow_f() override;

    QWidget* pbox;
    QScrollBar* scrbar;
    TLangSpeedButton* exitbut;

    const Timeline& Lines() const { return timeline_; }
    // The row shown first.
    int FirstRow() const { return firstRow_; }
    // Draws the rows from the first on into the paint box's painter.
    void PaintRows(QPainter& painter);

private:
    Timeline timeline_;
    int firstRow_ = 0;
};

}  // namespace kinreed
