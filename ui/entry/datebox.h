#pragma once
// A box for a date text. While the user types it turns red when the text is no date
// in the current date format; on leaving a changed box that holds a date, the text
// takes the date's normal form and stays marked changed; a box that holds no date
// beeps and keeps the text as typed.
#include <QLineEdit>

namespace kinreed {

class TDateBox : public QLineEdit {
public:
    explicit TDateBox(QWidget* parent = nullptr);

    // The text is empty or a date.
    bool Valid() const { return valid_; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Check();

    bool valid_ = true;
};

}  // namespace kinreed
