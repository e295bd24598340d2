#pragma once
// The colours page's preview of a web page: the background colour or picture with a
// sample box in each of the five box colours, captioned as their buttons are.
#include <QWidget>
#include <array>
#include <cstdint>

namespace kinreed {

// A stored colour (blue, green, red from the high byte down) as Qt's colour, and back.
QColor ColourToQ(int32_t stored);
int32_t ColourFromQ(const QColor& colour);

class THtmlPreview : public QWidget {
public:
    explicit THtmlPreview(QWidget* parent = nullptr);

    // Colours by setting number; a background picture of 0 shows the background colour.
    void Show(const std::array<int32_t, 12>& colours, int32_t backgroundPicture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<int32_t, 12> colours_{};
    int32_t backgroundPicture_ = 0;
};

}  // namespace kinreed
