#pragma once
// The font controls of the designer's toolbar and of the text editors: face, size, colour,
// underline, italic, bold, alignment and the relative the object prints. They read and
// show a form font record.
#include <QComboBox>
#include <QToolButton>
#include <QWidget>

#include "designer/formfont.h"

namespace kinreed {

// The 16 colours offered: palette indices 0-7 and 12-19, each with its swatch and name.
void FillFormColours(QComboBox* box);
// The 31 relatives, the person first.
void FillRelatives(QComboBox* box);

class FormFontBar : public QWidget {
public:
    enum Control { kAlignment = 1, kRelative = 2 };
    // The face, size, colour and style controls, and the parts asked for.
    FormFontBar(int parts, QWidget* parent = nullptr);

    // The record the controls make; what they do not show is taken from `base`.
    FormFont Font(const FormFont& base = {}) const;
    void Show(const FormFont& font);

    QComboBox* fontbox;
    QComboBox* sizebox;
    QComboBox* colorbox;
    QToolButton* ulbut;
    QToolButton* kubut;
    QToolButton* bobut;
    QToolButton* lebut = nullptr;
    QToolButton* cebut = nullptr;
    QToolButton* ribut = nullptr;
    QComboBox* anebox = nullptr;
};

}  // namespace kinreed
