#pragma once
// The colour list of the rich-text tool bar: the 16 standard colours as swatches.
#include <QComboBox>

namespace kinreed {

class ColourList : public QComboBox {
public:
    explicit ColourList(QWidget* parent = nullptr);

    QColor Colour(int index) const;
    // Selects the entry of that colour, or none when no entry has it.
    void SelectColour(const QColor& colour);
};

}  // namespace kinreed
