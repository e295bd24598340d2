/*
 * Edits one text block that the whole program shares: the constructor loads it into the rich text
 * widget, and done puts the changed text back. Because there is a single block, a caller has to
 * fill it just before opening and read it before another editor is opened. Font size and window
 * bounds are restored on opening and saved on closing.
 */
#include "entry/editor2.h"

#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/langcontrols.h"
#include "app/profile.h"
#include "app/toolbarglyphs.h"
#include "app/windowbounds.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "entry/richtextdocument.h"
#include "entry/richtextpanel.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 947, kCloseTag = 460;
constexpr int kWindowSlot = 7;
constexpr int kFontSizeWord = 35;
constexpr int kSmallestFontSize = 2;

}  // namespace

TextBlock& NoteExchangeBuffer() {
    static TextBlock buffer;
    return buffer;
}

Teditor2_f::Teditor2_f(QWidget* owner)
    : QDialog(owner),
      panel(new RichTextPanel(RichTextToolbar::Use::NoteEditor, this)),
      exitbut(new TLangSpeedButton(kCloseTag, this)) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    exitbut->setIcon(ToolbarGlyph(kCloseTag));
    exitbut->setFocusPolicy(Qt::NoFocus);
    panel->toolpanel->AddLeadingButton(exitbut);
    connect(exitbut, &QToolButton::clicked, this, &QDialog::accept);

    // A profile that never stored a size keeps the field's own default.
    const int fontSize = Profile().SettingWord(kFontSizeWord);
    // Values below 2 count as not stored.
    if (fontSize >= kSmallestFontSize) panel->toolpanel->RestoreFontSize(fontSize);
    const TextBlock& buffer = NoteExchangeBuffer();
    // With an empty buffer nothing is loaded and the document stays as the panel created it.
    if (buffer.Length() > 0) LoadRichText(panel->riched, buffer.Text());
    panel->FollowCaret();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    RestoreWindowBounds(this, kWindowSlot);
    panel->riched->setFocus();
}

void Teditor2_f::done(int result) {
    // An unchanged text leaves both the buffer and the database's Modified flag alone.
    if (panel->riched->document()->isModified()) {
        DB().Modified = true;
        NoteExchangeBuffer() = SaveRichText(panel->riched);
    }
    Profile().SetSettingWord(kFontSizeWord, static_cast<int16_t>(panel->toolpanel->fontsize->value()));
    SaveWindowBounds(this, kWindowSlot);
    // Comes last because the base call hides the dialog; the bounds are taken before that.
    QDialog::done(result);
}

void RegisterNoteEditorWindow() {
    RegisterWindow(QStringLiteral("Teditor2_f"), [](QWidget* owner, int) {
        Teditor2_f editor(owner);
        editor.exec();
    });
}

}  // namespace kinreed
