#pragma once
// The note editor: a small word processor for the long texts of a person or a family
// (public and private note, address). The caller copies the text into the exchange
// buffer before opening the window and copies it back after it has closed. There is
// no cancel: closing always keeps the edits.
#include <QDialog>

#include "data/textblock.h"

namespace kinreed {

class RichTextPanel;
class TLangSpeedButton;

// The text handed to the note editor and back.
TextBlock& NoteExchangeBuffer();

class Teditor2_f : public QDialog {
public:
    explicit Teditor2_f(QWidget* owner);

    RichTextPanel* panel;
    TLangSpeedButton* exitbut;

protected:
    // However the window closes, a changed text goes back into the buffer.
    void done(int result) override;
};

// Lets OpenWindow open the note editor as "Teditor2_f".
void RegisterNoteEditorWindow();

}  // namespace kinreed
