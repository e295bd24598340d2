#pragma once
// The tool bar over a note's text: open a file, undo, clipboard, colour, styles,
// alignment, bullets and, in the note editor, the font size of the whole text.
// Every action works on the selection; at the caret it sets what is typed next.
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QSpinBox;
class QTextEdit;
class QToolButton;

namespace kinreed {

class ColourList;

class RichTextToolbar : public QWidget {
public:
    // The note editor appends opened files and sets the font size; the shared-record
    // editor replaces its text with an opened file, read-only when asked for.
    enum class Use { NoteEditor, SharedRecord };

    RichTextToolbar(QTextEdit* riched, Use use, QWidget* parent = nullptr);

    // Puts a button of the window before the tool bar's own.
    void AddLeadingButton(QAbstractButton* button);
    // The buttons and the colour list show the attributes at the caret or of the selection.
    void FollowSelection();
    // Puts a font size into the field without changing the text; text typed later takes it.
    void RestoreFontSize(int points);

    QToolButton* openbut;
    QToolButton* undobut;
    QToolButton* cutbut;
    QToolButton* copybut;
    QToolButton* pastebut;
    ColourList* colorlist;
    QToolButton* boldbut;
    QToolButton* italicbut;
    QToolButton* underlinebut;
    QToolButton* leftalign;    // Tag 0
    QToolButton* centeralign;  // Tag 2
    QToolButton* rightalign;   // Tag 1
    QToolButton* bulletbut;
    QSpinBox* fontsize = nullptr;  // the note editor's only; its arrows are the up-down control

private:
    void OpenFile();
    void SetFontSize(int points);
    void SetDefaultFontSize(int points);

    QTextEdit* riched_;
    Use use_;
    QHBoxLayout* row_;
};

}  // namespace kinreed
