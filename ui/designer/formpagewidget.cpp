/*
 * Paints the form page and the dragged object, and passes mouse events to whatever callbacks are
 * set, ignoring those that are empty. The designer and the printer canvas are borrowed and must
 * outlive the page.
 */
#include "designer/formpagewidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/paintercanvas.h"
#include "designer/formdesigner.h"
#include "designer/formpainting.h"

namespace kinreed {

FormPageWidget::FormPageWidget(FormDesigner& designer, Canvas& printer, QWidget* parent)
    : QWidget(parent), designer_(designer), printer_(printer) {
    // Moves then arrive only while a button is held, which is all a drag needs.
    setMouseTracking(false);
}

void FormPageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    PaintFormPage(canvas, printer_, designer_, width(), height());
}

void FormPageWidget::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(event);
}
void FormPageWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(event);
}
void FormPageWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) onRelease(event);
}
// Qt sends the second press of a double click here, and unlike the base class this does not repeat
// it as a press.
void FormPageWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick) onDoubleClick(event);
}

void FormDragPanel::paintEvent(QPaintEvent*) {
    if (!object) return;
    QPainter painter(this);
    PainterCanvas canvas(painter);
    PaintDragLook(canvas, *object, {0, 0, width(), height()}, fontScale);
}

}  // namespace kinreed
