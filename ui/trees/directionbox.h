#pragma once
// The direction picker of the tree windows: an arrow pointing where the older
// generations go; a click on one of its four arms chooses that direction.
#include <QWidget>
#include <cstdint>
#include <functional>

namespace kinreed {

class DirectionBox : public QWidget {
public:
    explicit DirectionBox(QWidget* parent = nullptr);

    int32_t Direction() const { return direction_; }
    void SetDirection(int32_t direction);
    // Called after a click chose another direction.
    std::function<void(int32_t)> OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int32_t direction_ = 3;
};

}  // namespace kinreed
