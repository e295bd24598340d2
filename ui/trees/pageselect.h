#pragma once
// Choosing the sheet the tree print window shows: one page number, prefilled with the
// current one. A text that is not a number leaves the page as it was.
#include <QDialog>
#include <cstdint>

class QLineEdit;

namespace kinreed {

class Tpageselect : public QDialog {
public:
    Tpageselect(QWidget* owner, int32_t page);

    // The chosen page; not limited to the sheets there are.
    int32_t Page() const;

    QLineEdit* pagenum;

private:
    int32_t page_;
};

}  // namespace kinreed
