#pragma once
// The event list window: a list of dated events, each drawn by its own list item, printed
// as the printed list (kind 93) under the window's caption.
#include <QDialog>
#include <vector>

#include "app/langcontrols.h"

class QListWidget;

namespace kinreed {

class tdlistitem;

class Tlistdisp_f : public QDialog {
public:
    // The items stay the caller's and must outlive the window.
    Tlistdisp_f(QWidget* owner, const QString& caption, std::vector<const tdlistitem*> items);

    QListWidget* list;
    TLangSpeedButton* jspeedbutton1;  // close
    TLangSpeedButton* jspeedbutton3;  // print

    void PrintClick();

private:
    std::vector<const tdlistitem*> items_;
};

}  // namespace kinreed
