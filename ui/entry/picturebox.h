#pragma once
// A paint box that lets the picture library draw one picture into its client area.
#include <QWidget>

namespace kinreed {

class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // 0 leaves the box empty.
    void SetPicture(int number);
    int Picture() const { return number_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_ = 0;
};

}  // namespace kinreed
