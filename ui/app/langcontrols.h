#pragma once
// Controls that take their caption from language text Tag when they are built.
// Every window builds its captioned controls from these; '&' in a text marks the access key.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/qtext.h"
#include "app/tag.h"

namespace kinreed {

void SetCaption(QAbstractButton* control, const QString& caption);
void SetCaption(QGroupBox* control, const QString& caption);
void SetCaption(QLabel* control, const QString& caption);

template <class Control>
class TLangControl : public Control {
public:
    explicit TLangControl(int tag, QWidget* parent = nullptr) : Control(parent) {
        SetTag(this, tag);
        SetCaption(this, LangQ(tag));
    }
    int Tag() const { return TagOf(this); }
};

using TLangButton = TLangControl<QPushButton>;
using TLangCheckBox = TLangControl<QCheckBox>;
using TLangRadioButton = TLangControl<QRadioButton>;
using TLangGroupBox = TLangControl<QGroupBox>;

// A button with a glyph; the glyph sits beside the caption unless the window puts it above.
class TLangBitBtn : public TLangControl<QToolButton> {
public:
    explicit TLangBitBtn(int tag, QWidget* parent = nullptr);
    void SetGlyphAbove(bool above);
};

// A flat button of a window's tool bar: it shows its frame only under the mouse.
class TLangSpeedButton : public TLangControl<QToolButton> {
public:
    explicit TLangSpeedButton(int tag, QWidget* parent = nullptr);
};

// A button of a tool bar that shows its glyph when it has one, else its caption.
class TLangToolButton : public TLangControl<QToolButton> {
public:
    explicit TLangToolButton(int tag, QWidget* parent = nullptr);
};

// A label shows its access key only once it names the control that the key reaches.
class TLangLabel : public TLangControl<QLabel> {
public:
    explicit TLangLabel(int tag, QWidget* parent = nullptr) : TLangControl<QLabel>(tag, parent) {}
    void SetBuddy(QWidget* buddy);
};

}  // namespace kinreed
