/*
 * Translates button clicks into edits of one QTextEdit and shows that editor's formatting back on
 * the same buttons. Clicks go out through the connections made in the constructor; the state comes
 * back through FollowSelection, which the constructor runs once and which otherwise waits for a
 * caller. The Use given at construction decides whether the font size field exists and whether an
 * opened file is appended or replaces the text. The editor is held by plain pointer and must stay
 * alive while the tool bar is used.
 */
#include "entry/richtexttoolbar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

#include "app/qtext.h"
#include "app/tag.h"
#include "data/database.h"
#include "data/wholefile.h"
#include "entry/colourlist.h"
#include "entry/richtextdocument.h"
#include "entry/richtextglyphs.h"
#include "entry/textfiledialog.h"

namespace kinreed {

namespace {

// These numbers are stored on the alignment buttons with SetTag and turned back into an alignment
// by AlignmentOfTag.
constexpr int kLeftTag = 0, kRightTag = 1, kCentreTag = 2;
constexpr int kSmallestFontSize = 2, kLargestFontSize = 99, kDefaultFontSize = 10;
constexpr int kGlyphSize = 20;
constexpr int kGroupGap = 8;

QToolButton* Button(RichTextGlyph glyph, QWidget* parent, bool checkable = false) {
    auto* button = new QToolButton(parent);
    button->setIcon(RichTextIcon(glyph));
    button->setIconSize(QSize(kGlyphSize, kGlyphSize));
    button->setAutoRaise(true);
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);  // the caret stays in the text
    return button;
}

Qt::Alignment AlignmentOfTag(int tag) {
    switch (tag) {
        case kRightTag: return Qt::AlignRight;
        case kCentreTag: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

}  // namespace

RichTextToolbar::RichTextToolbar(QTextEdit* riched, Use use, QWidget* parent)
    : QWidget(parent),
      openbut(Button(RichTextGlyph::Open, this)),
      undobut(Button(RichTextGlyph::Undo, this)),
      cutbut(Button(RichTextGlyph::Cut, this)),
      copybut(Button(RichTextGlyph::Copy, this)),
      pastebut(Button(RichTextGlyph::Paste, this)),
      colorlist(new ColourList(this)),
      boldbut(Button(RichTextGlyph::Bold, this, true)),
      italicbut(Button(RichTextGlyph::Italic, this, true)),
      underlinebut(Button(RichTextGlyph::Underline, this, true)),
      leftalign(Button(RichTextGlyph::AlignLeft, this, true)),
      centeralign(Button(RichTextGlyph::AlignCentre, this, true)),
      rightalign(Button(RichTextGlyph::AlignRight, this, true)),
      bulletbut(Button(RichTextGlyph::Bullets, this, true)),
      riched_(riched),
      use_(use),
      row_(new QHBoxLayout(this)) {
    row_->setContentsMargins(2, 2, 2, 2);
    row_->setSpacing(1);
    for (QWidget* control : {openbut, undobut}) row_->addWidget(control);
    row_->addSpacing(kGroupGap);
    for (QWidget* control : {cutbut, copybut, pastebut}) row_->addWidget(control);
    row_->addSpacing(kGroupGap);
    colorlist->setFocusPolicy(Qt::NoFocus);
    row_->addWidget(colorlist);
    row_->addSpacing(kGroupGap);
    for (QWidget* control : {boldbut, italicbut, underlinebut}) row_->addWidget(control);
    row_->addSpacing(kGroupGap);
    for (QWidget* control : {leftalign, centeralign, rightalign}) row_->addWidget(control);
    row_->addSpacing(kGroupGap);
    row_->addWidget(bulletbut);
    if (use_ == Use::NoteEditor) {
        fontsize = new QSpinBox(this);
        fontsize->setRange(kSmallestFontSize, kLargestFontSize);
        fontsize->setValue(kDefaultFontSize);
        row_->addSpacing(kGroupGap);
        row_->addWidget(fontsize);
        // Connected after setValue, so filling in the default size does not run SetFontSize over
        // the text.
        connect(fontsize, &QSpinBox::valueChanged, this, &RichTextToolbar::SetFontSize);
    }
    row_->addStretch();

    // QTextEdit reports these states when they change, so the buttons start disabled and wait for
    // the first signal.
    undobut->setEnabled(false);
    cutbut->setEnabled(false);
    copybut->setEnabled(false);
    connect(riched_, &QTextEdit::undoAvailable, undobut, &QWidget::setEnabled);
    connect(riched_, &QTextEdit::copyAvailable, cutbut, &QWidget::setEnabled);
    connect(riched_, &QTextEdit::copyAvailable, copybut, &QWidget::setEnabled);
    connect(undobut, &QToolButton::clicked, riched_, &QTextEdit::undo);
    connect(cutbut, &QToolButton::clicked, riched_, &QTextEdit::cut);
    connect(copybut, &QToolButton::clicked, riched_, &QTextEdit::copy);
    connect(pastebut, &QToolButton::clicked, riched_, &QTextEdit::paste);
    connect(openbut, &QToolButton::clicked, this, &RichTextToolbar::OpenFile);

    connect(colorlist, &QComboBox::activated, this, [this](int index) {
        // The fresh format holds the colour alone, so the merge leaves bold, size and the rest as
        // they were. The activated signal comes from a user's choice, not from an index set in
        // code.
        QTextCharFormat format;
        format.setForeground(colorlist->Colour(index));
        riched_->mergeCurrentCharFormat(format);
    });
    // Unlike toggled, clicked is not sent by setChecked, so FollowSelection can update the buttons
    // without writing formats back into the text.
    connect(boldbut, &QToolButton::clicked, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        riched_->mergeCurrentCharFormat(format);
    });
    connect(italicbut, &QToolButton::clicked, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontItalic(on);
        riched_->mergeCurrentCharFormat(format);
    });
    connect(underlinebut, &QToolButton::clicked, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontUnderline(on);
        riched_->mergeCurrentCharFormat(format);
    });

    auto* alignments = new QButtonGroup(this);
    // Checking one alignment button unchecks the other two; FollowSelection relies on this and
    // only ever checks one.
    alignments->setExclusive(true);
    const std::pair<QToolButton*, int> tagged[] = {{leftalign, kLeftTag}, {rightalign, kRightTag}, {centeralign, kCentreTag}};
    for (auto [button, tag] : tagged) {
        SetTag(button, tag);
        alignments->addButton(button);
        connect(button, &QToolButton::clicked, this, [this, button] { riched_->setAlignment(AlignmentOfTag(TagOf(button))); });
    }
    connect(bulletbut, &QToolButton::clicked, this, [this](bool on) {
        QTextCursor cursor = riched_->textCursor();
        SetBullets(cursor, on);
    });
    FollowSelection();
}

