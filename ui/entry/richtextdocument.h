#pragma once
// Stored notes in a QTextEdit: the note model laid into a QTextDocument and read
// back from it, so that the edit control shows and edits the text and saving
// writes rich text again.
#include <string_view>

#include "app/richtextmodel.h"
#include "data/textblock.h"

class QTextCursor;
class QTextDocument;
class QTextEdit;

namespace kinreed {

// Paragraph indents and tab stops: twips in the model, pixels in the document,
// at the screen's 96 pixels per inch.
constexpr double kTwipsPerPixel = 15.0;

// Replaces the document's content with the model.
void SetDocumentContent(QTextDocument& document, const RichTextDocument& content);
// The document's content as the model; text without a font size of its own takes
// the document's default font size.
RichTextDocument DocumentContent(const QTextDocument& document);

// Loads a stored text (rich text, or plain text when it does not start with "{\rtf")
// into the control and clears its modified flag and undo history.
void LoadRichText(QTextEdit* control, std::string_view text);
// The control's text as rich text; an empty text gives no text (length 0).
TextBlock SaveRichText(const QTextEdit* control);
// Adds a stored text, rich or plain, in paragraphs of its own after the control's text.
void AppendRichText(QTextEdit* control, std::string_view text);

// Paragraph bullets on or off for the paragraphs of the cursor's selection.
void SetBullets(QTextCursor& cursor, bool on);

}  // namespace kinreed
