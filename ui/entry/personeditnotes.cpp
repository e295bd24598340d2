#include "entry/personeditnotes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/langcontrols.h"
#include "data/database.h"
#include "entry/personeditglyphs.h"
#include "entry/richtextdocument.h"

namespace kinreed {

namespace {

constexpr int kTextAddress = 915, kTextPublic = 1609, kTextPrivate = 1610, kTextShared1 = 1611, kTextEdit = 916;
constexpr int kImageSize = 14;
const char* const kSelectorNames[kNoteChoices] = {"seladdr",     "selpubnote",  "selprivnote",
                                                  "selcomnote1", "selcomnote2", "selcomnote3"};

int SelectorText(int note) {
    switch (static_cast<PersonNote>(note)) {
        case PersonNote::Address: return kTextAddress;
        case PersonNote::PublicNote: return kTextPublic;
        case PersonNote::PrivateNote: return kTextPrivate;
        default: return kTextShared1 + note - static_cast<int>(PersonNote::SharedNote1);
    }
}

}  // namespace

TPersonNotesPage::TPersonNotesPage(QWidget* parent)
    : QWidget(parent),
      notmemo(new QTextEdit(this)),
      noteshort(new QLabel(this)),
      notedit(new TLangButton(kTextEdit, this)) {
    notmemo->setObjectName(QStringLiteral("notmemo"));
    notmemo->setReadOnly(true);
    noteshort->setObjectName(QStringLiteral("noteshort"));
    auto* choices = new QGridLayout;
    choices->setVerticalSpacing(2);
    for (int note = 0; note < kNoteChoices; ++note) {
        selectors[note] = new TLangRadioButton(SelectorText(note), this);
        selectors[note]->setObjectName(QLatin1String(kSelectorNames[note]));
        images[note] = new QLabel(this);
        images[note]->setFixedSize(kImageSize, kImageSize);
        choices->addWidget(images[note], note, 0);
        choices->addWidget(selectors[note], note, 1);
        connect(selectors[note], &QRadioButton::toggled, this, [this, note](bool on) {
            if (!on) return;
            shown_ = static_cast<PersonNote>(note);
            Refresh();
        });
    }
    for (size_t i = 0; i < listcomnote.size(); ++i) {
        listcomnote[i] = new QToolButton(this);
        listcomnote[i]->setObjectName(QStringLiteral("listcomnote%1").arg(i + 1));
        listcomnote[i]->setArrowType(Qt::DownArrow);
        listcomnote[i]->setFixedSize(16, 20);
        listcomnote[i]->setFocusPolicy(Qt::NoFocus);
        choices->addWidget(listcomnote[i], static_cast<int>(PersonNote::SharedNote1) + static_cast<int>(i), 2);
    }
    choices->setRowStretch(kNoteChoices, 1);
    selectors[static_cast<int>(shown_)]->setChecked(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(noteshort, 1);
    bottom->addWidget(notedit);
    auto* shownNote = new QVBoxLayout;
    shownNote->addWidget(notmemo, 1);
    shownNote->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(choices);
    layout->addLayout(shownNote, 1);
}

void TPersonNotesPage::SetPerson(const Database* db, const tperson* person) {
    db_ = db;
    person_ = person;
    Refresh();
}

void TPersonNotesPage::Select(PersonNote note) { selectors[static_cast<int>(note)]->setChecked(true); }

void TPersonNotesPage::Refresh() {
    const bool shown = db_ && person_;
    LoadRichText(notmemo, shown ? NoteText(*db_, *person_, shown_) : std::string());
    noteshort->setText(shown ? ToQ(NoteTitle(*db_, *person_, shown_)) : QString());
    for (int note = 0; note < kNoteChoices; ++note) {
        const bool content = shown && NoteHasContent(*db_, *person_, static_cast<PersonNote>(note));
        images[note]->setPixmap(PageGlyph(content).pixmap(kImageSize, kImageSize));
    }
}

}  // namespace kinreed