void RichTextToolbar::AddLeadingButton(QAbstractButton* button) {
    // Both inserts go to position 0, the gap first, so the button ends up before the gap. A button
    // added later lands left of the earlier ones.
    row_->insertSpacing(0, kGroupGap);
    row_->insertWidget(0, button);
}

void RichTextToolbar::FollowSelection() {
    const QTextCharFormat format = riched_->currentCharFormat();
    // Weights above Bold show as bold too.
    boldbut->setChecked(format.fontWeight() >= QFont::Bold);
    italicbut->setChecked(format.fontItalic());
    underlinebut->setChecked(format.fontUnderline());
    const Qt::Alignment alignment = riched_->alignment();
    // Justified text has neither flag and shows as left.
    if (alignment & Qt::AlignHCenter)
        centeralign->setChecked(true);
    else if (alignment & Qt::AlignRight)
        rightalign->setChecked(true);
    else
        leftalign->setChecked(true);
    bulletbut->setChecked(riched_->textCursor().currentList() != nullptr);
    // Text without a colour of its own shows in the window's text colour.
    const bool coloured = format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush;
    colorlist->SelectColour(coloured ? format.foreground().color() : riched_->palette().text().color());
}

// Cancelling, or a file that cannot be read, leaves the text and the modified flags untouched.
void RichTextToolbar::OpenFile() {
    TextFileDialog dialog(window(), use_ == Use::SharedRecord);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const std::optional<std::string> text = ReadWholeFile(PathFromQ(dialog.selectedFiles().first()));
    if (!text) return;
    if (use_ == Use::NoteEditor) {
        AppendRichText(riched_, *text);
    } else {
        LoadRichText(riched_, *text);
        // Set on each opening, so a file opened without the read-only choice makes the text
        // editable again.
        riched_->setReadOnly(dialog.ReadOnlyChosen());
        DB().Modified = true;
    }
    // Comes after the loading, so the document counts as modified whatever the loading did to its
    // flag.
    riched_->document()->setModified(true);
}

void RichTextToolbar::RestoreFontSize(int points) {
    // Without the blocker, setValue would run SetFontSize and force the size onto the whole text.
    // Call this only for the note editor, since fontsize is null otherwise.
    const QSignalBlocker quiet(fontsize);
    fontsize->setValue(points);
    // Reads the size back from the field, which clamps it to its range: 120 becomes 99 and 0
    // becomes 2.
    SetDefaultFontSize(fontsize->value());
}

// Text typed later and text without a size of its own take the document's default size.
void RichTextToolbar::SetDefaultFontSize(int points) {
    QTextDocument& document = *riched_->document();
    QFont font = document.defaultFont();
    font.setPointSize(points);
    document.setDefaultFont(font);
}

// Sets the size in two places: as the document's default, and as a merged property on all existing
// text, which replaces sizes that parts of it had of their own. Bold, colour and other properties
// stay.
void RichTextToolbar::SetFontSize(int points) {
    SetDefaultFontSize(points);
    QTextDocument& document = *riched_->document();
    QTextCursor whole(&document);
    whole.select(QTextCursor::Document);
    QTextCharFormat size;
    size.setFontPointSize(points);
    whole.mergeCharFormat(size);
    // The merge used a cursor of its own, so the caret is still in place and only the user's
    // selection is dropped.
    QTextCursor caret = riched_->textCursor();
    caret.clearSelection();
    riched_->setTextCursor(caret);
}

}  // namespace kinreed
