/*
 * Shows a database's record counts and file details as read-only text, and lets the user edit its
 * title, author and note. The constructor copies the header and note into the fields, each edit of
 * the note is checked against the size limit, and done writes the fields back. Closing the dialog
 * is therefore what stores the edits; there is no way to cancel them. The database is held by
 * reference and must outlive the dialog.
 */
#include "app/dbinfo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/qtext.h"
#include "app/textutil.h"
#include "app/toolbarglyphs.h"
#include "app/userinterface.h"
#include "data/database.h"
#include "app/langcontrols.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 465, kHeadingText = 114, kHelpContext = 36;
constexpr int kTitleText = 861, kAuthorText = 1692, kNoteText = 115;
constexpr int kPersonsText = 88, kFamiliesText = 89, kPlacesText = 1605, kSourcesText = 1606, kNotesText = 1607;
constexpr int kFileNameText = 90, kFolderText = 91, kFileSizeText = 92, kLastChangedText = 93;
constexpr int kCloseTag = 460, kHelpTag = 85;
constexpr int kHeaderTextLength = 80;
constexpr int kInformationCaption = 48, kNoteTooLongText = 2404;

TLangSpeedButton* SpeedButton(int tag, int glyph, QWidget* parent) {
    auto* button = new TLangSpeedButton(tag, parent);
    button->setIcon(ToolbarGlyph(glyph));
    return button;
}

}  // namespace

Tdbinfo_f::Tdbinfo_f(Database& db, QWidget* owner)
    : QDialog(owner),
      authname(new QLineEdit(this)),
      dataname(new QLineEdit(this)),
      Memo1(new QPlainTextEdit(this)),
      Memo2(new QPlainTextEdit(this)),
      db_(db) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetHelpContext(this, kHelpContext);

    auto* heading = new TLangLabel(kHeadingText, this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    heading->setFont(bold);

    authname->setMaxLength(kHeaderTextLength);
    dataname->setMaxLength(kHeaderTextLength);
    authname->setText(ToQ(db_.Header.Author()));
    dataname->setText(ToQ(db_.Header.Title()));
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 10);
    Memo2->setPlainText(LinesToQ(db_.Note.Text()));
    // The fallback text is set before the signal is connected, so the first edit that is too long
    // already has something to return to, and loading the note does not itself run the check. It
    // is read back from the editor so that it has the editor's own form of the text.
    keptNote_ = Memo2->toPlainText();
    connect(Memo2, &QPlainTextEdit::textChanged, this, &Tdbinfo_f::KeepNoteWithinLimit);
    FillFacts();

    auto* titleLabel = new TLangLabel(kTitleText, this);
    auto* authorLabel = new TLangLabel(kAuthorText, this);
    auto* noteLabel = new TLangLabel(kNoteText, this);
    titleLabel->SetBuddy(dataname);
    authorLabel->SetBuddy(authname);
    noteLabel->SetBuddy(Memo2);
    auto* fields = new QFormLayout;
    fields->addRow(titleLabel, dataname);
    fields->addRow(authorLabel, authname);

    auto* helpbut = SpeedButton(kHelpTag, 477, this);
    auto* closebut = SpeedButton(kCloseTag, 460, this);
    connect(helpbut, &QToolButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    connect(closebut, &QToolButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpbut);
    buttons->addStretch();
    buttons->addWidget(closebut);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addWidget(Memo1);
    layout->addWidget(noteLabel);
    layout->addWidget(Memo2, 1);
    layout->addLayout(buttons);
    resize(480, 520);
}

// The file keeps the note's length in 16 bits: an edit that would pass it is taken back and the
// user told, so that no note is ever cut on saving.
void Tdbinfo_f::KeepNoteWithinLimit() {
    const QString text = Memo2->toPlainText();
    // The limit applies to the converted text that would be stored, not to the number of
    // characters in the editor, and the two can differ. A note of exactly the maximum length is
    // accepted.
    if (LinesFromQ(text).size() <= DatabaseHeader::kMaxNoteLength) {
        keptNote_ = text;
        return;
    }
    // Without the blocker, putting the old text back would emit textChanged and enter this method
    // again.
    const QSignalBlocker blocker(Memo2);
    // The cursor position is taken before setPlainText resets it, and capped at the end of the
    // restored text: with 100 characters kept and the cursor at 130, it returns to 100.
    const int position = std::min<int>(Memo2->textCursor().position(), static_cast<int>(keptNote_.size()));
    Memo2->setPlainText(keptNote_);
    // setPlainText clears the modified flag. Without setting it again, done would take the note as
    // untouched and drop earlier edits that did fit.
    Memo2->document()->setModified(true);
    QTextCursor cursor = Memo2->textCursor();
    cursor.setPosition(position);
    Memo2->setTextCursor(cursor);
    UI().Beep();
    UI().ShowMessage(LangText(kInformationCaption),
                     WithNumbers(LangText(kNoteTooLongText), {static_cast<int64_t>(DatabaseHeader::kMaxNoteLength)}));
}

void Tdbinfo_f::FillFacts() {
    QStringList lines{
        ToQ(WithNumbers(LangText(kPersonsText), {db_.Index.Count()})),
        ToQ(WithNumbers(LangText(kFamiliesText), {db_.FamiliesInUse()})),
        ToQ(WithNumbers(LangText(kPlacesText), {db_.Shared.CountOfKind(1)})),
        ToQ(WithNumbers(LangText(kSourcesText), {db_.Shared.CountOfKind(2)})),
        ToQ(WithNumbers(LangText(kNotesText), {db_.Shared.CountOfKind(3)})),
    };
    const QFileInfo file(PathToQ(db_.CurrentFileName));
    // A database that has no file name, or whose file is not on disk, shows just the five counts.
    if (db_.HasFileName && file.exists()) {
        lines << LangQ(kFileNameText) + file.fileName();
        lines << LangQ(kFolderText) + QDir::toNativeSeparators(file.absolutePath());
        lines << ToQ(WithNumbers(LangText(kFileSizeText), {file.size()}));
        lines << LangQ(kLastChangedText) + QLocale().toString(file.lastModified(), QLocale::ShortFormat);
    }
    // Rewriting the whole text means a repeated call replaces the facts instead of adding to them.
    Memo1->setPlainText(lines.join(u'\n'));
}

void Tdbinfo_f::done(int result) {
    // The flags tell user edits from the loading in the constructor, as setText and setPlainText
    // leave them cleared. They are read before anything is written back.
    const bool changed = authname->isModified() || dataname->isModified() || Memo2->document()->isModified();
    db_.Header.SetAuthor(FromQ(authname->text().left(kHeaderTextLength)));
    db_.Header.SetTitle(FromQ(dataname->text().left(kHeaderTextLength)));
    // An untouched note is left alone, so merely opening and closing the dialog does not pass it
    // through the text conversion.
    if (Memo2->document()->isModified()) db_.Note.SetKeepingEmpty(LinesFromQ(Memo2->toPlainText()));
    // The flag is only ever raised here: changes made elsewhere and not yet saved must stay marked
    // even if nothing was edited in this dialog.
    db_.Modified = db_.Modified || changed;
    // This comes last because it ends the dialog, and the caller should find the database already
    // updated.
    QDialog::done(result);
}

}  // namespace kinreed
