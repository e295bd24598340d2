/*
 * Puts language texts on controls and sets the look of the button kinds. The SetCaption overloads
 * let the template base use one name for all its controls, although a group box has a title where
 * buttons and labels have a text.
 */
#include "app/langcontrols.h"

namespace kinreed {

void SetCaption(QAbstractButton* control, const QString& caption) { control->setText(caption); }

void SetCaption(QGroupBox* control, const QString& caption) { control->setTitle(caption); }

// QLabel draws a lone '&' as it is when it has no buddy, so the marker goes until one is set.
void SetCaption(QLabel* control, const QString& caption) {
    control->setText(control->buddy() ? caption : WithoutMnemonic(caption));
}

TLangBitBtn::TLangBitBtn(int tag, QWidget* parent) : TLangControl<QToolButton>(tag, parent) {
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TLangBitBtn::SetGlyphAbove(bool above) {
    setToolButtonStyle(above ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
}

TLangSpeedButton::TLangSpeedButton(int tag, QWidget* parent) : TLangControl<QToolButton>(tag, parent) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

TLangToolButton::TLangToolButton(int tag, QWidget* parent) : TLangControl<QToolButton>(tag, parent) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
}

void TLangLabel::SetBuddy(QWidget* buddy) {
    setBuddy(buddy);
    // The constructor captioned the label before it had a buddy, so the access key marker was
    // lost; the text is fetched again by Tag.
    SetCaption(this, LangQ(Tag()));
}

}  // namespace kinreed
