#pragma once
// "Database changed - do you want to save the changes?" with Yes, No and Cancel.
#include <QDialog>

#include "app/userinterface.h"
#include "app/langcontrols.h"

namespace kinreed {

class Tsavequestion : public QDialog {
public:
    explicit Tsavequestion(QWidget* parent = nullptr);

    // Shows the question modally; closing the window counts as Cancel.
    Answer Ask();

    TLangButton* yesbut;
    TLangButton* nobut;
    TLangButton* cancelbut;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Answer answer_ = Answer::Cancel;
};

}  // namespace kinreed
