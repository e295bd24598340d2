#pragma once
// The open dialog of the rich-text tool bar: rich text and text files, and where the
// text may be opened read-only, the box that asks for it.
#include <QFileDialog>

class QCheckBox;

namespace kinreed {

class TextFileDialog : public QFileDialog {
public:
    TextFileDialog(QWidget* owner, bool offerReadOnly);

    // Null when read-only opening is not offered.
    QCheckBox* readonlybox = nullptr;

    bool ReadOnlyChosen() const;
};

}  // namespace kinreed
