/*
 * Builds preconfigured buttons and date boxes, so that event rows get controls of one size; the
 * given object name lets a caller find a control again, and the Qt parent owns it.
 */
#include "entry/eventrowcontrols.h"

#include <QToolButton>

#include "entry/datebox.h"

namespace kinreed {

namespace {

constexpr int kButtonSize = 22;
constexpr int kDateWidth = 110;

}  // namespace

QToolButton* ListButton(QWidget* parent, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(Qt::DownArrow);
    // Narrower than a glyph button: 16 by 22 pixels.
    button->setFixedSize(kButtonSize - 6, kButtonSize);
    // The list it opens keeps the focus, so that pressing the button again closes it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* GlyphButton(QWidget* parent, const QString& name, const QIcon& glyph) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(glyph);
    button->setFixedSize(kButtonSize, kButtonSize);
    // A click leaves the keyboard focus in the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

TDateBox* EventDateBox(QWidget* parent, const QString& name) {
    auto* box = new TDateBox(parent);
    box->setObjectName(name);
    box->setFixedWidth(kDateWidth);
    return box;
}

}  // namespace kinreed
