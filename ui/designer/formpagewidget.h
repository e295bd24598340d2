#pragma once
// The designer's page: paints the form and hands the mouse over to the designer window.
#include <QWidget>
#include <functional>

namespace kinreed {

class Canvas;
class FormDesigner;

class FormPageWidget : public QWidget {
public:
    FormPageWidget(FormDesigner& designer, Canvas& printer, QWidget* parent);

    std::function<void(QMouseEvent*)> onPress, onMove, onRelease, onDoubleClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    FormDesigner& designer_;
    Canvas& printer_;
};

// The panel that shows the object being dragged.
class FormDragPanel : public QWidget {
public:
    explicit FormDragPanel(QWidget* parent) : QWidget(parent) {}
    const class tmotherobject* object = nullptr;
    double fontScale = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kinreed
