/*
 * Shows one note at a time out of a set that the owner supplies, with a radio button and a page
 * glyph for each choice. The constructor builds the rows, SetNotes brings the database and the
 * notes, and a selector changes which note is shown; both ways end in Refresh, which sets the
 * text, title, glyphs and edit button anew. The database is kept as a pointer and must live as
 * long as its notes are shown.
 */
#include "entry/notespage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/database.h"
#include "entry/personeditglyphs.h"
#include "entry/richtextdocument.h"

namespace kinreed {

namespace {

constexpr int kTextEdit = 916;
constexpr int kImageSize = 14;

}  // namespace

TNotesPage::TNotesPage(std::span<const NoteSelector> choices, QWidget* parent)
    : QWidget(parent),
      notmemo(new QTextEdit(this)),
      noteshort(new QLabel(this)),
      notedit(new TLangButton(kTextEdit, this)),
      shown_(0) {
    notmemo->setObjectName(QStringLiteral("notmemo"));
    notmemo->setReadOnly(true);
    noteshort->setObjectName(QStringLiteral("noteshort"));
    notedit->setObjectName(QStringLiteral("notedit"));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    const int count = static_cast<int>(choices.size());
    for (int note = 0; note < count; ++note) {
        selectors.push_back(new TLangRadioButton(choices[note].text, this));
        selectors[note]->setObjectName(QLatin1String(choices[note].name));
        images.push_back(new QLabel(this));
        images[note]->setFixedSize(kImageSize, kImageSize);
        grid->addWidget(images[note], note, 0);
        grid->addWidget(selectors[note], note, 1);
        // A change of choice toggles two buttons, one off and one on; only the one going on may
        // set the note.
        connect(selectors[note], &QRadioButton::toggled, this, [this, note](bool on) {
            if (!on) return;
            shown_ = note;
            Refresh();
        });
    }
    // The shared notes must be the last choices, and there must be at least kSharedNotes choices:
    // with five choices and three shared notes the list buttons stand in rows 2 to 4.
    const int firstShared = count - kSharedNotes;
    for (int i = 0; i < kSharedNotes; ++i) {
        listcomnote[i] = new QToolButton(this);
        listcomnote[i]->setObjectName(QStringLiteral("listcomnote%1").arg(i + 1));
        listcomnote[i]->setArrowType(Qt::DownArrow);
        listcomnote[i]->setFixedSize(16, 20);
        listcomnote[i]->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(listcomnote[i], firstShared + i, 2);
    }
    grid->setRowStretch(count, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(noteshort, 1);
    bottom->addWidget(notedit);
    auto* shownNote = new QVBoxLayout;
    shownNote->addWidget(notmemo, 1);
    shownNote->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(grid);
    layout->addLayout(shownNote, 1);
}

// Notes without a database are dropped, and Refresh relies on this: with no notes it does not
// touch the null pointer. The chosen selector stays as it was.
void TNotesPage::SetNotes(const Database* db, std::vector<NoteChoice> notes) {
    db_ = db;
    notes_ = db ? std::move(notes) : std::vector<NoteChoice>();
    Refresh();
}

// The page is refreshed through the toggled signal, so selecting the button that is already on
// does nothing. The index is not checked.
void TNotesPage::SelectIndex(int note) { selectors[note]->setChecked(true); }

void TNotesPage::Refresh() {
    // Fewer notes than selectors are allowed: a choice without a note shows an empty text and
    // cannot be edited.
    const bool shown = db_ && static_cast<size_t>(shown_) < notes_.size();
    LoadRichText(notmemo, shown ? NoteChoiceText(*db_, notes_[shown_]) : std::string());
    noteshort->setText(shown ? ToQ(NoteChoiceTitle(*db_, notes_[shown_])) : QString());
    for (size_t note = 0; note < images.size(); ++note) {
        const bool content = note < notes_.size() && NoteChoiceHasContent(*db_, notes_[note]);
        images[note]->setPixmap(PageGlyph(content).pixmap(kImageSize, kImageSize));
    }
    notedit->setEnabled(shown);
}

}  // namespace kinreed
